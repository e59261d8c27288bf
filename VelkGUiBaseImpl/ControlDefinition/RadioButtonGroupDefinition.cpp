#include "ControlDefinition/RadioButtonGroupDefinition.h"

#include <algorithm>
#include <utility>

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "Event/RadioButtonGroupEvent.h"
#include "Event/RadioButtonGroupEventArgs.h"
#include "Event/RadioButtonGroupStateChangeFlag.h"
#include "interface/PublicDirty/FindByIdPredicate.h"
#include "interface/WeakPtr.h"

namespace velk {

// The state holder comes first, so the kind-4 handlers meet the group's identifier; the group
// event does not exist yet when the change event announces the creation.
RadioButtonGroupDefinition::RadioButtonGroupDefinition(const std::wstring& id,
                                                       const std::wstring& caption)
    : m_isControlHandlerBlocked(false) {
    // The caption serves as the tooltip too.
    m_opControlDefinition =
        OwnerPtr<ControlDefinition>(new ControlDefinition(id, caption, caption));
    m_opChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
        new ControlDefinitionChangeEvent(L"ControlDefinitionChangeEvent", this));
    m_opRadioButtonGroupEvent =
        OwnerPtr<IRadioButtonGroupEvent>(new RadioButtonGroupEvent(L"RadioButtonGroupEvent", this));
}

// In reverse order of declaration, the change event last: its kind-5 handlers find every other
// member emptied, yet none destroyed, and the getters answer neutral values.
RadioButtonGroupDefinition::~RadioButtonGroupDefinition() {
    const definition_support::Teardown teardown(*this);
    definition_support::DestroyGroupControlHandler(m_radioButtonDefinitions, m_opControlHandler);
    m_currentRadioButton.clear();
    definition_support::DestroyFirstToLast(m_radioButtonDefinitions);
    m_opControlDefinition = nullptr;
    m_opRadioButtonGroupEvent = nullptr;
    m_opChangeEvent = nullptr;
}

// The check matters during destruction: the kind-5 handlers can still call this getter after the
// state holder has been released. The same goes for the caption and the tooltip.
std::wstring RadioButtonGroupDefinition::GetId() const {
    return m_opControlDefinition ? m_opControlDefinition->GetId() : std::wstring();
}

std::wstring RadioButtonGroupDefinition::GetCaption() const {
    return m_opControlDefinition ? m_opControlDefinition->GetCaption() : std::wstring();
}

std::wstring RadioButtonGroupDefinition::GetTooltip() const {
    return m_opControlDefinition ? m_opControlDefinition->GetTooltip() : std::wstring();
}

// The group counts as visible when at least one button does, so an empty group is hidden. The
// group's own state holder has no say in it.
bool RadioButtonGroupDefinition::IsVisible() const {
    const WeakPtr<const WeakReferenceable> alive(this);
    // By position: a handler's answer may change the buttons or destroy the group.
    for (std::size_t i = 0; i < m_radioButtonDefinitions.size(); ++i) {
        if (m_radioButtonDefinitions[i]->IsVisible()) {
            return true;
        }
        // Must come before the loop condition reads the list again: if the button's handler
        // destroyed the group, that list no longer exists.
        if (alive.Get() == nullptr) {
            return false;
        }
    }
    return false;
}

// Holds even when every button is disabled; enabling is a matter of the single button.
bool RadioButtonGroupDefinition::IsEnabled() const {
    return true;
}

ControlDefinitionType RadioButtonGroupDefinition::GetType() const {
    return CDT_RadioButtonGroup;
}

// Returns the former state so that nested callers can restore it. The flag holds back the Notify
// call in SetCurrentRadioButton; both events still go out.
bool RadioButtonGroupDefinition::BlockControlHandler(bool block) {
    const bool previous = m_isControlHandlerBlocked;
    m_isControlHandlerBlocked = block;
    return previous;
}

bool RadioButtonGroupDefinition::AddRadioButton(const std::wstring& id, const std::wstring& caption,
                                                const std::wstring& tooltip) {
    if (!CheckIdFree(VELK_CALL_SITE("velk::RadioButtonGroupDefinition::AddRadioButton"), id)) {
        return false;
    }
    OwnerPtr<RadioButtonDefinition> opButton(new RadioButtonDefinition(id, caption, tooltip));
    RadioButtonDefinition* pButton = opButton.get();
    const WeakPtr<RadioButtonDefinition> added(pButton);
    m_radioButtonDefinitions.push_back(std::move(opButton));

    ControlDefinitionChangeEventArgs args(CDCT_ChildAdded);
    args.SetDefinition(pButton);
    if (!definition_support::EmitAndSurvive(*this, m_opChangeEvent, args)) {
        return true;
    }
    // Only the group owns its buttons: a live link means the button is still held. One deleted
    // by a handler meanwhile must not become current.
    if (m_currentRadioButton.empty() && added.Get() != nullptr) {
        m_currentRadioButton = added->GetId();
    }
    KeepACurrentRadioButton();
    return true;
}

bool RadioButtonGroupDefinition::InsertRadioButton(const std::wstring& referenceId,
                                                   const std::wstring& id,
                                                   const std::wstring& caption,
                                                   const std::wstring& tooltip) {
    if (!CheckIdFree(VELK_CALL_SITE("velk::RadioButtonGroupDefinition::InsertRadioButton"), id)) {
        return false;
    }
    const std::size_t position = Find(referenceId);
    if (position == m_radioButtonDefinitions.size()) {
        VELK_DEBUG_WARN("velk::RadioButtonGroupDefinition::InsertRadioButton",
                        L"RadioButtonGroup内没有找到插入参考的名字");
        return false;
    }
    OwnerPtr<RadioButtonDefinition> opButton(new RadioButtonDefinition(id, caption, tooltip));
    RadioButtonDefinition* pButton = opButton.get();
    m_radioButtonDefinitions.insert(m_radioButtonDefinitions.begin() + position,
                                    std::move(opButton));

    ControlDefinitionChangeEventArgs args(CDCT_ChildInserted);
    args.SetDefinition(pButton);
    args.SetIndex(static_cast<int>(position));
    if (!definition_support::EmitAndSurvive(*this, m_opChangeEvent, args)) {
        return true;
    }
    // Inserted while an add still announces its new button, before that one became current.
    KeepACurrentRadioButton();
    return true;
}

bool RadioButtonGroupDefinition::DeleteRadioButton(const std::wstring& id) {
    const std::size_t position = Find(id);
    if (position == m_radioButtonDefinitions.size()) {
        VELK_DEBUG_WARN("velk::RadioButtonGroupDefinition::DeleteRadioButton",
                        L"RadioButtonGroup内没找到要删除的名字");
        return false;
    }
    OwnerPtr<RadioButtonDefinition> opRemoved = std::move(m_radioButtonDefinitions[position]);
    m_radioButtonDefinitions.erase(m_radioButtonDefinitions.begin() + position);
    opRemoved = nullptr;
    KeepACurrentRadioButton();

    ControlDefinitionChangeEventArgs args(CDCT_ChildDeleted);
    args.SetIndex(static_cast<int>(position));
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

// The selection is cleared before the emission, so handlers do not meet a name without a button.
// The event goes out even if the group was already empty.
void RadioButtonGroupDefinition::DeleteAllRadioButtons() {
    definition_support::DestroyFirstToLast(m_radioButtonDefinitions);
    m_currentRadioButton.clear();

    ControlDefinitionChangeEventArgs args(CDCT_AllChildrenDeleted);
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
}

// The pointers are borrowed, in list order, and end with their buttons; do not keep them across a
// deletion.
std::vector<const IRadioButtonDefinition*> RadioButtonGroupDefinition::GetAllRadioButtons() const {
    std::vector<const IRadioButtonDefinition*> buttons;
    buttons.reserve(m_radioButtonDefinitions.size());
    for (const auto& opButton : m_radioButtonDefinitions) {
        buttons.push_back(opButton.get());
    }
    return buttons;
}

// The stored name is checked against the list, so an empty group ends in the warning and an empty
// string.
std::wstring RadioButtonGroupDefinition::GetCurrentRadioButton() const {
    const std::size_t position = Find(m_currentRadioButton);
    if (position == m_radioButtonDefinitions.size()) {
        VELK_DEBUG_WARN("velk::RadioButtonGroupDefinition::GetCurrentRadioButton",
                        L"RadioButtonGroup内没有要找的名字");
        return std::wstring();
    }
    return m_radioButtonDefinitions[position]->GetId();
}

bool RadioButtonGroupDefinition::SetCurrentRadioButton(const std::wstring& id) {
    if (Find(id) == m_radioButtonDefinitions.size()) {
        VELK_DEBUG_WARN("velk::RadioButtonGroupDefinition::SetCurrentRadioButton",
                        L"RadioButtonGroup内没有要找的名字");
        return false;
    }
    // Choosing the current button again succeeds silently, which also ends the recursion when a
    // handler selects the same button.
    if (id == m_currentRadioButton) {
        return true;
    }
    // A copy: the caller's string may change while the handlers run.
    const std::wstring current = id;
    m_currentRadioButton = current;
    // The selection is already stored, so a group destroyed by a handler still yields true; the
    // later steps are skipped.
    if (!EmitStateChange()) {
        return true;
    }

    RadioButtonGroupEventArgs args(RBGET_CurrentRadioButtonChanged, current);
    args.SetChangeByUserFlag(RadioButtonGroupStateChangeFlag::IsChangeByUser());
    // The cast holds because the constructor stores a RadioButtonGroupEvent in this member; change
    // both together.
    auto* pEvent = static_cast<RadioButtonGroupEvent*>(m_opRadioButtonGroupEvent.get());
    if (!definition_support::EmitAndSurvive(*this, pEvent, args)) {
        return true;
    }
    if (m_opControlHandler && !m_isControlHandlerBlocked) {
        m_opControlHandler->Notify(&args);
    }
    return true;
}

bool RadioButtonGroupDefinition::SetControlHandler(OwnerPtr<IRadioButtonGroupHandler> handler) {
    if (!handler) {
        VELK_DEBUG_WARN("velk::RadioButtonGroupDefinition::SetControlHandler",
                        L"pControlHandler为空");
        return false;
    }
    // The callback lets the shared helper emit this group's state change and learn whether the
    // group outlived it.
    return definition_support::InstallGroupControlHandler(*this, m_radioButtonDefinitions,
                                                          m_opControlHandler, std::move(handler),
                                                          [this] { return EmitStateChange(); });
}

bool RadioButtonGroupDefinition::SetEnabled(const std::wstring& id, bool enabled) {
    return ChangeButtonFlag(VELK_CALL_SITE("velk::RadioButtonGroupDefinition::SetEnabled"), id,
                            enabled, &RadioButtonDefinition::IsEnabled,
                            &RadioButtonDefinition::SetEnabled);
}

bool RadioButtonGroupDefinition::SetVisible(const std::wstring& id, bool visible) {
    return ChangeButtonFlag(VELK_CALL_SITE("velk::RadioButtonGroupDefinition::SetVisible"), id,
                            visible, &RadioButtonDefinition::IsVisible,
                            &RadioButtonDefinition::SetVisible);
}

IRadioButtonGroupEvent* RadioButtonGroupDefinition::GetEvent() const {
    return m_opRadioButtonGroupEvent.get();
}

IControlDefinitionChangeEvent* RadioButtonGroupDefinition::GetControlDefinitionChangeEvent() const {
    return m_opChangeEvent.get();
}

// Gives the list's size when nothing matches, so callers must compare with the size before
// indexing.
std::size_t RadioButtonGroupDefinition::Find(const std::wstring& id) const {
    const auto it = std::find_if(m_radioButtonDefinitions.begin(), m_radioButtonDefinitions.end(),
                                 FindPtrBIdPredicate<OwnerPtr<RadioButtonDefinition>>(id));
    return static_cast<std::size_t>(it - m_radioButtonDefinitions.begin());
}

// Takes the call site from the public method, so the warning names that method and not this
// helper.
bool RadioButtonGroupDefinition::CheckIdFree(const CallSite& site, const std::wstring& id) const {
    if (Find(id) != m_radioButtonDefinitions.size()) {
        ReportDebugWarn(site, L"RadioButtonGroup内RadioButton名字必须唯一");
        return false;
    }
    return true;
}

void RadioButtonGroupDefinition::KeepACurrentRadioButton() {
    if (Find(m_currentRadioButton) != m_radioButtonDefinitions.size()) {
        return;
    }
    m_currentRadioButton = m_radioButtonDefinitions.empty()
                               ? std::wstring()
                               : m_radioButtonDefinitions.front()->GetId();
}

// The event carries the identifier of the current button, whichever button's flag was changed.
bool RadioButtonGroupDefinition::EmitStateChange() {
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    args.SetControlId(m_currentRadioButton);
    return definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
}

// Shared by SetEnabled and SetVisible, which pass the matching getter and setter. The comparison
// uses what the button answers, its handler included, not the stored flag. False covers an unknown
// identifier, a button or group lost during the query, a value already in force and a refused
// store; none of these emits.
template <class Answer, class Store>
bool RadioButtonGroupDefinition::ChangeButtonFlag(const CallSite& site, const std::wstring& id,
                                                  bool value, Answer answer, Store store) {
    const std::size_t position = Find(id);
    if (position == m_radioButtonDefinitions.size()) {
        ReportDebugWarn(site, L"m_radioButtonDefinitions内没有要找的名字");
        return false;
    }
    const WeakPtr<const WeakReferenceable> alive(this);
    const WeakPtr<RadioButtonDefinition> button(m_radioButtonDefinitions[position].get());
    const bool current = (button.Get()->*answer)();
    // The handler's answer may have deleted the button or destroyed the group: nothing changed.
    if (alive.Get() == nullptr || button.Get() == nullptr) {
        return false;
    }
    if (current == value) {
        return false;
    }
    if (!(button.Get()->*store)(value)) {
        return false;
    }
    EmitStateChange();
    return true;
}

}  // namespace velk
