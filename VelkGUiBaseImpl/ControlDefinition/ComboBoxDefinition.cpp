/*
 * Keeps a drop-down list as two parallel vectors, texts and data values, with an index for the
 * current item. Item operations check the index, change both vectors together and then emit a
 * record on the change event. A new current index is announced in three steps: change event, combo
 * box event, control handler. Handlers may destroy the combo box while they run, so no member is
 * touched after an emit that returns false.
 */
#include "ControlDefinition/ComboBoxDefinition.h"

#include <utility>

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"

namespace velk {

// The change event is built last because its constructor announces the creation: handlers of that
// record meet a combo box whose other members all exist. The caption doubles as the tooltip.
ComboBoxDefinition::ComboBoxDefinition(const std::wstring& id, const std::wstring& caption)
    : m_opControlDefinition(new ControlDefinition(id, caption, caption)),
      m_currentIndex(0),
      m_opComboBoxEvent(new ComboBoxEvent(L"ComboBoxEvent", this)),
      m_isControlHandlerBlocked(false),
      m_opChangeEvent(new ControlDefinitionChangeEvent(L"ComboBoxDefineChangeEvent", this)) {}

// In reverse order of declaration: the change event announces the destruction first, then the
// handler goes. Both go here, where no handler is taken; the members after them call nothing.
ComboBoxDefinition::~ComboBoxDefinition() {
    // Declared before the two resets so that it covers both.
    const definition_support::Teardown teardown(*this);
    m_opChangeEvent = nullptr;
    m_opControlHandler = nullptr;
}

std::wstring ComboBoxDefinition::GetId() const {
    return m_opControlDefinition->GetId();
}

std::wstring ComboBoxDefinition::GetCaption() const {
    return m_opControlDefinition->GetCaption();
}

std::wstring ComboBoxDefinition::GetTooltip() const {
    return m_opControlDefinition->GetTooltip();
}

bool ComboBoxDefinition::IsVisible() const {
    return definition_support::AnswerVisible(m_opControlHandler, m_opControlDefinition);
}

bool ComboBoxDefinition::IsEnabled() const {
    return definition_support::AnswerEnabled(m_opControlHandler, m_opControlDefinition);
}

ControlDefinitionType ComboBoxDefinition::GetType() const {
    return CDT_ComboBox;
}

// Returns the former setting so that the caller can put it back afterwards. The flag holds back
// only the Notify call in SetCurrentIndex; the events are still emitted.
bool ComboBoxDefinition::BlockControlHandler(bool block) {
    const bool previous = m_isControlHandlerBlocked;
    m_isControlHandlerBlocked = block;
    return previous;
}

bool ComboBoxDefinition::AddItem(const std::wstring& text) {
    return AddItem(text, Any());
}

bool ComboBoxDefinition::AddItem(const std::wstring& text, Any data) {
    // Data is found by the position of its text, so appending to lists of unequal length would
    // pair the new text with the wrong value.
    if (m_itemTexts.size() != m_itemData.size()) {
        VELK_DEBUG_WARN("velk::ComboBoxDefinition::AddItem", L"数据有误");
        return false;
    }
    m_itemTexts.push_back(text);
    try {
        // Copying the value may throw when the text is already stored, hence the rollback before
        // the exception goes on.
        m_itemData.push_back(data);
    } catch (...) {
        m_itemTexts.pop_back();  // text and data are stored together or not at all
        throw;
    }

    ControlDefinitionChangeEventArgs args(CDCT_ChildAdded);
    args.SetItemText(text);
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

std::vector<std::wstring> ComboBoxDefinition::GetAllItems() const {
    return m_itemTexts;
}

// Deleting index 1 from a, b, c leaves a, c in both vectors and reports index 1. The record has no
// text, since the item no longer exists when handlers run.
bool ComboBoxDefinition::DeleteItem(int index) {
    if (!CheckItemIndex(VELK_CALL_SITE("velk::ComboBoxDefinition::DeleteItem"), index)) {
        return false;
    }
    // The data first: only moving data values can fail, and then the texts are still intact.
    m_itemData.erase(m_itemData.begin() + index);
    m_itemTexts.erase(m_itemTexts.begin() + index);

    ControlDefinitionChangeEventArgs args(CDCT_ChildDeleted);
    args.SetIndex(index);
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

bool ComboBoxDefinition::DeleteAllItems() {
    m_itemTexts.clear();
    m_itemData.clear();
    // With no item current, GetCurrentText and GetCurrentData give empty results without a
    // warning.
    m_currentIndex = -1;

    ControlDefinitionChangeEventArgs args(CDCT_AllChildrenDeleted);
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

bool ComboBoxDefinition::InsertItem(int index, const std::wstring& text) {
    return InsertItem(index, text, Any());
}

// The new item takes the given position and later ones move back by one. The index must name an
// existing item: with three items 0 to 2 are accepted and 3 is refused, so adding at the end, or
// to an empty list, is left to AddItem.
bool ComboBoxDefinition::InsertItem(int index, const std::wstring& text, Any data) {
    if (!CheckItemIndex(VELK_CALL_SITE("velk::ComboBoxDefinition::InsertItem"), index)) {
        return false;
    }
    m_itemTexts.insert(m_itemTexts.begin() + index, text);
    try {
        m_itemData.insert(m_itemData.begin() + index, data);
    } catch (...) {
        m_itemTexts.erase(m_itemTexts.begin() + index);  // together or not at all
        throw;
    }

    ControlDefinitionChangeEventArgs args(CDCT_ChildInserted);
    args.SetIndex(index);
    args.SetItemText(text);
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

bool ComboBoxDefinition::SetCurrentIndex(int index) {
    // A negative index is accepted: it means that no item is current.
    if (index >= 0 && static_cast<std::size_t>(index) >= m_itemTexts.size()) {
        VELK_DEBUG_WARN("velk::ComboBoxDefinition::SetCurrentIndex", L"索引有误");
        return false;
    }
    // Choosing the current index again succeeds without any event, which also ends the round when
    // a handler sets the same index again.
    if (index == m_currentIndex) {
        return true;
    }
    m_currentIndex = index;

    ControlDefinitionChangeEventArgs changeArgs(CDCT_StateChanged);
    changeArgs.SetControlId(GetId());
    // False means that the combo box is gone; the index had been stored, so the call still counts
    // as done.
    if (!definition_support::EmitAndSurvive(*this, m_opChangeEvent, changeArgs)) {
        return true;
    }

    // Read after the change handlers ran: they may have changed the items or the index.
    ComboBoxEventArgs args(CBET_CurrentIndexChanged, GetId(), GetCurrentText(), GetCurrentIndex(),
                           GetCurrentData());
    // If a change handler answers a change to 1 by setting 2, the inner call announces 2 in full,
    // and this outer call then also reports 2 with the text and data of item 2, not the outdated
    // 1.
    if (!definition_support::EmitAndSurvive(*this, m_opComboBoxEvent, args)) {
        return true;
    }
    // Read after both events, so a handler exchanged or blocked meanwhile is respected. Nothing of
    // the combo box is used after Notify.
    if (m_opControlHandler && !m_isControlHandlerBlocked) {
        m_opControlHandler->Notify(&args);
    }
    return true;
}

int ComboBoxDefinition::GetCurrentIndex() const {
    return m_currentIndex;
}

// An empty result can mean no current item or an item with empty text; GetCurrentIndex tells the
// two apart.
std::wstring ComboBoxDefinition::GetCurrentText() const {
    std::size_t position = 0;
    if (!FindCurrentPosition(VELK_CALL_SITE("velk::ComboBoxDefinition::GetCurrentText"),
                             position)) {
        return std::wstring();
    }
    return m_itemTexts[position];
}

Any ComboBoxDefinition::GetCurrentData() const {
    std::size_t position = 0;
    if (!FindCurrentPosition(VELK_CALL_SITE("velk::ComboBoxDefinition::GetCurrentData"),
                             position)) {
        return Any();
    }
    return m_itemData[position];
}

// Takes ownership of the handler. An empty pointer is refused and leaves the present handler in
// place.
bool ComboBoxDefinition::SetControlHandler(OwnerPtr<IComboBoxHandler> handler) {
    if (!handler) {
        VELK_DEBUG_WARN("velk::ComboBoxDefinition::SetControlHandler", L"pControlHandler为空");
        return false;
    }
    return definition_support::InstallControlHandler<true>(*this, m_opControlHandler,
                                                           std::move(handler), m_opChangeEvent);
}

// When the state holder returns false, nothing is announced and the caller gets false as well.
bool ComboBoxDefinition::SetEnabled(bool enabled) {
    if (!m_opControlDefinition->SetEnabled(enabled)) {
        return false;
    }
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

bool ComboBoxDefinition::SetVisible(bool visible) {
    if (!m_opControlDefinition->SetVisible(visible)) {
        return false;
    }
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

IComboBoxEvent* ComboBoxDefinition::GetEvent() const {
    return m_opComboBoxEvent.get();
}

IControlDefinitionChangeEvent* ComboBoxDefinition::GetControlDefinitionChangeEvent() const {
    return m_opChangeEvent.get();
}

bool ComboBoxDefinition::CheckItemIndex(const CallSite& site, int index) const {
    if (m_itemTexts.size() != m_itemData.size()) {
        ReportDebugWarn(site, L"数据有误");
        return false;
    }
    // The sign is tested before the cast, because -1 as a size_t is a huge number and would be
    // reported as lying past the end.
    if (index >= 0 && static_cast<std::size_t>(index) >= m_itemTexts.size()) {
        ReportDebugWarn(site, L"索引有误");  // the count itself is refused too
        return false;
    }
    return index >= 0;  // a negative index is refused without a word
}

// Writes `position` only when it returns true; callers must not use it otherwise. The call site is
// the getter's own, so a warning names the getter.
bool ComboBoxDefinition::FindCurrentPosition(const CallSite& site, std::size_t& position) const {
    if (m_itemTexts.size() != m_itemData.size()) {
        ReportDebugWarn(site, L"数据有误");
        return false;
    }
    if (m_currentIndex >= 0 && static_cast<std::size_t>(m_currentIndex) >= m_itemTexts.size()) {
        ReportDebugWarn(site, L"数据有误");
        return false;
    }
    // Having no current item is a normal state, so it gives false without a warning.
    if (m_currentIndex < 0) {
        return false;
    }
    position = static_cast<std::size_t>(m_currentIndex);
    return true;
}

}  // namespace velk
