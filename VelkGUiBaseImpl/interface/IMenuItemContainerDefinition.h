// A sub-menu: an entry without a command of its own that owns its sub-items. It is visible when a
// command entry beneath it is, and always enabled.
#pragma once

#include "interface/IMenuItemDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_INTERFACE IMenuItemContainerDefinition : public IMenuItemDefinition {
public:
    ~IMenuItemContainerDefinition() override = default;
    // Appended without any check (an empty item included); true. The container owns it. Only a
    // container being destroyed answers false, and destroys the item.
    virtual bool AddSubMenuItem(OwnerPtr<IMenuItemDefinition> item) = 0;
};

}  // namespace velk
