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
    virtual std::size_t GetSize() = 0;
    virtual void StaticDelete(void** object) = 0;
    virtual void CopyFromValue(void const* source, void** destination) = 0;
    virtual void Clone(void* const* source, void** destination) = 0;
    virtual void Move(void* const* source, void** destination) = 0;
    virtual void* GetValue(void** object) = 0;
    virtual std::size_t GetTypeHash() = 0;

protected:
    ~IPolicy() = default;  // policies are shared statics, never deleted through this interface
};

}  // namespace anyimpl
}  // namespace velk
