/*
 * Forwards menu calls to a command button menu that is watched through a weak pointer. Each
 * forwarding method names the call, the warning text, a neutral answer and a small function that
 * performs the call on the living menu. The type query needs no menu, and the change event getter
 * uses a helper without a warning. The weak pointer is the only state, so copies of a reference
 * are independent objects that watch the same menu.
 */
#include "ControlDefinition/CommandButtonMenuDefinitionReference.h"

#include <utility>

#include "ControlDefinition/CommandButtonMenuDefinition.h"
#include "ControlDefinition/DefinitionReferenceForwarding.h"

namespace velk {

namespace {

// Spelled as the menu's reference has always reported it.
const wchar_t* const kTargetGone = L"m_wpCommandButtonMenuDefiniton为空";

}  // namespace

// Only a weak pointer is kept, so creating or destroying a reference has no say in how long the
// menu lives.
CommandButtonMenuDefinitionReference::CommandButtonMenuDefinitionReference(
    CommandButtonMenuDefinition* pCommandButtonMenuDefinition)
    : m_wpCommandButtonMenuDefiniton(pCommandButtonMenuDefinition) {}

// The copy gets its own weak pointer, built from the menu the other one currently yields. Copying
// an orphaned reference therefore gives another orphaned reference.
CommandButtonMenuDefinitionReference::CommandButtonMenuDefinitionReference(
    const CommandButtonMenuDefinitionReference& other)
    : ICommandButtonMenuDefinition(other),
      m_wpCommandButtonMenuDefiniton(other.m_wpCommandButtonMenuDefiniton.Get()) {}

// Replaces the watched menu and leaves both the old and the new menu untouched. Self-assignment
// needs no special case: the pointer is read first and the same menu is stored again.
CommandButtonMenuDefinitionReference& CommandButtonMenuDefinitionReference::operator=(
    const CommandButtonMenuDefinitionReference& other) {
    ICommandButtonMenuDefinition::operator=(other);
    m_wpCommandButtonMenuDefiniton = other.m_wpCommandButtonMenuDefiniton.Get();
    return *this;
}

CommandButtonMenuDefinitionReference::~CommandButtonMenuDefinitionReference() = default;

// Pattern for the methods below: the weak pointer, the name and text for the warning, the answer
// for a menu that is gone, and the call itself. An empty string can also come from a living menu,
// so it does not prove that the menu is gone.
std::wstring CommandButtonMenuDefinitionReference::GetId() const {
    return VELK_FORWARD_OR_WARN(m_wpCommandButtonMenuDefiniton,
                                "velk::CommandButtonMenuDefinitionReference::GetId", kTargetGone,
                                std::wstring(),
                                [](CommandButtonMenuDefinition& target) { return target.GetId(); });
}

std::wstring CommandButtonMenuDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::GetCaption",
        kTargetGone, std::wstring(),
        [](CommandButtonMenuDefinition& target) { return target.GetCaption(); });
}

std::wstring CommandButtonMenuDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::GetTooltip",
        kTargetGone, std::wstring(),
        [](CommandButtonMenuDefinition& target) { return target.GetTooltip(); });
}

// The fallback is false, so a reference whose menu is gone reads as hidden and, through IsEnabled,
// as disabled.
bool CommandButtonMenuDefinitionReference::IsVisible() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::IsVisible",
        kTargetGone, false, [](CommandButtonMenuDefinition& target) { return target.IsVisible(); });
}

bool CommandButtonMenuDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::IsEnabled",
        kTargetGone, false, [](CommandButtonMenuDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the menu: the library and the utilities rely on it also once
// the menu is gone.
ControlDefinitionType CommandButtonMenuDefinitionReference::GetType() const {
    return CDT_CommandButtonMenu;
}

// Empty for a menu that is gone, but also for a living menu without a command, whose items then
// decide whether it is visible and enabled.
std::wstring CommandButtonMenuDefinitionReference::GetCommandId() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::GetCommandId",
        kTargetGone, std::wstring(),
        [](CommandButtonMenuDefinition& target) { return target.GetCommandId(); });
}

// The item is captured by reference because ownership must move out of this parameter into the
// menu's. It is named once more as the last argument, unlike in calls that hand nothing over, so
// that it is dealt with when no menu can take it.
bool CommandButtonMenuDefinitionReference::AddItem(OwnerPtr<IMenuItemDefinition> item) {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::AddItem",
        kTargetGone, false,
        [&](CommandButtonMenuDefinition& target) { return target.AddItem(std::move(item)); }, item);
}

// False covers a menu that is gone as well as the menu's own refusals, such as an unknown
// reference identifier; the warnings tell them apart.
bool CommandButtonMenuDefinitionReference::InsertItem(const std::wstring& referenceId,
                                                      OwnerPtr<IMenuItemDefinition> item) {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::InsertItem",
        kTargetGone, false,
        [&](CommandButtonMenuDefinition& target) {
            // Capturing both parameters by reference is sound because the function runs within
            // this call, while they still exist.
            return target.InsertItem(referenceId, std::move(item));
        },
        item);
}

// Returns nothing, so the macro gets no fallback value here.
void CommandButtonMenuDefinitionReference::DeleteAllItems() {
    VELK_FORWARD_OR_WARN(m_wpCommandButtonMenuDefiniton,
                         "velk::CommandButtonMenuDefinitionReference::DeleteAllItems", kTargetGone,
                         [](CommandButtonMenuDefinition& target) { target.DeleteAllItems(); });
}

// Null stands for a menu that is gone and for an unknown identifier alike. A returned item belongs
// to the menu, not to this reference, and must not be deleted by the caller.
IMenuItemDefinition* CommandButtonMenuDefinitionReference::GetItem(const std::wstring& id) const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::GetItem",
        kTargetGone, nullptr,
        [&id](CommandButtonMenuDefinition& target) { return target.GetItem(id); });
}

// An empty list may mean a menu that is gone or one without items. The pointers in it are owned by
// the menu and can dangle once it deletes its items.
std::vector<IMenuItemDefinition*> CommandButtonMenuDefinitionReference::GetAllItems() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::GetAllItems",
        kTargetGone, std::vector<IMenuItemDefinition*>(),
        [](CommandButtonMenuDefinition& target) { return target.GetAllItems(); });
}

std::wstring CommandButtonMenuDefinitionReference::GetIconPath() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::GetIconPath",
        kTargetGone, std::wstring(),
        [](CommandButtonMenuDefinition& target) { return target.GetIconPath(); });
}

// True comes from the living menu, which announces the caption even when it is unchanged; false
// means that nothing was stored.
bool CommandButtonMenuDefinitionReference::SetCaption(const std::wstring& caption) {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::SetCaption",
        kTargetGone, false,
        [&caption](CommandButtonMenuDefinition& target) { return target.SetCaption(caption); });
}

// The path reaches the menu as given; it is not made absolute on this way.
bool CommandButtonMenuDefinitionReference::SetIconPath(const std::wstring& iconPath) {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::SetIconPath",
        kTargetGone, false,
        [&iconPath](CommandButtonMenuDefinition& target) { return target.SetIconPath(iconPath); });
}

bool CommandButtonMenuDefinitionReference::SetTooltip(const std::wstring& tooltip) {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton, "velk::CommandButtonMenuDefinitionReference::SetTooltip",
        kTargetGone, false,
        [&tooltip](CommandButtonMenuDefinition& target) { return target.SetTooltip(tooltip); });
}

// False is also the value a new menu starts with, so the answer alone does not show whether the
// menu still exists.
bool CommandButtonMenuDefinitionReference::IsAutoChangeDisplayInformation() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton,
        "velk::CommandButtonMenuDefinitionReference::IsAutoChangeDisplayInformation", kTargetGone,
        false, [](CommandButtonMenuDefinition& target) {
            return target.IsAutoChangeDisplayInformation();
        });
}

// A true result does not imply an announcement, since the menu stays silent when the flag already
// has this value.
bool CommandButtonMenuDefinitionReference::SetAutoChangeDisplayInformation(bool isAuto) {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonMenuDefiniton,
        "velk::CommandButtonMenuDefinitionReference::SetAutoChangeDisplayInformation", kTargetGone,
        false, [isAuto](CommandButtonMenuDefinition& target) {
            return target.SetAutoChangeDisplayInformation(isAuto);
        });
}

// Uses the helper that takes neither a call name nor a warning text. Null can also come from a
// living menu that has no event at that moment.
IControlDefinitionChangeEvent*
CommandButtonMenuDefinitionReference::GetControlDefinitionChangeEvent() const {
    return ForwardIfLive(m_wpCommandButtonMenuDefiniton, nullptr,
                         [](CommandButtonMenuDefinition& target) {
                             return target.GetControlDefinitionChangeEvent();
                         });
}

}  // namespace velk
