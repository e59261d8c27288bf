// A command menu item reference: stands in for a registered command menu item without owning it.
// It forwards every call while the item lives and, once it is gone, answers each call with a
// neutral result and a debug warning. Whoever holds the reference owns it; it may itself be moved
// into a command button menu or a container as an item.
#pragma once

#include <string>
#include <vector>

#include "interface/ICommandMenuItemDefinition.h"
#include "interface/WeakPtr.h"

namespace velk {

class CommandMenuItemDefinition;

class CommandMenuItemDefinitionReference : public ICommandMenuItemDefinition {
public:
    // A null item gives a reference that is orphaned from the start.
    explicit CommandMenuItemDefinitionReference(
        CommandMenuItemDefinition* pCommandMenuItemDefinition);
    CommandMenuItemDefinitionReference(const CommandMenuItemDefinitionReference& other);
    CommandMenuItemDefinitionReference& operator=(const CommandMenuItemDefinitionReference& other);
    ~CommandMenuItemDefinitionReference() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    std::wstring GetCommandId() const override;
    std::wstring GetIconPath() const override;
    std::vector<IMenuItemDefinition*> GetSubMenuItems() const override;

    // Whether the item still lives, asked without a warning (a container's visibility walk
    // skips an orphan).
    bool HasTarget() const;

private:
    WeakPtr<CommandMenuItemDefinition> m_wpCommandMenuItemDefinition;
};

}  // namespace velk
