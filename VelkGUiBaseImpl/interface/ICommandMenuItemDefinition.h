// A menu entry bound to a command: visible and enabled as its command is. It never has
// sub-items.
#pragma once

#include "interface/IMenuItemDefinition.h"

namespace velk {

class VELK_INTERFACE ICommandMenuItemDefinition : public IMenuItemDefinition {
public:
    ~ICommandMenuItemDefinition() override = default;
};

}  // namespace velk
