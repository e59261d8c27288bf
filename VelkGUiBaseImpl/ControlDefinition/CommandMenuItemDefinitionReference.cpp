/*
 * Relays a menu entry's queries to a CommandMenuItemDefinition through a weak link, so that a
 * caller can keep the reference after the item has been destroyed. A forwarded query takes one
 * path: VELK_FORWARD_OR_WARN gets the link, the call site name, the shared message, a fallback and
 * a lambda that asks the target. The target in turn passes the question to the menu item it owns.
 * GetType and HasTarget stay outside that path, the first needing no target and the second testing
 * the link itself.
 */
#include "ControlDefinition/CommandMenuItemDefinitionReference.h"

#include "ControlDefinition/CommandMenuItemDefinition.h"
#include "ControlDefinition/DefinitionReferenceForwarding.h"

namespace velk {

namespace {

// Shared by the forwarded queries; the call site name tells them apart in the warning.
const wchar_t* const kTargetGone = L"m_wpCommandMenuItemDefinition为空";

}  // namespace

CommandMenuItemDefinitionReference::CommandMenuItemDefinitionReference(
    CommandMenuItemDefinition* pCommandMenuItemDefinition)
    : m_wpCommandMenuItemDefinition(pCommandMenuItemDefinition) {}

// Copies the link, not the item: both references then watch the same object. Get() on an orphan
// yields null, so its copy starts out orphaned too.
CommandMenuItemDefinitionReference::CommandMenuItemDefinitionReference(
    const CommandMenuItemDefinitionReference& other)
    : ICommandMenuItemDefinition(other),
      m_wpCommandMenuItemDefinition(other.m_wpCommandMenuItemDefinition.Get()) {}

// Redirects this reference to the other's target and leaves the old target alone. Assigning a
// reference to itself just stores the same pointer again.
CommandMenuItemDefinitionReference& CommandMenuItemDefinitionReference::operator=(
    const CommandMenuItemDefinitionReference& other) {
    ICommandMenuItemDefinition::operator=(other);
    m_wpCommandMenuItemDefinition = other.m_wpCommandMenuItemDefinition.Get();
    return *this;
}

CommandMenuItemDefinitionReference::~CommandMenuItemDefinitionReference() = default;

std::wstring CommandMenuItemDefinitionReference::GetId() const {
    return VELK_FORWARD_OR_WARN(m_wpCommandMenuItemDefinition,
                                "velk::CommandMenuItemDefinitionReference::GetId", kTargetGone,
                                std::wstring(),
                                [](CommandMenuItemDefinition& target) { return target.GetId(); });
}

std::wstring CommandMenuItemDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandMenuItemDefinition, "velk::CommandMenuItemDefinitionReference::GetCaption",
        kTargetGone, std::wstring(),
        [](CommandMenuItemDefinition& target) { return target.GetCaption(); });
}

std::wstring CommandMenuItemDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandMenuItemDefinition, "velk::CommandMenuItemDefinitionReference::GetTooltip",
        kTargetGone, std::wstring(),
        [](CommandMenuItemDefinition& target) { return target.GetTooltip(); });
}

// False can mean either a hidden item or a vanished one; ask HasTarget where the difference
// matters.
bool CommandMenuItemDefinitionReference::IsVisible() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandMenuItemDefinition, "velk::CommandMenuItemDefinitionReference::IsVisible",
        kTargetGone, false, [](CommandMenuItemDefinition& target) { return target.IsVisible(); });
}

bool CommandMenuItemDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandMenuItemDefinition, "velk::CommandMenuItemDefinitionReference::IsEnabled",
        kTargetGone, false, [](CommandMenuItemDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the item: the library and the utilities rely on it also once the
// item is gone.
ControlDefinitionType CommandMenuItemDefinitionReference::GetType() const {
    return CDT_CommandMenuItem;
}

std::wstring CommandMenuItemDefinitionReference::GetCommandId() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandMenuItemDefinition, "velk::CommandMenuItemDefinitionReference::GetCommandId",
        kTargetGone, std::wstring(),
        [](CommandMenuItemDefinition& target) { return target.GetCommandId(); });
}

std::wstring CommandMenuItemDefinitionReference::GetIconPath() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandMenuItemDefinition, "velk::CommandMenuItemDefinitionReference::GetIconPath",
        kTargetGone, std::wstring(),
        [](CommandMenuItemDefinition& target) { return target.GetIconPath(); });
}

// An orphan gives an empty vector, so a loop over the result needs no separate check for a lost
// item.
std::vector<IMenuItemDefinition*> CommandMenuItemDefinitionReference::GetSubMenuItems() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandMenuItemDefinition, "velk::CommandMenuItemDefinitionReference::GetSubMenuItems",
        kTargetGone, std::vector<IMenuItemDefinition*>(),
        [](CommandMenuItemDefinition& target) { return target.GetSubMenuItems(); });
}

bool CommandMenuItemDefinitionReference::HasTarget() const {
    return m_wpCommandMenuItemDefinition.Get() != nullptr;
}

}  // namespace velk
