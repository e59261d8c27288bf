#include "ControlDefinition/MenuItemContainerDefinition.h"

#include <cstddef>
#include <utility>

#include "ControlDefinition/CommandMenuItemDefinitionReference.h"
#include "DebugWarn.h"
#include "VelkCommandInterface/ICommandManager.h"
#include "interface/ICommandMenuItemDefinition.h"
#include "interface/WeakPtr.h"

namespace velk {

// What one visibility walk has seen. Every entry is held weakly: a command asked during the walk
// may destroy entries, the container included, and a destroyed one reads null instead of leaving
// an address that a new object may take. Each entry is visited at most once, so cycles (a
// container below itself, directly or through references) end.
class MenuItemContainerDefinition::Walk {
public:
    explicit Walk(const MenuItemContainerDefinition* pContainer) : m_container(pContainer) {}

    // An entry of a sub-item list, taken before any command is asked.
    struct Entry {
        WeakPtr<const IMenuItemDefinition> link;
        bool isEmpty;  // empty in the list, as opposed to destroyed during the walk
    };

    static std::vector<Entry> Entries(const std::vector<IMenuItemDefinition*>& items) {
        std::vector<Entry> entries;
        entries.reserve(items.size());
        for (IMenuItemDefinition* pItem : items) {
            entries.push_back({WeakPtr<const IMenuItemDefinition>(pItem), pItem == nullptr});
        }
        return entries;
    }

    // False when the entry was already visited in this walk; else notes it.
    bool Enter(const IMenuItemDefinition* pItem) {
        for (const WeakPtr<const IMenuItemDefinition>& visited : m_visited) {
            if (visited.Get() == pItem) {
                return false;
            }
        }
        m_visited.emplace_back(pItem);
        return true;
    }

    bool ContainerLives() const { return m_container.Get() != nullptr; }

private:
    WeakPtr<const MenuItemContainerDefinition> m_container;
    std::vector<WeakPtr<const IMenuItemDefinition>> m_visited;
};

namespace {

// A host without a command manager has no commands: the entry counts as one whose command is not
// registered, as the command state answers.
ICommand* FindCommand(const std::wstring& commandId) {
    ICommandManager* pManager = ICommandManager::Get();
    return pManager != nullptr ? pManager->GetCommand(commandId) : nullptr;
}

// A reference to a command menu item that is gone answers an empty command identifier, which is
// no ground for visibility.
bool IsOrphanedReference(const ICommandMenuItemDefinition& item) {
    const auto* pReference = dynamic_cast<const CommandMenuItemDefinitionReference*>(&item);
    return pReference != nullptr && !pReference->HasTarget();
}

}  // namespace

MenuItemContainerDefinition::MenuItemContainerDefinition(const std::wstring& id,
                                                         const std::wstring& caption)
    : m_opMenuItemDefinition(
          new MenuItemDefinition(id, std::wstring(), caption, std::wstring(), std::wstring())) {}

// The inner menu item is out of the member before it destroys the sub-items: whatever a sub-item
// asks of the container from its destructor meets the neutral answers below.
MenuItemContainerDefinition::~MenuItemContainerDefinition() = default;

std::wstring MenuItemContainerDefinition::GetId() const {
    return m_opMenuItemDefinition ? m_opMenuItemDefinition->GetId() : std::wstring();
}

std::wstring MenuItemContainerDefinition::GetCaption() const {
    return m_opMenuItemDefinition ? m_opMenuItemDefinition->GetCaption() : std::wstring();
}

std::wstring MenuItemContainerDefinition::GetTooltip() const {
    return m_opMenuItemDefinition ? m_opMenuItemDefinition->GetTooltip() : std::wstring();
}

// A command asked during the walk may add sub-items: the container's list only ever grows, so
// those added meanwhile are visited after the others. Once the container is gone the walk stops
// and answers not visible.
bool MenuItemContainerDefinition::IsVisible() const {
    std::vector<IMenuItemDefinition*> items = GetSubMenuItems();
    if (items.empty()) {
        return false;
    }
    Walk walk(this);
    std::size_t visited = 0;
    while (visited < items.size()) {
        const std::vector<IMenuItemDefinition*> added(
            items.begin() + static_cast<std::ptrdiff_t>(visited), items.end());
        visited = items.size();
        for (const Walk::Entry& entry : Walk::Entries(added)) {
            if (entry.isEmpty) {
                VELK_DEBUG_WARN("velk::MenuItemContainerDefinition::IsVisible",
                                L"pControlDefinition为空");
                continue;
            }
            const IMenuItemDefinition* pItem = entry.link.Get();
            if (pItem == nullptr) {
                continue;  // destroyed by a command asked before it
            }
            bool found = false;
            IsMenuItemVisible(pItem, found, walk);
            if (!walk.ContainerLives()) {
                return false;
            }
            if (found) {
                return true;
            }
        }
        items = GetSubMenuItems();
    }
    return false;
}

// Every call on an entry (its command identifier, its sub-items) and on the command manager or a
// command is an outside call: after each, the walk goes on only while the container and the entry
// live, and it sets the flag only while the container does.
void MenuItemContainerDefinition::IsMenuItemVisible(const IMenuItemDefinition* pItem, bool& found,
                                                    Walk& walk) const {
    if (pItem == nullptr) {
        VELK_DEBUG_WARN("velk::MenuItemContainerDefinition::IsMenuItemVisible",
                        L"pMenuItemDefinition为空");
        return;
    }
    if (!walk.Enter(pItem)) {
        return;
    }
    const WeakPtr<const IMenuItemDefinition> item(pItem);
    if (const auto* pCommandItem = dynamic_cast<const ICommandMenuItemDefinition*>(pItem)) {
        const std::wstring commandId = pCommandItem->GetCommandId();
        if (!walk.ContainerLives() || item.Get() == nullptr || IsOrphanedReference(*pCommandItem)) {
            return;
        }
        ICommand* pCommand = FindCommand(commandId);
        if (!walk.ContainerLives()) {
            return;
        }
        // No such command reads as visible.
        const bool isCommandVisible = pCommand == nullptr || pCommand->IsVisible();
        if (!walk.ContainerLives()) {
            return;
        }
        if (isCommandVisible) {
            found = true;
            return;
        }
        if (item.Get() == nullptr) {
            return;
        }
    }
    const std::vector<IMenuItemDefinition*> subItems = pItem->GetSubMenuItems();
    if (!walk.ContainerLives() || item.Get() == nullptr) {
        return;
    }
    for (const Walk::Entry& entry : Walk::Entries(subItems)) {
        const IMenuItemDefinition* pSubItem = entry.link.Get();
        if (pSubItem == nullptr && !entry.isEmpty) {
            continue;  // destroyed by a command asked before it
        }
        IsMenuItemVisible(pSubItem, found, walk);
        if (found || !walk.ContainerLives()) {
            return;
        }
    }
}

bool MenuItemContainerDefinition::IsEnabled() const {
    return true;
}

ControlDefinitionType MenuItemContainerDefinition::GetType() const {
    return CDT_CommandMenuItem;
}

std::wstring MenuItemContainerDefinition::GetCommandId() const {
    return m_opMenuItemDefinition ? m_opMenuItemDefinition->GetCommandId() : std::wstring();
}

std::wstring MenuItemContainerDefinition::GetIconPath() const {
    return m_opMenuItemDefinition ? m_opMenuItemDefinition->GetIconPath() : std::wstring();
}

std::vector<IMenuItemDefinition*> MenuItemContainerDefinition::GetSubMenuItems() const {
    return m_opMenuItemDefinition ? m_opMenuItemDefinition->GetSubMenuItems()
                                  : std::vector<IMenuItemDefinition*>();
}

// A container being destroyed cannot keep an item: it is destroyed before the call returns.
bool MenuItemContainerDefinition::AddSubMenuItem(OwnerPtr<IMenuItemDefinition> item) {
    if (!m_opMenuItemDefinition) {
        item = nullptr;
        return false;
    }
    return m_opMenuItemDefinition->AddSubMenuItem(std::move(item));
}

}  // namespace velk
