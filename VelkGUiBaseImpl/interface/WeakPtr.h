// A weak link to a WeakReferenceable object, held as one counted proxy pointer. It reads null once
// the object is destroyed and never keeps it alive.
#pragma once

#include "VelkDevService/WeakReferenceable.h"

namespace velk {

template <class T>
class WeakPtr {
public:
    WeakPtr() noexcept = default;
    WeakPtr(T* pObject) { Assign(pObject); }  // NOLINT(google-explicit-constructor)
    WeakPtr(const WeakPtr& other) { Assign(other.Get()); }
    ~WeakPtr() { Reset(); }

    WeakPtr& operator=(T* pObject) {
        Assign(pObject);
        return *this;
    }
    WeakPtr& operator=(const WeakPtr& other) {
        Assign(other.Get());
        return *this;
    }

    // The target, or null when the link is empty or the target is gone.
    T* Get() const noexcept {
        if (m_pProxy == nullptr) {
            return nullptr;
        }
        return static_cast<T*>(m_pProxy->GetObject());
    }
    T* operator->() const noexcept { return Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    bool operator==(const WeakPtr& other) const noexcept { return Get() == other.Get(); }
    bool operator!=(const WeakPtr& other) const noexcept { return Get() != other.Get(); }

    // Whether a proxy is held (also when its target is gone).
    bool HoldsProxy() const noexcept { return m_pProxy != nullptr; }

private:
    void Assign(T* pObject) {
        if (m_pProxy != nullptr) {
            T* pCurrent = Get();
            if (pCurrent != nullptr && pCurrent == pObject) {
                return;
            }
            Reset();
        }
        if (pObject == nullptr) {
            return;
        }
        const WeakReferenceable* pBase = pObject;
        WeakReferenceable::Proxy* pProxy = pBase->GetOrCreateProxy();
        if (pProxy == nullptr) {
            return;  // no proxy could be had: the link stays empty
        }
        pProxy->Ref();
        m_pProxy = pProxy;
    }

    void Reset() noexcept {
        WeakReferenceable::Proxy* pProxy = m_pProxy;
        m_pProxy = nullptr;
        if (pProxy != nullptr) {
            pProxy->UnRef();
        }
    }

    WeakReferenceable::Proxy* m_pProxy = nullptr;
};

static_assert(sizeof(WeakPtr<WeakReferenceable>) == sizeof(void*), "WeakPtr is one word");

}  // namespace velk
