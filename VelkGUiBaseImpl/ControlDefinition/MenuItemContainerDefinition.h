// A sub-menu: an entry without a command of its own, owning its sub-items (and through them its
// whole sub-tree) by way of the inner menu item. Visible when a command entry beneath it is;
// always enabled.
#pragma once

#include <string>
#include <vector>

#include "ControlDefinition/MenuItemDefinition.h"
#include "interface/IMenuItemContainerDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class MenuItemContainerDefinition : public IMenuItemContainerDefinition {
public:
    // The inner menu item has no command identifier, tooltip or icon path.
    MenuItemContainerDefinition(const std::wstring& id, const std::wstring& caption);
    MenuItemContainerDefinition(const MenuItemContainerDefinition&) = delete;
    MenuItemContainerDefinition& operator=(const MenuItemContainerDefinition&) = delete;
    ~MenuItemContainerDefinition() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    std::wstring GetCommandId() const override;
    std::wstring GetIconPath() const override;
    std::vector<IMenuItemDefinition*> GetSubMenuItems() const override;
    bool AddSubMenuItem(OwnerPtr<IMenuItemDefinition> item) override;

private:
    class Walk;

    // Sets `found` when a command entry at or beneath `pItem` qualifies; leaves it otherwise.
    void IsMenuItemVisible(const IMenuItemDefinition* pItem, bool& found, Walk& walk) const;

    OwnerPtr<MenuItemDefinition> m_opMenuItemDefinition;
};

}  // namespace velk
