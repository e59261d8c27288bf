/*
 * Answers a command menu entry's queries by passing them to a MenuItemDefinition built in the
 * constructor. Each getter except GetType goes through AskMenuItem, which tests the owned pointer,
 * then either runs the getter's small lambda on the item or reports a debug warning and returns
 * the neutral value the getter supplied. The class keeps no texts or flags of its own, so there is
 * nothing here to hold in step with the item.
 */
#include "ControlDefinition/CommandMenuItemDefinition.h"

#include "DebugWarn.h"

namespace velk {

CommandMenuItemDefinition::CommandMenuItemDefinition(const std::wstring& id,
                                                     const std::wstring& commandId,
                                                     const std::wstring& caption,
                                                     const std::wstring& tooltip,
                                                     const std::wstring& iconPath)
    : m_menuItemDefinition(new MenuItemDefinition(id, commandId, caption, tooltip, iconPath)) {}

CommandMenuItemDefinition::~CommandMenuItemDefinition() = default;

// R is deduced from `neutral`, so getters pass a typed value such as std::wstring(); a bare string
// literal would make R a pointer. The template is defined in this source file, so its uses must
// stay here too.
template <class R, class Call>
R CommandMenuItemDefinition::AskMenuItem(const CallSite& site, R neutral, Call call) const {
    if (!m_menuItemDefinition) {
        // The call site comes from the getter, so the warning names the query that failed and not
        // this helper.
        ReportDebugWarn(site, L"m_menuItemDefinition为空");
        return neutral;
    }
    return call(*m_menuItemDefinition);
}

std::wstring CommandMenuItemDefinition::GetId() const {
    return AskMenuItem(VELK_CALL_SITE("velk::CommandMenuItemDefinition::GetId"), std::wstring(),
                       [](const MenuItemDefinition& item) { return item.GetId(); });
}

std::wstring CommandMenuItemDefinition::GetCaption() const {
    return AskMenuItem(VELK_CALL_SITE("velk::CommandMenuItemDefinition::GetCaption"),
                       std::wstring(),
                       [](const MenuItemDefinition& item) { return item.GetCaption(); });
}

std::wstring CommandMenuItemDefinition::GetTooltip() const {
    return AskMenuItem(VELK_CALL_SITE("velk::CommandMenuItemDefinition::GetTooltip"),
                       std::wstring(),
                       [](const MenuItemDefinition& item) { return item.GetTooltip(); });
}

// A missing item counts as hidden, whereas CommandControlDefinition treats a missing command as
// visible.
bool CommandMenuItemDefinition::IsVisible() const {
    return AskMenuItem(VELK_CALL_SITE("velk::CommandMenuItemDefinition::IsVisible"), false,
                       [](const MenuItemDefinition& item) { return item.IsVisible(); });
}

bool CommandMenuItemDefinition::IsEnabled() const {
    return AskMenuItem(VELK_CALL_SITE("velk::CommandMenuItemDefinition::IsEnabled"), false,
                       [](const MenuItemDefinition& item) { return item.IsEnabled(); });
}

// Answered without the item, so the kind stays known when the other queries fall back to neutral
// values.
ControlDefinitionType CommandMenuItemDefinition::GetType() const {
    return CDT_CommandMenuItem;
}

std::wstring CommandMenuItemDefinition::GetCommandId() const {
    return AskMenuItem(VELK_CALL_SITE("velk::CommandMenuItemDefinition::GetCommandId"),
                       std::wstring(),
                       [](const MenuItemDefinition& item) { return item.GetCommandId(); });
}

std::wstring CommandMenuItemDefinition::GetIconPath() const {
    return AskMenuItem(VELK_CALL_SITE("velk::CommandMenuItemDefinition::GetIconPath"),
                       std::wstring(),
                       [](const MenuItemDefinition& item) { return item.GetIconPath(); });
}

std::vector<IMenuItemDefinition*> CommandMenuItemDefinition::GetSubMenuItems() const {
    return AskMenuItem(VELK_CALL_SITE("velk::CommandMenuItemDefinition::GetSubMenuItems"),
                       std::vector<IMenuItemDefinition*>(),
                       [](const MenuItemDefinition& item) { return item.GetSubMenuItems(); });
}

}  // namespace velk
