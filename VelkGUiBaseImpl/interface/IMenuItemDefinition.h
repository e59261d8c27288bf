// An entry of a drop-down menu: a command menu item, a menu-item container, or a reference to
// one. Moved as an OwnerPtr into a command button menu or a container, which then owns it.
#pragma once

#include <string>
#include <vector>

#include "interface/ICommandControlDefinition.h"

namespace velk {

class VELK_INTERFACE IMenuItemDefinition : public ICommandControlDefinition {
public:
    ~IMenuItemDefinition() override = default;
    // Absolute when it was given at construction, else empty.
    virtual std::wstring GetIconPath() const = 0;
    // In the order added; an empty entry gives a null pointer. The entry keeps ownership.
    virtual std::vector<IMenuItemDefinition*> GetSubMenuItems() const = 0;
};

}  // namespace velk
