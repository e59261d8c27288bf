/*
 * Forwards group operations to a weakly held check-box group. Most methods hand
 * VELK_FORWARD_OR_WARN the weak pointer, their own qualified name, a warning text, the fallback
 * answer and a lambda that makes the real call on the live group. GetType answers by itself,
 * SetControlHandler tests its argument first, and the change event is fetched through a helper
 * that takes no warning text. Since a fallback can equal a genuine answer of the group, a result
 * alone does not always show whether the group still exists.
 */
#include "ControlDefinition/CheckBoxGroupDefinitionReference.h"

#include <utility>

#include "ControlDefinition/CheckBoxGroupDefinition.h"
#include "ControlDefinition/DefinitionReferenceForwarding.h"
#include "DebugWarn.h"

namespace velk {

namespace {

// GetId has a text of its own; every other operation reports the field's name.
const wchar_t* const kIdTargetGone = L"m_pCheckBoxGroupDefinition为空";
const wchar_t* const kTargetGone = L"m_pControlDefinition为空";
const wchar_t* const kHandlerEmpty = L"pControlHandler为空";

}  // namespace

// Keeps no ownership, so the group can be destroyed while this reference still exists.
CheckBoxGroupDefinitionReference::CheckBoxGroupDefinitionReference(
    CheckBoxGroupDefinition* pControlDefinition)
    : m_pControlDefinition(pControlDefinition) {}

// The copy refers to the same group; the group itself is not duplicated. Copying a reference whose
// group is gone gives another orphaned one.
CheckBoxGroupDefinitionReference::CheckBoxGroupDefinitionReference(
    const CheckBoxGroupDefinitionReference& other)
    : ICheckBoxGroupDefinition(other), m_pControlDefinition(other.m_pControlDefinition.Get()) {}

CheckBoxGroupDefinitionReference& CheckBoxGroupDefinitionReference::operator=(
    const CheckBoxGroupDefinitionReference& other) {
    // A hand-written assignment does not assign its base by itself, so the base part is named
    // explicitly.
    WeakReferenceable::operator=(other);
    m_pControlDefinition = other.m_pControlDefinition.Get();
    return *this;
}

// Ends the reference only; the group it stood for is not destroyed with it.
CheckBoxGroupDefinitionReference::~CheckBoxGroupDefinitionReference() = default;

std::wstring CheckBoxGroupDefinitionReference::GetId() const {
    // The lambda receives the group as a C++ reference, so it needs no null test of its own.
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::GetId", kIdTargetGone,
        std::wstring(), [](CheckBoxGroupDefinition& target) { return target.GetId(); });
}

std::wstring CheckBoxGroupDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::GetCaption", kTargetGone,
        std::wstring(), [](CheckBoxGroupDefinition& target) { return target.GetCaption(); });
}

std::wstring CheckBoxGroupDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::GetTooltip", kTargetGone,
        std::wstring(), [](CheckBoxGroupDefinition& target) { return target.GetTooltip(); });
}

// False can mean that the group is gone, that it has no boxes or that none of them is visible.
bool CheckBoxGroupDefinitionReference::IsVisible() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::IsVisible", kTargetGone,
        false, [](CheckBoxGroupDefinition& target) { return target.IsVisible(); });
}

// A live group always answers true, so false here means that the group is gone.
bool CheckBoxGroupDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::IsEnabled", kTargetGone,
        false, [](CheckBoxGroupDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the target: the library and the utilities rely on it also once
// the group is gone.
ControlDefinitionType CheckBoxGroupDefinitionReference::GetType() const {
    return CDT_CheckBoxGroup;
}

// The answer is the group's previous setting. For a group that is gone it is false, the same as
// for one that was not blocked before.
bool CheckBoxGroupDefinitionReference::BlockControlHandler(bool block) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::BlockControlHandler",
        kTargetGone, false,
        [block](CheckBoxGroupDefinition& target) { return target.BlockControlHandler(block); });
}

bool CheckBoxGroupDefinitionReference::AddCheckBox(const std::wstring& name,
                                                   const std::wstring& caption,
                                                   const std::wstring& tooltip, CheckState state) {
    // False stands for a group that is gone as well as for a name already taken. The debug warning
    // tells them apart, as it names this class in the first case and CheckBoxGroupDefinition in
    // the second.
    return VELK_FORWARD_OR_WARN(m_pControlDefinition,
                                "velk::CheckBoxGroupDefinitionReference::AddCheckBox", kTargetGone,
                                false, [&](CheckBoxGroupDefinition& target) {
                                    return target.AddCheckBox(name, caption, tooltip, state);
                                });
}

bool CheckBoxGroupDefinitionReference::InsertCheckBox(const std::wstring& referenceName,
                                                      const std::wstring& name,
                                                      const std::wstring& caption,
                                                      const std::wstring& tooltip,
                                                      CheckState state) {
    // A live group adds two reasons for false: the new name is taken, or the reference name is
    // unknown.
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::InsertCheckBox", kTargetGone,
        false, [&](CheckBoxGroupDefinition& target) {
            return target.InsertCheckBox(referenceName, name, caption, tooltip, state);
        });
}

bool CheckBoxGroupDefinitionReference::DeleteCheckBox(const std::wstring& name) {
    // False covers both an unknown name and a group that is gone.
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::DeleteCheckBox", kTargetGone,
        false, [&name](CheckBoxGroupDefinition& target) { return target.DeleteCheckBox(name); });
}

void CheckBoxGroupDefinitionReference::DeleteAllCheckBoxes() {
    // No fallback is passed, because the operation returns nothing.
    VELK_FORWARD_OR_WARN(m_pControlDefinition,
                         "velk::CheckBoxGroupDefinitionReference::DeleteAllCheckBoxes", kTargetGone,
                         [](CheckBoxGroupDefinition& target) { target.DeleteAllCheckBoxes(); });
}

std::vector<const ICheckBoxDefinition*> CheckBoxGroupDefinitionReference::GetAllCheckBoxes() const {
    // The pointers lead to boxes owned by the group, not by this reference, and must not be used
    // after their boxes are deleted. An empty list is also what a live group without boxes
    // returns.
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::GetAllCheckBoxes",
        kTargetGone, std::vector<const ICheckBoxDefinition*>(),
        [](CheckBoxGroupDefinition& target) { return target.GetAllCheckBoxes(); });
}

// A live group writes true or false through found, but a group that is gone leaves it untouched. A
// caller that sets its flag to false beforehand therefore reads false both for an unknown name and
// for a missing group.
CheckState CheckBoxGroupDefinitionReference::GetCheckState(const std::wstring& name,
                                                           bool* found) const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::GetCheckState", kTargetGone,
        CheckState(0),
        [&](CheckBoxGroupDefinition& target) { return target.GetCheckState(name, found); });
}

// True comes only from a live group, and also when the box already had that state.
bool CheckBoxGroupDefinitionReference::SetCheckState(const std::wstring& name, CheckState state) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::SetCheckState", kTargetGone,
        false, [&](CheckBoxGroupDefinition& target) { return target.SetCheckState(name, state); });
}

bool CheckBoxGroupDefinitionReference::SetControlHandler(OwnerPtr<ICheckBoxGroupHandler> handler) {
    // Tested before the target: the answer and the warning are the same whether it lives or not.
    if (!handler) {
        VELK_DEBUG_WARN("velk::CheckBoxGroupDefinitionReference::SetControlHandler", kHandlerEmpty);
        return false;
    }
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::SetControlHandler",
        kTargetGone, false,
        [&](CheckBoxGroupDefinition& target) {
            // Ownership passes to the group only when this lambda runs. The capture has to be by
            // reference: a captured copy would be const inside the lambda and could not be moved
            // from.
            return target.SetControlHandler(std::move(handler));
        },
        handler);
}

// False has three causes: the group is gone, the name is unknown, or the box already answers with
// the requested value.
bool CheckBoxGroupDefinitionReference::SetEnabled(const std::wstring& name, bool enabled) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::SetEnabled", kTargetGone,
        false, [&](CheckBoxGroupDefinition& target) { return target.SetEnabled(name, enabled); });
}

// The result has the same meanings as that of SetEnabled.
bool CheckBoxGroupDefinitionReference::SetVisible(const std::wstring& name, bool visible) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::SetVisible", kTargetGone,
        false, [&](CheckBoxGroupDefinition& target) { return target.SetVisible(name, visible); });
}

// The event belongs to the group, so the pointer must not be kept beyond the group's life. It can
// be null even for a live group, while that group is being built or destroyed.
ICheckBoxGroupEvent* CheckBoxGroupDefinitionReference::GetEvent() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::CheckBoxGroupDefinitionReference::GetEvent", kTargetGone,
        nullptr, [](CheckBoxGroupDefinition& target) { return target.GetEvent(); });
}

IControlDefinitionChangeEvent* CheckBoxGroupDefinitionReference::GetControlDefinitionChangeEvent()
    const {
    // ForwardIfLive is given neither an operation name nor a text, only the null to return if the
    // group is gone.
    return ForwardIfLive(m_pControlDefinition, nullptr, [](CheckBoxGroupDefinition& target) {
        return target.GetControlDefinitionChangeEvent();
    });
}

}  // namespace velk
