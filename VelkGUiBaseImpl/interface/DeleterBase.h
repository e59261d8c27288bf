// The type-erased deleter interface behind every OwnerPtr. Its slot order is shared with the
// sibling libraries, which make and destroy OwnerPtrs of their own across the boundary.
#pragma once

namespace velk {

class DeleterBase {
public:
    virtual void ReleaseObject() = 0;
    virtual void DeleteObject() = 0;
    virtual void DeleteSelf() = 0;
    virtual DeleterBase* CreateEmpty() const = 0;
    virtual bool IsOnHeap() const = 0;

protected:
    constexpr DeleterBase() = default;
    ~DeleterBase() = default;  // deleters free themselves through DeleteSelf
};

}  // namespace velk
