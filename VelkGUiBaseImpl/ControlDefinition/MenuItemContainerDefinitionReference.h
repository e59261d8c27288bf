// A menu-item container reference: stands in for a registered container without owning it. It
// forwards every call while the container lives and, once it is gone, answers each call with a
// neutral result and a debug warning, destroying an item handed to it. Whoever holds the
// reference owns it; it may itself be moved into a command button menu or a container as an item.
#pragma once

#include <string>
#include <vector>

#include "interface/IMenuItemContainerDefinition.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

class MenuItemContainerDefinition;

class MenuItemContainerDefinitionReference : public IMenuItemContainerDefinition {
public:
    // A null container gives a reference that is orphaned from the start.
    explicit MenuItemContainerDefinitionReference(
        MenuItemContainerDefinition* pMenuItemContainerDefinition);
    MenuItemContainerDefinitionReference(const MenuItemContainerDefinitionReference& other);
    MenuItemContainerDefinitionReference& operator=(
        const MenuItemContainerDefinitionReference& other);
    ~MenuItemContainerDefinitionReference() override;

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
    WeakPtr<MenuItemContainerDefinition> m_wpMenuItemContainerDefinition;
};

}  // namespace velk
