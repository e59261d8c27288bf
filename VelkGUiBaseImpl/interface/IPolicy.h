// The policy of one value type held in an Any: one shared static per type, never owned by the
// Anys that point at it. Its slot order is shared with the sibling libraries; the word arguments
// point at Any object words.
#pragma once

#include <cstddef>

#include "VelkDevService/VelkDevServiceExport.h"
#include "interface/empty_any.h"

namespace velk {
namespace anyimpl {

class VELK_INTERFACE IPolicy {
public:
    // The held type's size in bytes.
    virtual std::size_t GetSize() = 0;
    // Destroys the held value; the word keeps bits that mean nothing afterwards.
    virtual void StaticDelete(void** object) = 0;
    // Does nothing when the destination is null.
    virtual void CopyFromValue(void const* source, void** destination) = 0;
    // Copies another Any's word into the destination; the source keeps its value.
    virtual void Clone(void* const* source, void** destination) = 0;
    // For the word-sized values, a copy of the word.
    virtual void Move(void* const* source, void** destination) = 0;
    // For the word-sized values, the word itself.
    virtual void* GetValue(void** object) = 0;
    // Equal for two policies of one type: policies are compared by it, not by address.
    virtual std::size_t GetTypeHash() = 0;

protected:
    ~IPolicy() = default;  // policies are shared statics, never deleted through this interface
};

}  // namespace anyimpl
}  // namespace velk
