/*
 * Passes label calls on through a weak pointer. Most methods hand the forwarding macro the
 * pointer, their own name for the warning, a neutral result and a lambda to run on the live label.
 * GetType and GetControlDefinitionChangeEvent stay outside that path and never warn.
 */
#include "ControlDefinition/LabelDefinitionReference.h"

#include <utility>

#include "ControlDefinition/DefinitionReferenceForwarding.h"
#include "ControlDefinition/LabelDefinition.h"

namespace velk {

namespace {

const wchar_t* const kTargetGone = L"m_wpLabelDefinition为空";

}  // namespace

LabelDefinitionReference::LabelDefinitionReference(LabelDefinition* pLabelDefinition)
    : m_wpLabelDefinition(pLabelDefinition) {}

// The weak pointer is rebuilt from the label the other one still reaches, so copying an orphaned
// reference gives another orphan. The base is named because a hand-written copy constructor would
// otherwise default-construct it.
LabelDefinitionReference::LabelDefinitionReference(const LabelDefinitionReference& other)
    : ILabelDefinition(other), m_wpLabelDefinition(other.m_wpLabelDefinition.Get()) {}

// Retargets this reference only; neither label is changed. Assigning from an orphaned reference
// orphans this one too.
LabelDefinitionReference& LabelDefinitionReference::operator=(
    const LabelDefinitionReference& other) {
    ILabelDefinition::operator=(other);
    m_wpLabelDefinition = other.m_wpLabelDefinition.Get();
    return *this;
}

LabelDefinitionReference::~LabelDefinitionReference() = default;

std::wstring LabelDefinitionReference::GetId() const {
    return VELK_FORWARD_OR_WARN(m_wpLabelDefinition, "velk::LabelDefinitionReference::GetId",
                                kTargetGone, std::wstring(),
                                [](LabelDefinition& target) { return target.GetId(); });
}

// An empty string does not prove the label is gone, as a live label may have an empty caption.
std::wstring LabelDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(m_wpLabelDefinition, "velk::LabelDefinitionReference::GetCaption",
                                kTargetGone, std::wstring(),
                                [](LabelDefinition& target) { return target.GetCaption(); });
}

std::wstring LabelDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(m_wpLabelDefinition, "velk::LabelDefinitionReference::GetTooltip",
                                kTargetGone, std::wstring(),
                                [](LabelDefinition& target) { return target.GetTooltip(); });
}

bool LabelDefinitionReference::IsVisible() const {
    return VELK_FORWARD_OR_WARN(m_wpLabelDefinition, "velk::LabelDefinitionReference::IsVisible",
                                kTargetGone, false,
                                [](LabelDefinition& target) { return target.IsVisible(); });
}

bool LabelDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(m_wpLabelDefinition, "velk::LabelDefinitionReference::IsEnabled",
                                kTargetGone, false,
                                [](LabelDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the target: the library and the utilities rely on it also once
// the label is gone.
ControlDefinitionType LabelDefinitionReference::GetType() const {
    return CDT_Label;
}

// False either way, since a live label also answers false; only the warning tells the two cases
// apart.
bool LabelDefinitionReference::BlockControlHandler(bool block) {
    return VELK_FORWARD_OR_WARN(
        m_wpLabelDefinition, "velk::LabelDefinitionReference::BlockControlHandler", kTargetGone,
        false, [block](LabelDefinition& target) { return target.BlockControlHandler(block); });
}

// True does not mean that a change was announced: setting "Ready" on a label that already reads
// "Ready" succeeds without an event.
bool LabelDefinitionReference::SetCaption(const std::wstring& caption) {
    return VELK_FORWARD_OR_WARN(
        m_wpLabelDefinition, "velk::LabelDefinitionReference::SetCaption", kTargetGone, false,
        [&caption](LabelDefinition& target) { return target.SetCaption(caption); });
}

bool LabelDefinitionReference::SetControlHandler(OwnerPtr<ILabelHandler> handler) {
    // The move sits inside the lambda, so ownership passes on only if the label lives. Otherwise
    // the handler is still held here, and the extra last argument lets the macro release it.
    return VELK_FORWARD_OR_WARN(
        m_wpLabelDefinition, "velk::LabelDefinitionReference::SetControlHandler", kTargetGone,
        false,
        [&](LabelDefinition& target) { return target.SetControlHandler(std::move(handler)); },
        handler);
}

// False means either that the label is gone or that its state holder refused the change.
bool LabelDefinitionReference::SetVisible(bool visible) {
    return VELK_FORWARD_OR_WARN(
        m_wpLabelDefinition, "velk::LabelDefinitionReference::SetVisible", kTargetGone, false,
        [visible](LabelDefinition& target) { return target.SetVisible(visible); });
}

// Check the result even while the label lives, as it has no event to give during that event's
// creation or destruction. The label owns the event, so the pointer must not be kept beyond the
// label's life.
IControlDefinitionChangeEvent* LabelDefinitionReference::GetControlDefinitionChangeEvent() const {
    return ForwardIfLive(m_wpLabelDefinition, nullptr, [](LabelDefinition& target) {
        return target.GetControlDefinitionChangeEvent();
    });
}

}  // namespace velk
