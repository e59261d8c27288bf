// The building block of the menu entries: command state, icon path and sub-items, owned by a
// command menu item or a menu-item container and never handed out. It owns its sub-items and
// destroys them, first to last, after its icon path and command state.
#pragma once

#include <string>
#include <vector>

#include "ControlDefinition/CommandControlDefinition.h"
#include "interface/IMenuItemDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class MenuItemDefinition : public IMenuItemDefinition {
public:
    // The command state is made as (id, caption, tooltip, commandId); the icon path is made
    // absolute when not empty.
    MenuItemDefinition(const std::wstring& id, const std::wstring& commandId,
                       const std::wstring& caption, const std::wstring& tooltip,
                       const std::wstring& iconPath);
    MenuItemDefinition(const MenuItemDefinition&) = delete;
    MenuItemDefinition& operator=(const MenuItemDefinition&) = delete;
    ~MenuItemDefinition() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    std::wstring GetCommandId() const override;
    std::wstring GetIconPath() const override;
    std::vector<IMenuItemDefinition*> GetSubMenuItems() const override;

    // Appends without any check; true.
    bool AddSubMenuItem(OwnerPtr<IMenuItemDefinition> item);

private:
    std::vector<OwnerPtr<IMenuItemDefinition>> m_opSubMenuItems;
    OwnerPtr<CommandControlDefinition> m_opCommandControlDefinition;
    std::wstring m_iconPath;
};

}  // namespace velk
