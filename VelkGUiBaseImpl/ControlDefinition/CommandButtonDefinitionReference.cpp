/*
 * Lets callers keep a handle on a command button without keeping the button alive. Calls go
 * through the forwarding macro, which runs the lambda on the live button or else warns and gives
 * the fallback written at the call. GetType answers by itself, and GetControlDefinitionChangeEvent
 * forwards without a warning. No button state is stored here, so each answer reflects the button
 * at the moment of the call.
 */
#include "ControlDefinition/CommandButtonDefinitionReference.h"

#include "ControlDefinition/CommandButtonDefinition.h"
#include "ControlDefinition/DefinitionReferenceForwarding.h"

namespace velk {

namespace {

// One text for all warnings here; the method name passed beside it tells them apart.
const wchar_t* const kTargetGone = L"m_wpCommandButtonDefinition为空";

}  // namespace

// Only a weak link is made, so destroying this reference leaves the button in place.
CommandButtonDefinitionReference::CommandButtonDefinitionReference(
    CommandButtonDefinition* pCommandButtonDefinition)
    : m_wpCommandButtonDefinition(pCommandButtonDefinition) {}

// Both references then follow the same button, and a change made through one is seen through the
// other.
CommandButtonDefinitionReference::CommandButtonDefinitionReference(
    const CommandButtonDefinitionReference& other)
    : ICommandButtonDefinition(other),
      m_wpCommandButtonDefinition(other.m_wpCommandButtonDefinition.Get()) {}

CommandButtonDefinitionReference& CommandButtonDefinitionReference::operator=(
    const CommandButtonDefinitionReference& other) {
    // The base part is assigned explicitly because a hand-written assignment operator does not do
    // so on its own.
    ICommandButtonDefinition::operator=(other);
    m_wpCommandButtonDefinition = other.m_wpCommandButtonDefinition.Get();
    return *this;
}

// Placed here because the header need not know the full CommandButtonDefinition type.
CommandButtonDefinitionReference::~CommandButtonDefinitionReference() = default;

std::wstring CommandButtonDefinitionReference::GetId() const {
    // The macro's result is returned directly, so the fallback has to suit the return type: an
    // empty string for the text getters.
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::GetId", kTargetGone,
        std::wstring(), [](CommandButtonDefinition& target) { return target.GetId(); });
}

std::wstring CommandButtonDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::GetCaption",
        kTargetGone, std::wstring(),
        [](CommandButtonDefinition& target) { return target.GetCaption(); });
}

std::wstring CommandButtonDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::GetTooltip",
        kTargetGone, std::wstring(),
        [](CommandButtonDefinition& target) { return target.GetTooltip(); });
}

bool CommandButtonDefinitionReference::IsVisible() const {
    // With the button gone, it counts as neither visible nor enabled.
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::IsVisible",
        kTargetGone, false, [](CommandButtonDefinition& target) { return target.IsVisible(); });
}

bool CommandButtonDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::IsEnabled",
        kTargetGone, false, [](CommandButtonDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the target: the library and the utilities rely on it also once
// the button is gone.
ControlDefinitionType CommandButtonDefinitionReference::GetType() const {
    return CDT_CommandButton;
}

std::wstring CommandButtonDefinitionReference::GetCommandId() const {
    // An empty command id can mean a missing button, so check for it before looking up a command.
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::GetCommandId",
        kTargetGone, std::wstring(),
        [](CommandButtonDefinition& target) { return target.GetCommandId(); });
}

std::wstring CommandButtonDefinitionReference::GetIconPath() const {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::GetIconPath",
        kTargetGone, std::wstring(),
        [](CommandButtonDefinition& target) { return target.GetIconPath(); });
}

bool CommandButtonDefinitionReference::SetIconPath(const std::wstring& path) {
    // False comes only from a missing button, since CommandButtonDefinition::SetIconPath answers
    // true in every case. The same holds for SetCaption and SetButtonStyle.
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::SetIconPath",
        kTargetGone, false,
        [&path](CommandButtonDefinition& target) { return target.SetIconPath(path); });
}

bool CommandButtonDefinitionReference::SetCaption(const std::wstring& caption) {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::SetCaption",
        kTargetGone, false,
        [&caption](CommandButtonDefinition& target) { return target.SetCaption(caption); });
}

ButtonStyle CommandButtonDefinitionReference::GetButtonStyle() const {
    // BS_Default may also be the real style of a live button, so this answer does not show that
    // the button is gone.
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::GetButtonStyle",
        kTargetGone, BS_Default,
        [](CommandButtonDefinition& target) { return target.GetButtonStyle(); });
}

bool CommandButtonDefinitionReference::SetButtonStyle(ButtonStyle style) {
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::SetButtonStyle",
        kTargetGone, false,
        [style](CommandButtonDefinition& target) { return target.SetButtonStyle(style); });
}

void CommandButtonDefinitionReference::SetIsChecked(bool checked) {
    // No fallback is passed because nothing is returned. With the button gone the request is
    // dropped, and the caller learns of it only from the warning.
    VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::SetIsChecked",
        kTargetGone, [checked](CommandButtonDefinition& target) { target.SetIsChecked(checked); });
}

bool CommandButtonDefinitionReference::IsChecked() const {
    // A missing button reads as unchecked, whatever its last state was.
    return VELK_FORWARD_OR_WARN(
        m_wpCommandButtonDefinition, "velk::CommandButtonDefinitionReference::IsChecked",
        kTargetGone, false, [](CommandButtonDefinition& target) { return target.IsChecked(); });
}

IControlDefinitionChangeEvent* CommandButtonDefinitionReference::GetControlDefinitionChangeEvent()
    const {
    // Null can mean a missing button, or a live one whose change event is just being created or
    // destroyed, so test the result before each use.
    return ForwardIfLive(m_wpCommandButtonDefinition, nullptr, [](CommandButtonDefinition& target) {
        return target.GetControlDefinitionChangeEvent();
    });
}

}  // namespace velk
