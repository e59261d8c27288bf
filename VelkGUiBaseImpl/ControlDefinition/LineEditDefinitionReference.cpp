/*
 * Passes line edit calls on to a weakly held LineEditDefinition. Most go through
 * VELK_FORWARD_OR_WARN, which receives the weak link, the call's name and message for the warning,
 * the fallback result where there is one, and a lambda that runs on the live target. No line edit
 * state is cached here, so two references to the same line edit give the same answers. GetType,
 * GetLineEditDefinition and GetControlDefinitionChangeEvent stay outside the macro and do not
 * warn.
 */
#include "ControlDefinition/LineEditDefinitionReference.h"

#include <utility>

#include "ControlDefinition/DefinitionReferenceForwarding.h"
#include "ControlDefinition/LineEditDefinition.h"
#include "TsValueValidator/ValidatorBase.h"

namespace velk {

namespace {

// Shared by the calls that warn; the qualified name passed beside it tells one warning from
// another.
const wchar_t* const kTargetGone = L"m_pControlDefinition为空";

}  // namespace

// Takes no ownership: the line edit may be destroyed while this reference lives on, so the link is
// looked at anew on every forwarded call.
LineEditDefinitionReference::LineEditDefinitionReference(LineEditDefinition* pLineEditDefinition)
    : m_pControlDefinition(pLineEditDefinition) {}

// Links straight to the line edit, not to the other reference, so the copy does not depend on the
// original staying alive. An orphaned original yields null from Get(), which makes the copy
// orphaned too.
LineEditDefinitionReference::LineEditDefinitionReference(const LineEditDefinitionReference& other)
    : ILineEditDefinition(other), m_pControlDefinition(other.m_pControlDefinition.Get()) {}

LineEditDefinitionReference& LineEditDefinitionReference::operator=(
    const LineEditDefinitionReference& other) {
    // The base part is assigned first, then the link is retargeted. The line edit pointed to
    // before is neither changed nor destroyed.
    WeakReferenceable::operator=(other);
    m_pControlDefinition = other.m_pControlDefinition.Get();
    return *this;
}

LineEditDefinitionReference::~LineEditDefinitionReference() = default;

// Empty once the line edit is gone, so a caller that needs the identifier after that has to keep
// its own copy.
std::wstring LineEditDefinitionReference::GetId() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition, "velk::LineEditDefinitionReference::GetId",
                                kTargetGone, std::wstring(),
                                [](LineEditDefinition& target) { return target.GetId(); });
}

std::wstring LineEditDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::GetCaption", kTargetGone,
        std::wstring(), [](LineEditDefinition& target) { return target.GetCaption(); });
}

std::wstring LineEditDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::GetTooltip", kTargetGone,
        std::wstring(), [](LineEditDefinition& target) { return target.GetTooltip(); });
}

// An orphaned reference reads as hidden, and through IsEnabled as disabled, while GetType still
// answers CDT_LineEdit.
bool LineEditDefinitionReference::IsVisible() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition,
                                "velk::LineEditDefinitionReference::IsVisible", kTargetGone, false,
                                [](LineEditDefinition& target) { return target.IsVisible(); });
}

bool LineEditDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition,
                                "velk::LineEditDefinitionReference::IsEnabled", kTargetGone, false,
                                [](LineEditDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the target: the library and the utilities rely on it also once
// the line edit is gone.
ControlDefinitionType LineEditDefinitionReference::GetType() const {
    return CDT_LineEdit;
}

bool LineEditDefinitionReference::BlockControlHandler(bool block) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::BlockControlHandler", kTargetGone,
        false, [block](LineEditDefinition& target) { return target.BlockControlHandler(block); });
}

// LEIT_Text is a real input type, so the fallback looks like a live text field.
// GetLineEditDefinition tells whether the line edit still exists.
LineEditInputType LineEditDefinitionReference::GetInputType() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::GetInputType", kTargetGone,
        LEIT_Text, [](LineEditDefinition& target) { return target.GetInputType(); });
}

std::wstring LineEditDefinitionReference::GetText() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition, "velk::LineEditDefinitionReference::GetText",
                                kTargetGone, std::wstring(),
                                [](LineEditDefinition& target) { return target.GetText(); });
}

// The text is passed on unchecked; validation is left to the line edit. False is also the answer
// once the line edit is gone, so by itself it does not mean that the text was refused.
bool LineEditDefinitionReference::SetText(const std::wstring& text) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::SetText", kTargetGone, false,
        [&text](LineEditDefinition& target) { return target.SetText(text); });
}

bool LineEditDefinitionReference::IsEditing() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition,
                                "velk::LineEditDefinitionReference::IsEditing", kTargetGone, false,
                                [](LineEditDefinition& target) { return target.IsEditing(); });
}

// A void call gives the macro no fallback; without a line edit there is nothing to clear and no
// result to tell the caller so.
void LineEditDefinitionReference::Clear() {
    VELK_FORWARD_OR_WARN(m_pControlDefinition, "velk::LineEditDefinitionReference::Clear",
                         kTargetGone, [](LineEditDefinition& target) { target.Clear(); });
}

void LineEditDefinitionReference::SelectAll() {
    VELK_FORWARD_OR_WARN(m_pControlDefinition, "velk::LineEditDefinitionReference::SelectAll",
                         kTargetGone, [](LineEditDefinition& target) { target.SelectAll(); });
}

std::wstring LineEditDefinitionReference::GetSelectedText() const {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::GetSelectedText", kTargetGone,
        std::wstring(), [](LineEditDefinition& target) { return target.GetSelectedText(); });
}

// The lambda captures the parameter by reference and moves it only when it runs, that is, for a
// live line edit. Otherwise `handler` still owns its object, which is why it is named again as the
// last argument: the macro needs it for the case where the line edit is gone.
bool LineEditDefinitionReference::SetControlHandler(OwnerPtr<ILineEditHandler> handler) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::SetControlHandler", kTargetGone,
        false,
        [&](LineEditDefinition& target) { return target.SetControlHandler(std::move(handler)); },
        handler);
}

// Same hand-over as in SetControlHandler: moved inside the lambda, and named again at the end so
// that the macro can reach a validator that was never moved.
bool LineEditDefinitionReference::SetValidator(OwnerPtr<ValidatorBase> validator) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::SetValidator", kTargetGone, false,
        [&](LineEditDefinition& target) { return target.SetValidator(std::move(validator)); },
        validator);
}

// The pointer is borrowed from the line edit, which owns the validator: the caller must not delete
// it or use it after the line edit is destroyed.
ValidatorBase* LineEditDefinitionReference::GetValidator() {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::GetValidator", kTargetGone,
        nullptr, [](LineEditDefinition& target) { return target.GetValidator(); });
}

bool LineEditDefinitionReference::SetEnabled(bool enabled) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::SetEnabled", kTargetGone, false,
        [enabled](LineEditDefinition& target) { return target.SetEnabled(enabled); });
}

bool LineEditDefinitionReference::SetVisible(bool visible) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::SetVisible", kTargetGone, false,
        [visible](LineEditDefinition& target) { return target.SetVisible(visible); });
}

// The event belongs to the line edit and goes with it, so check for null before using the result
// and do not hold it longer than the line edit lives.
ILineEditEvent* LineEditDefinitionReference::GetEvent() const {
    return VELK_FORWARD_OR_WARN(m_pControlDefinition, "velk::LineEditDefinitionReference::GetEvent",
                                kTargetGone, nullptr,
                                [](LineEditDefinition& target) { return target.GetEvent(); });
}

IControlDefinitionChangeEvent* LineEditDefinitionReference::GetControlDefinitionChangeEvent()
    const {
    // ForwardIfLive takes neither a name nor a message: a missing line edit is an ordinary answer
    // here, unlike in GetEvent.
    return ForwardIfLive(m_pControlDefinition, nullptr, [](LineEditDefinition& target) {
        return target.GetControlDefinitionChangeEvent();
    });
}

// Tests whether the line edit lives without causing a warning, and reaches const members that are
// not forwarded here, such as GetDecimals. The pointer does not keep the line edit alive, so ask
// again rather than store it.
const LineEditDefinition* LineEditDefinitionReference::GetLineEditDefinition() const {
    return m_pControlDefinition.Get();
}

// A live line edit without a selection also answers -1, so the result does not tell the two cases
// apart.
int LineEditDefinitionReference::GetSelectionStart() {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::GetSelectionStart", kTargetGone,
        -1, [](LineEditDefinition& target) { return target.GetSelectionStart(); });
}

// Nothing is clamped or checked here; the range rules are the line edit's. SetSelection(2, -1),
// for instance, reaches it with exactly those two numbers.
void LineEditDefinitionReference::SetSelection(int start, int length) {
    VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::SetSelection", kTargetGone,
        [start, length](LineEditDefinition& target) { target.SetSelection(start, length); });
}

// A live line edit answers true even when the flag was already set that way, so false means that
// there was no line edit to set it on.
bool LineEditDefinitionReference::SetIsEditing(bool editing) {
    return VELK_FORWARD_OR_WARN(
        m_pControlDefinition, "velk::LineEditDefinitionReference::SetIsEditing", kTargetGone, false,
        [editing](LineEditDefinition& target) { return target.SetIsEditing(editing); });
}

}  // namespace velk
