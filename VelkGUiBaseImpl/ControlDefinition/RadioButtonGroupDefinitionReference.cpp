/*
 * Each call here goes through one weak pointer to the real group: a method wraps the matching
 * group call in a lambda and hands it to the forwarding macro with its own qualified name, the
 * shared message and the answer to give when no group is left. Nothing is cached or validated on
 * this side, so each answer is the group's answer of that moment. Two methods leave the pattern:
 * GetType needs no group at all, and GetControlDefinitionChangeEvent forwards quietly, because
 * ControlDefinitionUtil treats a vanished group as an ordinary case.
 */
#include "ControlDefinition/RadioButtonGroupDefinitionReference.h"

#include <utility>

#include "ControlDefinition/DefinitionReferenceForwarding.h"
#include "ControlDefinition/RadioButtonGroupDefinition.h"

namespace velk {

namespace {

// Says that m_pControlDefinition is empty. It is shared by the warning forwards, so the function
// name passed beside it is what tells them apart.
const wchar_t* const kTargetGone = L"m_pControlDefinition为空";

using Target = RadioButtonGroupDefinition;

}  // namespace

// Takes no ownership: the group's owner must keep it alive for the forwards to succeed.
RadioButtonGroupDefinitionReference::RadioButtonGroupDefinitionReference(
    RadioButtonGroupDefinition* pDefinition)
    : m_pControlDefinition(pDefinition) {}

// The copy points at the same group, not at `other`, so it keeps working after `other` is
// destroyed. Copying an orphaned reference gives another orphan.
RadioButtonGroupDefinitionReference::RadioButtonGroupDefinitionReference(
    const RadioButtonGroupDefinitionReference& other)
    : IRadioButtonGroupDefinition(other), m_pControlDefinition(other.m_pControlDefinition.Get()) {}

// Only the link changes; the group pointed at before is neither told nor destroyed.
// Self-assignment just stores the same target again.
RadioButtonGroupDefinitionReference& RadioButtonGroupDefinitionReference::operator=(
    const RadioButtonGroupDefinitionReference& other) {
    WeakReferenceable::operator=(other);
    m_pControlDefinition = other.m_pControlDefinition.Get();
    return *this;
}

// Drops the weak link and leaves the group alone. It is defined here because the header only
// forward-declares RadioButtonGroupDefinition.
RadioButtonGroupDefinitionReference::~RadioButtonGroupDefinitionReference() = default;

// An empty string may also be a live group's answer, so the result alone does not show that the
// group is gone. The same holds for the caption and the tooltip.
std::wstring RadioButtonGroupDefinitionReference::GetId() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition,
                                "velk::RadioButtonGroupDefinitionReference::GetId", kTargetGone,
                                std::wstring(), [](Target& target) { return target.GetId(); });
}

std::wstring RadioButtonGroupDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::GetCaption", kTargetGone,
        std::wstring(), [](Target& target) { return target.GetCaption(); });
}

std::wstring RadioButtonGroupDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::GetTooltip", kTargetGone,
        std::wstring(), [](Target& target) { return target.GetTooltip(); });
}

// Without a group the reference counts as invisible, and IsEnabled likewise as disabled, so a view
// reading them treats the control as unusable.
bool RadioButtonGroupDefinitionReference::IsVisible() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition,
                                "velk::RadioButtonGroupDefinitionReference::IsVisible", kTargetGone,
                                false, [](Target& target) { return target.IsVisible(); });
}

bool RadioButtonGroupDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition,
                                "velk::RadioButtonGroupDefinitionReference::IsEnabled", kTargetGone,
                                false, [](Target& target) { return target.IsEnabled(); });
}

// The kind, without looking at the target: the library and the utilities rely on it also once
// the group is gone.
ControlDefinitionType RadioButtonGroupDefinitionReference::GetType() const {
    // ControlDefinitionUtil::IsReference switches on this value before it casts; a fallback value
    // here would make it miss orphaned references.
    return CDT_RadioButtonGroup;
}

bool RadioButtonGroupDefinitionReference::BlockControlHandler(bool block) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::BlockControlHandler",
        kTargetGone, false, [block](Target& target) { return target.BlockControlHandler(block); });
}

// The check that `id` is unique happens in the group. Capturing the strings by reference is
// enough, since the lambda has finished before this method returns.
bool RadioButtonGroupDefinitionReference::AddRadioButton(const std::wstring& id,
                                                         const std::wstring& caption,
                                                         const std::wstring& tooltip) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::AddRadioButton",
        kTargetGone, false,
        [&](Target& target) { return target.AddRadioButton(id, caption, tooltip); });
}

bool RadioButtonGroupDefinitionReference::InsertRadioButton(const std::wstring& referenceId,
                                                            const std::wstring& id,
                                                            const std::wstring& caption,
                                                            const std::wstring& tooltip) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::InsertRadioButton",
        kTargetGone, false, [&](Target& target) {
            // All four arguments are strings, so a swapped pair would still compile; the
            // identifier of the reference button must come first.
            return target.InsertRadioButton(referenceId, id, caption, tooltip);
        });
}

bool RadioButtonGroupDefinitionReference::DeleteRadioButton(const std::wstring& id) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::DeleteRadioButton",
        kTargetGone, false, [&id](Target& target) { return target.DeleteRadioButton(id); });
}

// With no result to replace, the macro gets no fallback argument here; an orphaned reference only
// warns.
void RadioButtonGroupDefinitionReference::DeleteAllRadioButtons() {
    VELK_FORWARD_OR_WARN(m_pControlDefinition,
                         "velk::RadioButtonGroupDefinitionReference::DeleteAllRadioButtons",
                         kTargetGone, [](Target& target) { target.DeleteAllRadioButtons(); });
}

// The vector carries plain pointers without ownership. The buttons belong to the group, so the
// pointers must not be kept beyond a deletion or the group's end. Without a group the vector is
// empty, just as for a group without buttons.
std::vector<const IRadioButtonDefinition*> RadioButtonGroupDefinitionReference::GetAllRadioButtons()
    const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition,
                                "velk::RadioButtonGroupDefinitionReference::GetAllRadioButtons",
                                kTargetGone, std::vector<const IRadioButtonDefinition*>(),
                                [](Target& target) { return target.GetAllRadioButtons(); });
}

// Empty is also what a live group holds while it has no buttons.
std::wstring RadioButtonGroupDefinitionReference::GetCurrentRadioButton() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::GetCurrentRadioButton",
        kTargetGone, std::wstring(), [](Target& target) { return target.GetCurrentRadioButton(); });
}

bool RadioButtonGroupDefinitionReference::SetCurrentRadioButton(const std::wstring& id) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::SetCurrentRadioButton",
        kTargetGone, false, [&id](Target& target) { return target.SetCurrentRadioButton(id); });
}

// The handler is moved only inside the lambda, so it still holds its object when the lambda does
// not run. It is named again as the last argument to let the forwarding code reach it in that
// case.
bool RadioButtonGroupDefinitionReference::SetControlHandler(
    OwnerPtr<IRadioButtonGroupHandler> handler) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::SetControlHandler",
        kTargetGone, false,
        [&](Target& target) { return target.SetControlHandler(std::move(handler)); }, handler);
}

// Concerns the button named by `id`, whereas IsEnabled above answers for the whole group;
// SetVisible and IsVisible differ in the same way.
bool RadioButtonGroupDefinitionReference::SetEnabled(const std::wstring& id, bool enabled) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::SetEnabled", kTargetGone,
        false, [&](Target& target) { return target.SetEnabled(id, enabled); });
}

bool RadioButtonGroupDefinitionReference::SetVisible(const std::wstring& id, bool visible) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::RadioButtonGroupDefinitionReference::SetVisible", kTargetGone,
        false, [&](Target& target) { return target.SetVisible(id, visible); });
}

// The event is owned by the group, so the pointer must not outlive it, and callers have to test
// for null before adding a handler.
IRadioButtonGroupEvent* RadioButtonGroupDefinitionReference::GetEvent() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition,
                                "velk::RadioButtonGroupDefinitionReference::GetEvent", kTargetGone,
                                nullptr, [](Target& target) { return target.GetEvent(); });
}

// Not part of the interface: a caller holding only an interface pointer reaches it through
// ControlDefinitionUtil, which casts to this class first.
IControlDefinitionChangeEvent*
RadioButtonGroupDefinitionReference::GetControlDefinitionChangeEvent() const {
    return ForwardIfLive(m_pControlDefinition, nullptr,
                         [](Target& target) { return target.GetControlDefinitionChangeEvent(); });
}

}  // namespace velk
