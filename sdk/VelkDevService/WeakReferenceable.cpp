/*
 * Shares one proxy between an object and its counted holders. The count starts at one for the
 * object, Ref and UnRef move it, and whichever side brings it to zero deletes the proxy.
 */
#include "VelkDevService/WeakReferenceable.h"

#include <new>

namespace velk {

namespace {
long g_refCalls = 0;
long g_unRefCalls = 0;
WeakReferenceable::DestructionListener g_destructionListener = nullptr;
}  // namespace

void WeakReferenceable::Proxy::Ref() {
    ++g_refCalls;
    ++m_refCount;
}

void WeakReferenceable::Proxy::UnRef() {
    ++g_unRefCalls;
    if (--m_refCount == 0) {
        delete this;
    }
}

long WeakReferenceable::Proxy::GetTotalRefCalls() {
    return g_refCalls;
}
long WeakReferenceable::Proxy::GetTotalUnRefCalls() {
    return g_unRefCalls;
}

WeakReferenceable::DestructionListener WeakReferenceable::SetDestructionListener(
    DestructionListener listener) {
    DestructionListener previous = g_destructionListener;
    g_destructionListener = listener;
    return previous;
}

WeakReferenceable::~WeakReferenceable() {
    if (m_pProxy != nullptr) {
        Proxy* pProxy = m_pProxy;
        m_pProxy = nullptr;
        // Cleared before the object's hold is dropped, so holders that outlive the object read
        // null, and so does a listener that looks through them.
        pProxy->m_pObject = nullptr;
        // The object's own hold is not one of the counted weak holders.
        if (--pProxy->m_refCount == 0) {
            delete pProxy;
        }
        if (g_destructionListener != nullptr) {
            g_destructionListener(this);
        }
    }
}

WeakReferenceable::Proxy* WeakReferenceable::GetOrCreateProxy() const {
    if (m_pProxy == nullptr) {
        // A failed allocation gives null instead of throwing; m_pProxy then stays null and the
        // next call tries again.
        m_pProxy = new (std::nothrow) Proxy(const_cast<WeakReferenceable*>(this));
    }
    return m_pProxy;
}

}  // namespace velk
