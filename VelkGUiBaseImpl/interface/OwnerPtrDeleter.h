// The deleter of one adopted object, destroying it through its concrete type. The static form
// over std::nullptr_t is the empty deleter every empty OwnerPtr points at; it is constant-
// initialised, so empty OwnerPtrs are valid in any static initialiser.
#pragma once

#include <cstddef>

#include "interface/DeleterBase.h"

namespace velk {

template <class T, bool IsStatic = false>
class OwnerPtrDeleter final : public DeleterBase {
public:
    constexpr OwnerPtrDeleter() = default;
    constexpr explicit OwnerPtrDeleter(T* pObject) : m_pObject(pObject) {}

    void ReleaseObject() override { m_pObject = nullptr; }

    void DeleteObject() override {
        T* pObject = m_pObject;
        m_pObject = nullptr;
        delete pObject;
    }

    void DeleteSelf() override {
        if (IsOnHeap()) {
            delete this;
        }
    }

    DeleterBase* CreateEmpty() const override { return new OwnerPtrDeleter<T, false>(); }

    bool IsOnHeap() const override { return !IsStatic; }

private:
    T* m_pObject = nullptr;
};

static_assert(sizeof(OwnerPtrDeleter<int>) == 2 * sizeof(void*), "a deleter is two words");

// The one static empty deleter of each module.
inline OwnerPtrDeleter<std::nullptr_t, true> g_velkEmptyOwnerPtrDeleter{};

constexpr DeleterBase* GetEmptyOwnerPtrDeleter() {
    return &g_velkEmptyOwnerPtrDeleter;
}

}  // namespace velk
