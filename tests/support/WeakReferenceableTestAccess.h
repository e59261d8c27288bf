// Lets tests reach the proxy a WeakReferenceable lends, to read its count and its object. The
// proxy stays the object's and its links'; tests never free it.
#pragma once

#include "VelkDevService/WeakReferenceable.h"

namespace velk {

class WeakReferenceableTestAccess {
public:
    // The object's proxy, made now if it has none yet.
    static WeakReferenceable::Proxy* GetOrCreateProxy(const WeakReferenceable& object) {
        return object.GetOrCreateProxy();
    }
    // The object's proxy, or null if none was asked for yet.
    static WeakReferenceable::Proxy* PeekProxy(const WeakReferenceable& object) {
        return object.m_pProxy;
    }
};

}  // namespace velk
