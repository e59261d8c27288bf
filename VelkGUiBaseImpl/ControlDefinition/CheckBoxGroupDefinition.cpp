/*
 * Keeps an ordered list of named check boxes and announces changes to it. An operation on a named
 * box looks the name up, changes the list or the box, then emits a record on the change event; a
 * new check state goes on to the group event and last to the control handler, unless that is
 * blocked. Handlers run inside these calls and may delete boxes or the group itself, so data is
 * changed before the first emit, and no member is touched after an emit that returns false.
 */
#include "ControlDefinition/CheckBoxGroupDefinition.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"
#include "Event/CheckBoxGroupEventArgs.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "VelkGUiBaseInterface/ControlDefinitionChangeByUser.h"
#include "interface/PublicDirty/FindByIdPredicate.h"
#include "interface/WeakPtr.h"

namespace velk {

namespace {

const wchar_t* const kNameTaken = L"CheckBoxGroup内CheckBox名字必须唯一";
const wchar_t* const kReferenceNameMissing = L"CheckBoxGroup内没有找到插入参考的名字";
const wchar_t* const kNameToDeleteMissing = L"CheckBoxGroup内没找到要删除的名字";
const wchar_t* const kNameMissing = L"CheckBoxGroup内没有要找的名字";
const wchar_t* const kHandlerEmpty = L"pControlHandler为空";

}  // namespace

// The state holder comes first, so a handler of the creation record can already ask for the
// identifier and caption. The caption doubles as the tooltip.
CheckBoxGroupDefinition::CheckBoxGroupDefinition(const std::wstring& id,
                                                 const std::wstring& caption)
    : m_opControlDefinition(new ControlDefinition(id, caption, caption)),
      m_isControlHandlerBlocked(false) {
    // Announces kind 4 while the group event does not exist yet.
    m_opChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
        new ControlDefinitionChangeEvent(L"ControlDefinitionChangeEvent", this));
    m_opCheckBoxGroupEvent =
        OwnerPtr<ICheckBoxGroupEvent>(new CheckBoxGroupEvent(L"CheckBoxGroupEvent", this));
}

// The change event is declared first, so it would go last, after the other members had been
// destroyed under its kind-5 handlers. They are emptied here instead, in reverse order of
// declaration, and the change event goes while they still exist, empty.
CheckBoxGroupDefinition::~CheckBoxGroupDefinition() {
    // Declared first so that it is in force for every step below and ends after the last of them.
    const definition_support::Teardown teardown(*this);
    // Boxes and handler are passed together because the boxes hold plain pointers to the handler,
    // which must be dropped before it goes.
    definition_support::DestroyGroupControlHandler(m_opCheckBoxes, m_opControlHandler);
    definition_support::DestroyFirstToLast(m_opCheckBoxes);
    m_opControlDefinition = nullptr;
    m_opCheckBoxGroupEvent = nullptr;
    m_opChangeEvent = nullptr;
}

// The state holder is tested because the destructor empties it before the change event: a handler
// of the destruction record that asks for the identifier, caption or tooltip gets an empty string.
std::wstring CheckBoxGroupDefinition::GetId() const {
    return m_opControlDefinition ? m_opControlDefinition->GetId() : std::wstring();
}

std::wstring CheckBoxGroupDefinition::GetCaption() const {
    return m_opControlDefinition ? m_opControlDefinition->GetCaption() : std::wstring();
}

std::wstring CheckBoxGroupDefinition::GetTooltip() const {
    return m_opControlDefinition ? m_opControlDefinition->GetTooltip() : std::wstring();
}

// The group is visible as soon as one box is, so an empty group is not visible. With boxes hidden,
// shown, hidden, the loop stops at the second and never asks the third.
bool CheckBoxGroupDefinition::IsVisible() const {
    const WeakPtr<const WeakReferenceable> alive(this);
    // By position, re-read after every answer: a handler may change the boxes or end the group.
    for (std::size_t i = 0; i < m_opCheckBoxes.size(); ++i) {
        if (m_opCheckBoxes[i] && m_opCheckBoxes[i]->IsVisible()) {
            return true;
        }
        // Tested before the loop condition reads the list again, since the list is gone if the
        // answer ended the group. A true answer needs no such test, because it returns without
        // touching a member.
        if (alive.Get() == nullptr) {
            return false;
        }
    }
    return false;
}

// The group's own flags play no part: only its boxes are shown or hidden.
bool CheckBoxGroupDefinition::IsEnabled() const {
    return true;
}

ControlDefinitionType CheckBoxGroupDefinition::GetType() const {
    return CDT_CheckBoxGroup;
}

// Returns the former setting so that nested callers can restore it: an outer block gets false, an
// inner one gets true and puts true back, and the group stays blocked until the outer caller
// restores false. Only the Notify call in SetCheckState is held back; both events are still
// emitted.
bool CheckBoxGroupDefinition::BlockControlHandler(bool block) {
    const bool previous = m_isControlHandlerBlocked;
    m_isControlHandlerBlocked = block;
    return previous;
}

bool CheckBoxGroupDefinition::AddCheckBox(const std::wstring& name, const std::wstring& caption,
                                          const std::wstring& tooltip, CheckState state) {
    // Names are the key for every later lookup, so a second box of the same name could not be
    // reached.
    if (FindCheckBox(name) != m_opCheckBoxes.end()) {
        VELK_DEBUG_WARN("velk::CheckBoxGroupDefinition::AddCheckBox", kNameTaken);
        return false;
    }
    OwnerPtr<CheckBoxDefinition> checkBox(new CheckBoxDefinition(name, caption, tooltip, state));
    m_opCheckBoxes.push_back(std::move(checkBox));

    ControlDefinitionChangeEventArgs args(CDCT_ChildAdded);
    // The record holds a plain pointer to the new box, which the list goes on owning.
    args.SetDefinition(m_opCheckBoxes.back().get());
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

// Puts the new box directly before the reference box. With boxes a and c, inserting b at reference
// c gives a, b, c and a record with index 1. The new name is checked first, so a call that is
// wrong in both names warns about the taken one.
bool CheckBoxGroupDefinition::InsertCheckBox(const std::wstring& referenceName,
                                             const std::wstring& name, const std::wstring& caption,
                                             const std::wstring& tooltip, CheckState state) {
    if (FindCheckBox(name) != m_opCheckBoxes.end()) {
        VELK_DEBUG_WARN("velk::CheckBoxGroupDefinition::InsertCheckBox", kNameTaken);
        return false;
    }
    const auto reference = FindCheckBox(referenceName);
    if (reference == m_opCheckBoxes.end()) {
        VELK_DEBUG_WARN("velk::CheckBoxGroupDefinition::InsertCheckBox", kReferenceNameMissing);
        return false;
    }
    // Computed before the insertion, which may move the vector's storage and make the reference
    // iterator invalid.
    const auto index = reference - m_opCheckBoxes.begin();
    OwnerPtr<CheckBoxDefinition> checkBox(new CheckBoxDefinition(name, caption, tooltip, state));
    const auto inserted = m_opCheckBoxes.insert(reference, std::move(checkBox));

    ControlDefinitionChangeEventArgs args(CDCT_ChildInserted);
    args.SetDefinition(inserted->get());
    args.SetIndex(static_cast<int>(index));
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

bool CheckBoxGroupDefinition::DeleteCheckBox(const std::wstring& name) {
    const auto found = FindCheckBox(name);
    if (found == m_opCheckBoxes.end()) {
        VELK_DEBUG_WARN("velk::CheckBoxGroupDefinition::DeleteCheckBox", kNameToDeleteMissing);
        return false;
    }
    // The lookup gives a const iterator, through which the owner pointer cannot be moved out; the
    // index reaches the same element in a changeable form.
    const auto index = found - m_opCheckBoxes.cbegin();
    // Out of the list before it is destroyed: the list never holds a box being destroyed.
    OwnerPtr<CheckBoxDefinition> removed = std::move(m_opCheckBoxes[index]);
    m_opCheckBoxes.erase(m_opCheckBoxes.begin() + index);
    // The box is destroyed before the announcement, so the record carries only its former
    // position: deleting b from a, b, c reports index 1 when the list is already a, c.
    removed = nullptr;

    ControlDefinitionChangeEventArgs args(CDCT_ChildDeleted);
    args.SetIndex(static_cast<int>(index));
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

// The record is emitted even when the list was empty already.
void CheckBoxGroupDefinition::DeleteAllCheckBoxes() {
    definition_support::DestroyFirstToLast(m_opCheckBoxes);
    ControlDefinitionChangeEventArgs args(CDCT_AllChildrenDeleted);
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
}

// Plain pointers in display order. The group still owns the boxes, so a pointer is good only until
// its box is deleted.
std::vector<const ICheckBoxDefinition*> CheckBoxGroupDefinition::GetAllCheckBoxes() const {
    std::vector<const ICheckBoxDefinition*> checkBoxes;
    checkBoxes.reserve(m_opCheckBoxes.size());
    for (const auto& checkBox : m_opCheckBoxes) {
        checkBoxes.push_back(checkBox.get());
    }
    return checkBoxes;
}

// A missing name answers 0, which by itself cannot be told from a real state of 0; `found` makes
// the difference and may be null when the caller does not care.
CheckState CheckBoxGroupDefinition::GetCheckState(const std::wstring& name, bool* found) const {
    const auto checkBox = FindCheckBox(name);
    if (checkBox == m_opCheckBoxes.end()) {
        if (found != nullptr) {
            *found = false;
        }
        VELK_DEBUG_WARN("velk::CheckBoxGroupDefinition::GetCheckState", kNameMissing);
        return CheckState(0);
    }
    if (found != nullptr) {
        *found = true;
    }
    return (*checkBox)->GetCheckState();
}

bool CheckBoxGroupDefinition::SetCheckState(const std::wstring& name, CheckState state) {
    const auto checkBox = FindCheckBox(name);
    if (checkBox == m_opCheckBoxes.end()) {
        VELK_DEBUG_WARN("velk::CheckBoxGroupDefinition::SetCheckState", kNameMissing);
        return false;
    }
    // Setting the present state again counts as success but emits nothing, so a handler that sets
    // the same state once more does not start another round.
    if ((*checkBox)->GetCheckState() == state) {
        return true;
    }
    (*checkBox)->m_checkState = state;
    // Built before the announcement: a change handler may change or destroy whatever `name`
    // refers to.
    CheckBoxGroupEventArgs args(CBGET_CheckStateChanged, name, state);

    // Only this record carries the box's name: the group's other state changes carry nothing.
    ControlDefinitionChangeEventArgs changeArgs(CDCT_StateChanged);
    changeArgs.SetControlId(name);
    // False means that the group did not outlive its handlers. The state had been stored by then,
    // so the answer is still true.
    if (!definition_support::EmitAndSurvive(*this, m_opChangeEvent, changeArgs)) {
        return true;
    }

    // Looked up under the group's identifier, not the box's name.
    args.SetChangeByUserFlag(ControlDefinitionChangeByUser::IsDefinitionChangeByUser(GetId()));
    // The constructor stores a CheckBoxGroupEvent in this member and nothing replaces it with
    // another type, which is what makes the static cast valid.
    auto* pGroupEvent = static_cast<CheckBoxGroupEvent*>(m_opCheckBoxGroupEvent.get());
    if (!definition_support::EmitAndSurvive(*this, pGroupEvent, args)) {
        return true;
    }
    // Handler and block flag are read after both events, so a handler exchanged or blocked by an
    // event handler takes effect in this very call. Notify comes last, and no member is used after
    // it.
    if (m_opControlHandler && !m_isControlHandlerBlocked) {
        m_opControlHandler->Notify(&args);
    }
    return true;
}

// An empty pointer is refused and the present handler stays installed. Otherwise ownership passes
// to the group, and the helper also gets the boxes, whose plain pointers must follow the exchange.
// The callback emits the state change and hands its result back to the helper.
bool CheckBoxGroupDefinition::SetControlHandler(OwnerPtr<ICheckBoxGroupHandler> handler) {
    if (!handler) {
        VELK_DEBUG_WARN("velk::CheckBoxGroupDefinition::SetControlHandler", kHandlerEmpty);
        return false;
    }
    return definition_support::InstallGroupControlHandler(
        *this, m_opCheckBoxes, m_opControlHandler, std::move(handler),
        [this] { return definition_support::EmitStateChanged(*this, m_opChangeEvent); });
}

bool CheckBoxGroupDefinition::SetEnabled(const std::wstring& name, bool enabled) {
    return SetCheckBoxFlag(VELK_CALL_SITE("velk::CheckBoxGroupDefinition::SetEnabled"), name,
                           enabled, &CheckBoxDefinition::IsEnabled,
                           &CheckBoxDefinition::SetEnabled);
}

bool CheckBoxGroupDefinition::SetVisible(const std::wstring& name, bool visible) {
    return SetCheckBoxFlag(VELK_CALL_SITE("velk::CheckBoxGroupDefinition::SetVisible"), name,
                           visible, &CheckBoxDefinition::IsVisible,
                           &CheckBoxDefinition::SetVisible);
}

// The group keeps ownership. The answer is null while handlers of the creation or destruction
// record run.
ICheckBoxGroupEvent* CheckBoxGroupDefinition::GetEvent() const {
    return m_opCheckBoxGroupEvent.get();
}

IControlDefinitionChangeEvent* CheckBoxGroupDefinition::GetControlDefinitionChangeEvent() const {
    return m_opChangeEvent.get();
}

// Searches the list from the front. The iterator is good only until the list is next changed, so
// callers turn it into an index or a pointer before they run anything that may change the list.
CheckBoxGroupDefinition::CheckBoxes::const_iterator CheckBoxGroupDefinition::FindCheckBox(
    const std::wstring& name) const {
    return std::find_if(m_opCheckBoxes.begin(), m_opCheckBoxes.end(),
                        FindPtrBIdPredicate<OwnerPtr<CheckBoxDefinition>>(name));
}

// True only when the flag was really stored; a value the box already answers gives false, unlike
// SetCheckState, which returns true there. The comparison uses the box's answer, which may be the
// handler's and differ from the box's own flag.
bool CheckBoxGroupDefinition::SetCheckBoxFlag(const CallSite& site, const std::wstring& name,
                                              bool value,
                                              bool (CheckBoxDefinition::*answer)() const,
                                              bool (CheckBoxDefinition::*store)(bool)) {
    const auto found = FindCheckBox(name);
    if (found == m_opCheckBoxes.end()) {
        ReportDebugWarn(site, kNameMissing);
        return false;
    }
    // A plain pointer with a weak one beside it replaces the iterator, which would be invalid if
    // the handler changed the list while answering.
    CheckBoxDefinition* pCheckBox = found->get();
    const WeakPtr<const WeakReferenceable> alive(this);
    const WeakPtr<const WeakReferenceable> checkBoxAlive(pCheckBox);
    const bool current = (pCheckBox->*answer)();
    // The answer may have come from the handler, which may have deleted the box or the group:
    // then there is nothing left to change.
    if (alive.Get() == nullptr || checkBoxAlive.Get() == nullptr) {
        return false;
    }
    if (current == value) {
        return false;
    }
    if (!(pCheckBox->*store)(value)) {
        return false;
    }
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

}  // namespace velk
