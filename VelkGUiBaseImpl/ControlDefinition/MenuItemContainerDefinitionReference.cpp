/*
 * Passes menu container calls on to a weakly held MenuItemContainerDefinition, with an empty
 * string, an empty list or false as the answer once it is gone. The sub-items stay in the
 * container: GetSubMenuItems lists them and AddSubMenuItem moves new ones into it, so references
 * to one container show the same entries. A visibility walk that meets this reference inside
 * another menu goes on through GetSubMenuItems into the container's own items.
 */
#include "ControlDefinition/MenuItemContainerDefinitionReference.h"

#include <utility>

#include "ControlDefinition/DefinitionReferenceForwarding.h"
#include "ControlDefinition/MenuItemContainerDefinition.h"

namespace velk {

namespace {

const wchar_t* const kTargetGone = L"m_wpMenuItemContainerDefinition为空";

}  // namespace

MenuItemContainerDefinitionReference::MenuItemContainerDefinitionReference(
    MenuItemContainerDefinition* pMenuItemContainerDefinition)
    : m_wpMenuItemContainerDefinition(pMenuItemContainerDefinition) {}

// The copy points at the same container and shares its sub-items; no part of the sub-tree is
// duplicated.
MenuItemContainerDefinitionReference::MenuItemContainerDefinitionReference(
    const MenuItemContainerDefinitionReference& other)
    : IMenuItemContainerDefinition(other),
      m_wpMenuItemContainerDefinition(other.m_wpMenuItemContainerDefinition.Get()) {}

MenuItemContainerDefinitionReference& MenuItemContainerDefinitionReference::operator=(
    const MenuItemContainerDefinitionReference& other) {
    // Only the base part and the link change. The container pointed to before keeps its items and
    // its owner.
    IMenuItemContainerDefinition::operator=(other);
    m_wpMenuItemContainerDefinition = other.m_wpMenuItemContainerDefinition.Get();
    return *this;
}

MenuItemContainerDefinitionReference::~MenuItemContainerDefinitionReference() = default;

std::wstring MenuItemContainerDefinitionReference::GetId() const {
    return VELK_FORWARD_OR_WARN(m_wpMenuItemContainerDefinition,
                                "velk::MenuItemContainerDefinitionReference::GetId", kTargetGone,
                                std::wstring(),
                                [](MenuItemContainerDefinition& target) { return target.GetId(); });
}

std::wstring MenuItemContainerDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_wpMenuItemContainerDefinition, "velk::MenuItemContainerDefinitionReference::GetCaption",
        kTargetGone, std::wstring(),
        [](MenuItemContainerDefinition& target) { return target.GetCaption(); });
}

std::wstring MenuItemContainerDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_wpMenuItemContainerDefinition, "velk::MenuItemContainerDefinitionReference::GetTooltip",
        kTargetGone, std::wstring(),
        [](MenuItemContainerDefinition& target) { return target.GetTooltip(); });
}

// Not a stored flag: each call makes the container walk its entries and ask their commands until
// one qualifies. A command may destroy the container on the way, and the walk then stops.
bool MenuItemContainerDefinitionReference::IsVisible() const {
    return VELK_FORWARD_OR_WARN(
        m_wpMenuItemContainerDefinition, "velk::MenuItemContainerDefinitionReference::IsVisible",
        kTargetGone, false, [](MenuItemContainerDefinition& target) { return target.IsVisible(); });
}

// A live container is always enabled, so false here comes only from the fallback.
bool MenuItemContainerDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(
        m_wpMenuItemContainerDefinition, "velk::MenuItemContainerDefinitionReference::IsEnabled",
        kTargetGone, false, [](MenuItemContainerDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the container: the library and the utilities rely on it also once
// the container is gone.
ControlDefinitionType MenuItemContainerDefinitionReference::GetType() const {
    return CDT_CommandMenuItem;
}

// A container is built with an empty command identifier, so an empty result does not show that the
// container is gone.
std::wstring MenuItemContainerDefinitionReference::GetCommandId() const {
    return VELK_FORWARD_OR_WARN(
        m_wpMenuItemContainerDefinition, "velk::MenuItemContainerDefinitionReference::GetCommandId",
        kTargetGone, std::wstring(),
        [](MenuItemContainerDefinition& target) { return target.GetCommandId(); });
}

std::wstring MenuItemContainerDefinitionReference::GetIconPath() const {
    return VELK_FORWARD_OR_WARN(
        m_wpMenuItemContainerDefinition, "velk::MenuItemContainerDefinitionReference::GetIconPath",
        kTargetGone, std::wstring(),
        [](MenuItemContainerDefinition& target) { return target.GetIconPath(); });
}

// The list is a fresh copy, but its pointers are borrowed from the container and stay valid only
// while it keeps the items. An empty list may mean no items or no container.
std::vector<IMenuItemDefinition*> MenuItemContainerDefinitionReference::GetSubMenuItems() const {
    return VELK_FORWARD_OR_WARN(
        m_wpMenuItemContainerDefinition,
        "velk::MenuItemContainerDefinitionReference::GetSubMenuItems", kTargetGone,
        std::vector<IMenuItemDefinition*>(),
        [](MenuItemContainerDefinition& target) { return target.GetSubMenuItems(); });
}

// The item is moved only inside the lambda, so a container that is gone leaves it in the
// parameter. Naming `item` again at the end gives the macro the object to destroy in that case.
// Either way the caller has given it up, even when the answer is false.
bool MenuItemContainerDefinitionReference::AddSubMenuItem(OwnerPtr<IMenuItemDefinition> item) {
    return VELK_FORWARD_OR_WARN(
        m_wpMenuItemContainerDefinition,
        "velk::MenuItemContainerDefinitionReference::AddSubMenuItem", kTargetGone, false,
        [&](MenuItemContainerDefinition& target) { return target.AddSubMenuItem(std::move(item)); },
        item);
}

}  // namespace velk
