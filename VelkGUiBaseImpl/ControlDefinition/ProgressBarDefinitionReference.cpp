/*
 * Passes each progress-bar call on to a real bar that another owner may destroy between two calls.
 * A forwarding method gives the macro the weak pointer, its own name for the warning, a fallback
 * value and a small function to run on the live bar. The fallbacks are an empty string, zero and
 * false, so a caller cannot tell a lost bar from one that really gives that answer. The only state
 * here is the pointer, so copies of a reference act on the same bar.
 */
#include "ControlDefinition/ProgressBarDefinitionReference.h"

#include <utility>

#include "ControlDefinition/DefinitionReferenceForwarding.h"
#include "ControlDefinition/ProgressBarDefinition.h"

namespace velk {

namespace {

// One text for the warnings of all forwarding methods; the method name passed beside it tells them
// apart.
const wchar_t* const kTargetGone = L"m_wpProgressBarDefinition为空";

}  // namespace

ProgressBarDefinitionReference::ProgressBarDefinitionReference(
    ProgressBarDefinition* pProgressBarDefinition)
    : m_wpProgressBarDefinition(pProgressBarDefinition) {}

// The copy gets its own link to the bar the source points at now; the bar itself is not
// duplicated. If that bar is already gone, the copy starts orphaned too.
ProgressBarDefinitionReference::ProgressBarDefinitionReference(
    const ProgressBarDefinitionReference& other)
    : IProgressBarDefinition(other),
      m_wpProgressBarDefinition(other.m_wpProgressBarDefinition.Get()) {}

// Only the link changes: the bar referred to before is neither altered nor destroyed.
ProgressBarDefinitionReference& ProgressBarDefinitionReference::operator=(
    const ProgressBarDefinitionReference& other) {
    IProgressBarDefinition::operator=(other);
    m_wpProgressBarDefinition = other.m_wpProgressBarDefinition.Get();
    return *this;
}

ProgressBarDefinitionReference::~ProgressBarDefinitionReference() = default;

std::wstring ProgressBarDefinitionReference::GetId() const {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::GetId", kTargetGone,
        std::wstring(), [](ProgressBarDefinition& target) { return target.GetId(); });
}

std::wstring ProgressBarDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::GetCaption", kTargetGone,
        std::wstring(), [](ProgressBarDefinition& target) { return target.GetCaption(); });
}

std::wstring ProgressBarDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::GetTooltip", kTargetGone,
        std::wstring(), [](ProgressBarDefinition& target) { return target.GetTooltip(); });
}

// An orphaned reference reads as hidden. While the bar lives, its control handler may decide the
// answer.
bool ProgressBarDefinitionReference::IsVisible() const {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::IsVisible", kTargetGone,
        false, [](ProgressBarDefinition& target) { return target.IsVisible(); });
}

bool ProgressBarDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::IsEnabled", kTargetGone,
        false, [](ProgressBarDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the target: the library and the utilities rely on it also once
// the progress bar is gone.
ControlDefinitionType ProgressBarDefinitionReference::GetType() const {
    return CDT_ProgressBar;
}

// The answer is false either way: a live bar ignores the request and returns false, just like the
// fallback.
bool ProgressBarDefinitionReference::BlockControlHandler(bool block) {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::BlockControlHandler",
        kTargetGone, false,
        [block](ProgressBarDefinition& target) { return target.BlockControlHandler(block); });
}

// Zero is also the value a new bar starts with, so it does not prove that the bar is gone.
int ProgressBarDefinitionReference::GetValue() {
    return VELK_FORWARD_OR_WARN(m_wpProgressBarDefinition,
                                "velk::ProgressBarDefinitionReference::GetValue", kTargetGone, 0,
                                [](ProgressBarDefinition& target) { return target.GetValue(); });
}

// A live bar answers true even when it already had the value and emitted nothing; false therefore
// means there was no bar.
bool ProgressBarDefinitionReference::SetValue(int value) {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::SetValue", kTargetGone,
        false, [value](ProgressBarDefinition& target) { return target.SetValue(value); });
}

bool ProgressBarDefinitionReference::GetTextVisible() {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::GetTextVisible",
        kTargetGone, false, [](ProgressBarDefinition& target) { return target.GetTextVisible(); });
}

bool ProgressBarDefinitionReference::SetTextVisible(bool visible) {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::SetTextVisible",
        kTargetGone, false,
        [visible](ProgressBarDefinition& target) { return target.SetTextVisible(visible); });
}

int ProgressBarDefinitionReference::GetWidth() {
    return VELK_FORWARD_OR_WARN(m_wpProgressBarDefinition,
                                "velk::ProgressBarDefinitionReference::GetWidth", kTargetGone, 0,
                                [](ProgressBarDefinition& target) { return target.GetWidth(); });
}

bool ProgressBarDefinitionReference::SetWidth(int width) {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::SetWidth", kTargetGone,
        false, [width](ProgressBarDefinition& target) { return target.SetWidth(width); });
}

// The lambda captures by reference and moves the handler only when it runs, that is, when a live
// bar can take it. The handler is named again as the last argument because without a bar the
// lambda never touches it.
bool ProgressBarDefinitionReference::SetControlHandler(OwnerPtr<IProgressBarHandler> handler) {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::SetControlHandler",
        kTargetGone, false,
        [&](ProgressBarDefinition& target) { return target.SetControlHandler(std::move(handler)); },
        handler);
}

// False has two causes here: the bar is gone, or its state holder refused the flag. In neither
// case is a change emitted.
bool ProgressBarDefinitionReference::SetVisible(bool visible) {
    return VELK_FORWARD_OR_WARN(
        m_wpProgressBarDefinition, "velk::ProgressBarDefinitionReference::SetVisible", kTargetGone,
        false, [visible](ProgressBarDefinition& target) { return target.SetVisible(visible); });
}

// Uses the plain helper instead of the warning macro. The event belongs to the bar, so the pointer
// must not be kept beyond the bar's life.
IControlDefinitionChangeEvent* ProgressBarDefinitionReference::GetControlDefinitionChangeEvent()
    const {
    return ForwardIfLive(m_wpProgressBarDefinition, nullptr, [](ProgressBarDefinition& target) {
        return target.GetControlDefinitionChangeEvent();
    });
}

}  // namespace velk
