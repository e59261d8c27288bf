// A menu entry bound to a command: a thin adapter over the menu item it owns, to which it passes
// every query. Owned by whoever holds it: the caller, the library, a command button menu or a
// menu-item container.
#pragma once

#include <string>
#include <vector>

#include "CallSite.h"
#include "ControlDefinition/MenuItemDefinition.h"
#include "interface/ICommandMenuItemDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class CommandMenuItemDefinition : public ICommandMenuItemDefinition {
public:
    // The five strings go to the owned menu item in this same order.
    CommandMenuItemDefinition(const std::wstring& id, const std::wstring& commandId,
                              const std::wstring& caption, const std::wstring& tooltip,
                              const std::wstring& iconPath);
    CommandMenuItemDefinition(const CommandMenuItemDefinition&) = delete;
    CommandMenuItemDefinition& operator=(const CommandMenuItemDefinition&) = delete;
    ~CommandMenuItemDefinition() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    std::wstring GetCommandId() const override;
    std::wstring GetIconPath() const override;
    std::vector<IMenuItemDefinition*> GetSubMenuItems() const override;

private:
    // The owned menu item's answer, or `neutral` with a warning when it is missing.
    template <class R, class Call>
    R AskMenuItem(const CallSite& site, R neutral, Call call) const;

    OwnerPtr<MenuItemDefinition> m_menuItemDefinition;
};

}  // namespace velk
