/*
 * Holds the data of one menu entry: identifier, texts and command state in a
 * CommandControlDefinition, beside the icon path and the owned sub-items. Getters that need the
 * command state check it for null, because a sub-item may call back while the destructor takes the
 * entry apart; they then answer an empty string or false.
 */
#include "ControlDefinition/MenuItemDefinition.h"

#include <cstddef>
#include <utility>

#include "ExecutableDirectory.h"

namespace velk {

// The command identifier comes second here but last in CommandControlDefinition. All of these are
// wide strings, so a swapped argument would still compile.
MenuItemDefinition::MenuItemDefinition(const std::wstring& id, const std::wstring& commandId,
                                       const std::wstring& caption, const std::wstring& tooltip,
                                       const std::wstring& iconPath)
    : m_opCommandControlDefinition(new CommandControlDefinition(id, caption, tooltip, commandId)),
      m_iconPath(ResolveIconPath(iconPath)) {}

// Icon path, command state, then the sub-items first to last: a sub-item's destructor that asks
// this entry meets emptied members, never destroyed ones.
MenuItemDefinition::~MenuItemDefinition() {
    m_iconPath.clear();
    m_opCommandControlDefinition = nullptr;
    // Each slot is emptied in place and the vector keeps its length until the end. With three
    // sub-items, once the first is gone, GetSubMenuItems still returns three entries, the first of
    // them null.
    for (std::size_t i = 0; i < m_opSubMenuItems.size(); ++i) {
        m_opSubMenuItems[i] = nullptr;
    }
    m_opSubMenuItems.clear();
}

std::wstring MenuItemDefinition::GetId() const {
    return m_opCommandControlDefinition ? m_opCommandControlDefinition->GetId() : std::wstring();
}

std::wstring MenuItemDefinition::GetCaption() const {
    return m_opCommandControlDefinition ? m_opCommandControlDefinition->GetCaption()
                                        : std::wstring();
}

std::wstring MenuItemDefinition::GetTooltip() const {
    return m_opCommandControlDefinition ? m_opCommandControlDefinition->GetTooltip()
                                        : std::wstring();
}

bool MenuItemDefinition::IsVisible() const {
    return m_opCommandControlDefinition ? m_opCommandControlDefinition->IsVisible() : false;
}

bool MenuItemDefinition::IsEnabled() const {
    return m_opCommandControlDefinition ? m_opCommandControlDefinition->IsEnabled() : false;
}

ControlDefinitionType MenuItemDefinition::GetType() const {
    return CDT_Unknown;
}

std::wstring MenuItemDefinition::GetCommandId() const {
    return m_opCommandControlDefinition ? m_opCommandControlDefinition->GetCommandId()
                                        : std::wstring();
}

std::wstring MenuItemDefinition::GetIconPath() const {
    return m_iconPath;
}

// Ownership stays here; the pointers keep the order in which the items were added, null entries
// included.
std::vector<IMenuItemDefinition*> MenuItemDefinition::GetSubMenuItems() const {
    std::vector<IMenuItemDefinition*> items;
    items.reserve(m_opSubMenuItems.size());
    for (const OwnerPtr<IMenuItemDefinition>& item : m_opSubMenuItems) {
        items.push_back(item.get());
    }
    return items;
}

// Neither null nor duplicates are filtered: a null item takes a slot too, and the container's
// visibility walk warns about it and moves on.
bool MenuItemDefinition::AddSubMenuItem(OwnerPtr<IMenuItemDefinition> item) {
    m_opSubMenuItems.push_back(std::move(item));
    return true;
}

}  // namespace velk
