// Reads a value back out of an Any, for the libraries that receive Anys (journal, validators) and
// for tests: the held value if its type is T, else null. Types are compared by their hash.
#pragma once

#include <typeinfo>

#include "interface/Any.h"

namespace velk {

template <class T>
const T* AnyCast(const Any& any) {
    if (any.policy->GetTypeHash() != typeid(T).hash_code()) {
        return nullptr;
    }
    return static_cast<const T*>(any.policy->GetValue(const_cast<void**>(&any.object)));
}

inline bool IsEmptyAny(const Any& any) {
    return any.policy->GetTypeHash() == typeid(anyimpl::empty_any).hash_code();
}

}  // namespace velk
