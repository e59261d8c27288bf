// Sole owner of one heap object. The deleter made when the object was adopted travels with it,
// so the object is always destroyed through its concrete type, in whichever library that happens.
// Every operation that destroys an object empties the OwnerPtr first, so a destructor that reaches
// back to its owner never meets a dangling pointer.
#pragma once

#include <cstddef>
#include <type_traits>

#include "interface/OwnerPtrDeleter.h"

namespace velk {

template <class T, class Deleter = OwnerPtrDeleter<T, false>, int N = 1>
class OwnerPtr {
public:
    constexpr OwnerPtr() noexcept : m_pObject(nullptr), m_pDeleter(GetEmptyOwnerPtrDeleter()) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    constexpr OwnerPtr(std::nullptr_t) noexcept : OwnerPtr() {}

    template <class C, class = std::enable_if_t<std::is_convertible_v<C*, T*>>>
    explicit OwnerPtr(C* pObject) : m_pObject(pObject), m_pDeleter(GetEmptyOwnerPtrDeleter()) {
        if (pObject != nullptr) {
            try {
                m_pDeleter = new OwnerPtrDeleter<C, false>(pObject);
            } catch (...) {
                delete pObject;  // adopted even when the deleter cannot be had
                throw;
            }
        }
    }

    OwnerPtr(OwnerPtr&& other) noexcept : m_pObject(other.m_pObject), m_pDeleter(other.m_pDeleter) {
        other.SetEmpty();
    }

    template <class U, class D, int M,
              class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    OwnerPtr(OwnerPtr<U, D, M>&& other) noexcept  // NOLINT(google-explicit-constructor)
        : m_pObject(other.m_pObject), m_pDeleter(other.m_pDeleter) {
        other.SetEmpty();
    }

    OwnerPtr(const OwnerPtr&) = delete;
    OwnerPtr& operator=(const OwnerPtr&) = delete;

    ~OwnerPtr() {
        T* pObject = m_pObject;
        DeleterBase* pDeleter = m_pDeleter;
        SetEmpty();
        DestroyDetached(pObject, pDeleter);
    }

    OwnerPtr& operator=(OwnerPtr&& other) noexcept {
        if (&other != this) {
            TakeFrom(other.m_pObject, other.m_pDeleter, other);
        }
        return *this;
    }

    template <class U, class D, int M,
              class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    OwnerPtr& operator=(OwnerPtr<U, D, M>&& other) noexcept {
        TakeFrom(other.m_pObject, other.m_pDeleter, other);
        return *this;
    }

    OwnerPtr& operator=(std::nullptr_t) noexcept {
        T* pOld = m_pObject;
        DeleterBase* pOldDeleter = m_pDeleter;
        SetEmpty();
        DestroyDetached(pOld, pOldDeleter);
        return *this;
    }

    T* get() const noexcept { return m_pObject; }
    T* operator->() const noexcept { return m_pObject; }
    T& operator*() const noexcept { return *m_pObject; }
    explicit operator bool() const noexcept { return m_pObject != nullptr; }
    bool operator!() const noexcept { return m_pObject == nullptr; }

    // Gives the object up without destroying it; the caller becomes responsible for it.
    T* Release() noexcept {
        T* pObject = m_pObject;
        DeleterBase* pDeleter = m_pDeleter;
        SetEmpty();
        if (pObject != nullptr) {
            pDeleter->ReleaseObject();
            pDeleter->DeleteSelf();
        }
        return pObject;
    }

    const DeleterBase* GetDeleter() const noexcept { return m_pDeleter; }

private:
    template <class U, class D, int M>
    friend class OwnerPtr;

    void SetEmpty() noexcept {
        m_pObject = nullptr;
        m_pDeleter = GetEmptyOwnerPtrDeleter();
    }

    template <class Source>
    void TakeFrom(T* pNew, DeleterBase* pNewDeleter, Source& source) noexcept {
        source.SetEmpty();
        T* pOld = m_pObject;
        DeleterBase* pOldDeleter = m_pDeleter;
        SetEmpty();
        DestroyDetached(pOld, pOldDeleter);
        m_pObject = pNew;
        m_pDeleter = pNewDeleter;
    }

    static void DestroyDetached(T* pObject, DeleterBase* pDeleter) noexcept {
        if (pObject != nullptr) {
            pDeleter->DeleteObject();
            pDeleter->DeleteSelf();
        }
    }

    T* m_pObject;
    DeleterBase* m_pDeleter;
};

static_assert(sizeof(OwnerPtr<int>) == 2 * sizeof(void*), "OwnerPtr is two words");

}  // namespace velk
