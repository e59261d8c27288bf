// A type-erased value of one machine word plus the policy that knows its type. Values stay inside
// the word and policies are shared statics, so an Any never allocates.
#pragma once

#include <type_traits>

#include "interface/SmallValuePolicy_T.h"

namespace velk {

struct Any {
    Any() noexcept : policy(anyimpl::GetPolicy<anyimpl::empty_any>()), object(nullptr) {}

    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Any>>>
    Any(const T& value)  // NOLINT(google-explicit-constructor)
        : policy(anyimpl::GetPolicy<anyimpl::empty_any>()), object(nullptr) {
        Reset();
        policy = anyimpl::GetPolicy<T>();
        policy->CopyFromValue(&value, &object);
    }

    Any(const Any& other) : policy(anyimpl::GetPolicy<anyimpl::empty_any>()), object(nullptr) {
        Reset();
        policy = other.policy;
        policy->Clone(&other.object, &object);
    }

    Any& operator=(const Any& other) {
        if (&other == this) {
            return *this;  // keeps its value
        }
        policy->StaticDelete(&object);
        policy = anyimpl::GetPolicy<anyimpl::empty_any>();
        policy = other.policy;
        policy->Clone(&other.object, &object);
        return *this;
    }

    ~Any() { policy->StaticDelete(&object); }

    void Reset() {
        policy->StaticDelete(&object);
        policy = anyimpl::GetPolicy<anyimpl::empty_any>();
    }

    anyimpl::IPolicy* policy;
    void* object;
};

static_assert(sizeof(Any) == 2 * sizeof(void*), "Any is two words");

}  // namespace velk
