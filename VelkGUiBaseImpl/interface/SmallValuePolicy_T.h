// The policy of a value type that lives inside the Any's word (integers, floating point, bool,
// pointers, enumerations). One shared static per type, made on first use.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <typeinfo>

#include "interface/IPolicy.h"

namespace velk {
namespace anyimpl {

template <class T>
class SmallValuePolicy_T final : public IPolicy {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "only trivially copyable values live in the word");
    static_assert(sizeof(T) <= sizeof(void*), "the value must fit in the word");

public:
    std::size_t GetSize() override { return std::is_same_v<T, empty_any> ? 1 : sizeof(T); }

    void StaticDelete(void**) override {}

    void CopyFromValue(void const* source, void** destination) override {
        if constexpr (!std::is_same_v<T, empty_any>) {
            if (destination != nullptr) {
                new (destination) T(*static_cast<T const*>(source));
            }
        } else {
            (void)source;
            (void)destination;
        }
    }

    void Clone(void* const* source, void** destination) override { *destination = *source; }
    void Move(void* const* source, void** destination) override { *destination = *source; }
    void* GetValue(void** object) override { return object; }
    std::size_t GetTypeHash() override { return typeid(T).hash_code(); }
};

template <class T>
IPolicy* GetPolicy() {
    static SmallValuePolicy_T<T> s_policy;
    return &s_policy;
}

}  // namespace anyimpl
}  // namespace velk
