/*
 * Passes calls on to a combo box that may disappear at any time. Nearly every method hands the
 * forwarding macro the weak pointer, its own name for the warning, a fallback result and a lambda
 * that makes the real call on the live target. Nothing is cached here, so two calls in a row can
 * meet a live combo box first and a missing one next. The item and index rules stay in
 * ComboBoxDefinition; GetType and GetControlDefinitionChangeEvent are the two that leave the
 * common pattern.
 */
#include "ControlDefinition/ComboBoxDefinitionReference.h"

#include <utility>

#include "ControlDefinition/ComboBoxDefinition.h"
#include "ControlDefinition/DefinitionReferenceForwarding.h"

namespace velk {

namespace {

// Shared by all warnings in this file, which therefore differ only in the method name.
const wchar_t* const kTargetGone = L"m_pComboBoxDefinition为空";

}  // namespace

// Takes no ownership: the combo box must be kept alive elsewhere.
ComboBoxDefinitionReference::ComboBoxDefinitionReference(ComboBoxDefinition* pComboBoxDefinition)
    : m_pComboBoxDefinition(pComboBoxDefinition) {}

// The copy points at the same combo box, not at a duplicate of it, so edits through either
// reference reach the same items.
ComboBoxDefinitionReference::ComboBoxDefinitionReference(const ComboBoxDefinitionReference& other)
    : IComboBoxDefinition(other), m_pComboBoxDefinition(other.m_pComboBoxDefinition.Get()) {}

ComboBoxDefinitionReference& ComboBoxDefinitionReference::operator=(
    const ComboBoxDefinitionReference& other) {
    IComboBoxDefinition::operator=(other);
    // Only the link is changed; the items and state of both combo boxes involved stay as they are.
    m_pComboBoxDefinition = other.m_pComboBoxDefinition.Get();
    return *this;
}

// Defined here, where ComboBoxDefinition is a complete type; the header only declares its name.
ComboBoxDefinitionReference::~ComboBoxDefinitionReference() = default;

std::wstring ComboBoxDefinitionReference::GetId() const {
    // An empty id is the sign of a missing combo box, so a lookup by this id needs to allow for
    // it.
    return VELK_FORWARD_OR_WARN(m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::GetId",
                                kTargetGone, std::wstring(),
                                [](ComboBoxDefinition& target) { return target.GetId(); });
}

std::wstring ComboBoxDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::GetCaption", kTargetGone,
        std::wstring(), [](ComboBoxDefinition& target) { return target.GetCaption(); });
}

std::wstring ComboBoxDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::GetTooltip", kTargetGone,
        std::wstring(), [](ComboBoxDefinition& target) { return target.GetTooltip(); });
}

bool ComboBoxDefinitionReference::IsVisible() const {
    // A missing combo box reads as hidden, and in IsEnabled as disabled.
    return VELK_FORWARD_OR_WARN(m_pComboBoxDefinition,
                                "velk::ComboBoxDefinitionReference::IsVisible", kTargetGone, false,
                                [](ComboBoxDefinition& target) { return target.IsVisible(); });
}

bool ComboBoxDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(m_pComboBoxDefinition,
                                "velk::ComboBoxDefinitionReference::IsEnabled", kTargetGone, false,
                                [](ComboBoxDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the target: the library and the utilities rely on it also once
// the combo box is gone.
ControlDefinitionType ComboBoxDefinitionReference::GetType() const {
    return CDT_ComboBox;
}

bool ComboBoxDefinitionReference::BlockControlHandler(bool block) {
    // The fallback false reads as "was not blocked before", so a caller that restores the answer
    // later passes in false.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::BlockControlHandler",
        kTargetGone, false,
        [block](ComboBoxDefinition& target) { return target.BlockControlHandler(block); });
}

bool ComboBoxDefinitionReference::AddItem(const std::wstring& text) {
    // Capturing the text by reference is enough, as the lambda has finished before this call
    // returns.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::AddItem", kTargetGone, false,
        [&text](ComboBoxDefinition& target) { return target.AddItem(text); });
}

bool ComboBoxDefinitionReference::AddItem(const std::wstring& text, Any data) {
    // The data value appears twice: in the lambda for the real call and as the last macro
    // argument. InsertItem with data and SetControlHandler do the same with their class-type
    // parameters taken by value.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::AddItem", kTargetGone, false,
        [&](ComboBoxDefinition& target) { return target.AddItem(text, data); }, data);
}

std::vector<std::wstring> ComboBoxDefinitionReference::GetAllItems() const {
    // The fallback looks the same as a combo box without items.
    return VELK_FORWARD_OR_WARN(m_pComboBoxDefinition,
                                "velk::ComboBoxDefinitionReference::GetAllItems", kTargetGone,
                                std::vector<std::wstring>(),
                                [](ComboBoxDefinition& target) { return target.GetAllItems(); });
}

bool ComboBoxDefinitionReference::DeleteItem(int index) {
    // False means either that the target refused the index or that there is no target; only the
    // warning separates them.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::DeleteItem", kTargetGone, false,
        [index](ComboBoxDefinition& target) { return target.DeleteItem(index); });
}

bool ComboBoxDefinitionReference::DeleteAllItems() {
    // ComboBoxDefinition answers true in every case here, so false can only mean that the combo
    // box is gone.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::DeleteAllItems", kTargetGone,
        false, [](ComboBoxDefinition& target) { return target.DeleteAllItems(); });
}

bool ComboBoxDefinitionReference::InsertItem(int index, const std::wstring& text) {
    // The index is passed on unchecked; the target refuses values outside 0 to count - 1.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::InsertItem", kTargetGone, false,
        [&](ComboBoxDefinition& target) { return target.InsertItem(index, text); });
}

bool ComboBoxDefinitionReference::InsertItem(int index, const std::wstring& text, Any data) {
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::InsertItem", kTargetGone, false,
        [&](ComboBoxDefinition& target) { return target.InsertItem(index, text, data); }, data);
}

bool ComboBoxDefinitionReference::SetCurrentIndex(int index) {
    // Event handlers may run inside this call and may even end the combo box; the target deals
    // with that itself and still answers true.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::SetCurrentIndex", kTargetGone,
        false, [index](ComboBoxDefinition& target) { return target.SetCurrentIndex(index); });
}

int ComboBoxDefinitionReference::GetCurrentIndex() const {
    // The fallback -1 agrees with the target's own rule that a negative index means no current
    // item, so a test for index < 0 covers both.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::GetCurrentIndex", kTargetGone,
        -1, [](ComboBoxDefinition& target) { return target.GetCurrentIndex(); });
}

std::wstring ComboBoxDefinitionReference::GetCurrentText() const {
    // Empty text has three possible sources: no combo box, no current item, or a current item
    // whose text is empty.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::GetCurrentText", kTargetGone,
        std::wstring(), [](ComboBoxDefinition& target) { return target.GetCurrentText(); });
}

Any ComboBoxDefinitionReference::GetCurrentData() const {
    // The fallback equals the data of an item that was added without any.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::GetCurrentData", kTargetGone,
        Any(), [](ComboBoxDefinition& target) { return target.GetCurrentData(); });
}

bool ComboBoxDefinitionReference::SetControlHandler(OwnerPtr<IComboBoxHandler> handler) {
    // The handler is moved only inside the lambda, so it reaches the combo box only while that
    // lives. Otherwise it is not installed and ends with this call; the caller does not get it
    // back.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::SetControlHandler", kTargetGone,
        false,
        [&](ComboBoxDefinition& target) { return target.SetControlHandler(std::move(handler)); },
        handler);
}

bool ComboBoxDefinitionReference::SetEnabled(bool enabled) {
    // False covers both a missing combo box and a target whose state holder answered false;
    // SetVisible works alike.
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::SetEnabled", kTargetGone, false,
        [enabled](ComboBoxDefinition& target) { return target.SetEnabled(enabled); });
}

bool ComboBoxDefinitionReference::SetVisible(bool visible) {
    return VELK_FORWARD_OR_WARN(
        m_pComboBoxDefinition, "velk::ComboBoxDefinitionReference::SetVisible", kTargetGone, false,
        [visible](ComboBoxDefinition& target) { return target.SetVisible(visible); });
}

IComboBoxEvent* ComboBoxDefinitionReference::GetEvent() const {
    // The event belongs to the combo box and this reference does not prolong its life, so fetch
    // the pointer when needed instead of storing it.
    return VELK_FORWARD_OR_WARN(m_pComboBoxDefinition,
                                "velk::ComboBoxDefinitionReference::GetEvent", kTargetGone, nullptr,
                                [](ComboBoxDefinition& target) { return target.GetEvent(); });
}

IControlDefinitionChangeEvent* ComboBoxDefinitionReference::GetControlDefinitionChangeEvent()
    const {
    // This helper takes no method name and no warning text, which suits callers that merely probe
    // whether the combo box still exists.
    return ForwardIfLive(m_pComboBoxDefinition, nullptr, [](ComboBoxDefinition& target) {
        return target.GetControlDefinitionChangeEvent();
    });
}

}  // namespace velk
