// Base of every object that weak links may point at. The object lends one shared, counted Proxy
// whose first word is the object while it lives and null from its destruction on; the proxy is
// freed when its last holder (the object itself or a weak link) lets go.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

template <class T>
class WeakPtr;

class VELK_DEVSERVICE_API WeakReferenceable {
public:
    class VELK_DEVSERVICE_API Proxy {
    public:
        explicit Proxy(WeakReferenceable* pObject) : m_pObject(pObject) {}
        Proxy(const Proxy&) = delete;
        Proxy& operator=(const Proxy&) = delete;

        void Ref();
        void UnRef();

        // The object this proxy stands for, or null once it is destroyed.
        WeakReferenceable* GetObject() const { return m_pObject; }
        int GetRefCount() const { return m_refCount; }

        // Process-wide tallies of Ref and UnRef calls, for tests that count them.
        static long GetTotalRefCalls();
        static long GetTotalUnRefCalls();

    private:
        friend class WeakReferenceable;
        WeakReferenceable* m_pObject;  // must stay the first word
        int m_refCount = 1;            // the object's own hold
    };

    // Observation, for hosts and tests: told of the destruction of every object that lent a
    // proxy, once its links read null, with the address it had. Null removes it; answers the
    // previous one.
    using DestructionListener = void (*)(const WeakReferenceable* pDestroyed);
    static DestructionListener SetDestructionListener(DestructionListener listener);

    WeakReferenceable() = default;
    // A copy is a new object: it never shares or copies the source's proxy.
    WeakReferenceable(const WeakReferenceable&) {}
    WeakReferenceable& operator=(const WeakReferenceable&) { return *this; }
    virtual ~WeakReferenceable();

private:
    template <class T>
    friend class WeakPtr;
    friend class WeakReferenceableTestAccess;

    Proxy* GetOrCreateProxy() const;

    mutable Proxy* m_pProxy = nullptr;
};

}  // namespace velk
