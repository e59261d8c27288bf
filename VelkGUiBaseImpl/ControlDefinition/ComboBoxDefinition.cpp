#include "ControlDefinition/ComboBoxDefinition.h"

#include <utility>

#include "DebugWarn.h"
#include "interface/WeakPtr.h"

namespace velk {

ComboBoxDefinition::ComboBoxDefinition(const std::wstring& id, const std::wstring& caption)
    : m_controlDefinition(new ControlDefinition(id, caption, caption)),
      m_currentIndex(0),
      m_pComboBoxEvent(new ComboBoxEvent(L"ComboBoxEvent", this)),
      m_isControlHandlerBlocked(false),
      m_pComboBoxDefineChangeEvent(
          new ControlDefinitionChangeEvent(L"ComboBoxDefineChangeEvent", this)) {}

// The members go in reverse order: the change event announces the destruction first.
ComboBoxDefinition::~ComboBoxDefinition() = default;

std::wstring ComboBoxDefinition::GetId() const {
    return m_controlDefinition->GetId();
}

std::wstring ComboBoxDefinition::GetCaption() const {
    return m_controlDefinition->GetCaption();
}

std::wstring ComboBoxDefinition::GetTooltip() const {
    return m_controlDefinition->GetTooltip();
}

bool ComboBoxDefinition::IsVisible() const {
    if (m_pControlHandler) {
        return m_pControlHandler->IsVisible();
    }
    return m_controlDefinition->IsVisible();
}

bool ComboBoxDefinition::IsEnabled() const {
    if (m_pControlHandler) {
        return m_pControlHandler->IsEnabled();
    }
    return m_controlDefinition->IsEnabled();
}

ControlDefinitionType ComboBoxDefinition::GetType() const {
    return CDT_ComboBox;
}

bool ComboBoxDefinition::BlockControlHandler(bool block) {
    const bool previous = m_isControlHandlerBlocked;
    m_isControlHandlerBlocked = block;
    return previous;
}

bool ComboBoxDefinition::AddItem(const std::wstring& text) {
    return AddItem(text, Any());
}

bool ComboBoxDefinition::AddItem(const std::wstring& text, Any data) {
    if (m_itemTexts.size() != m_itemData.size()) {
        VELK_DEBUG_WARN("velk::ComboBoxDefinition::AddItem", L"数据有误");
        return false;
    }
    m_itemTexts.push_back(text);
    try {
        m_itemData.push_back(data);
    } catch (...) {
        m_itemTexts.pop_back();  // text and data are stored together or not at all
        throw;
    }

    ControlDefinitionChangeEventArgs args(CDCT_ChildAdded);
    args.SetItemText(text);
    EmitChange(args);
    return true;
}

std::vector<std::wstring> ComboBoxDefinition::GetAllItems() const {
    return m_itemTexts;
}

bool ComboBoxDefinition::DeleteItem(int index) {
    if (!CheckItemIndex("velk::ComboBoxDefinition::DeleteItem", index)) {
        return false;
    }
    // The data first: only moving data values can fail, and then the texts are still intact.
    m_itemData.erase(m_itemData.begin() + index);
    m_itemTexts.erase(m_itemTexts.begin() + index);

    ControlDefinitionChangeEventArgs args(CDCT_ChildDeleted);
    args.SetIndex(index);
    EmitChange(args);
    return true;
}

bool ComboBoxDefinition::DeleteAllItems() {
    m_itemTexts.clear();
    m_itemData.clear();
    m_currentIndex = -1;

    ControlDefinitionChangeEventArgs args(CDCT_AllChildrenDeleted);
    EmitChange(args);
    return true;
}

bool ComboBoxDefinition::InsertItem(int index, const std::wstring& text) {
    return InsertItem(index, text, Any());
}

bool ComboBoxDefinition::InsertItem(int index, const std::wstring& text, Any data) {
    if (!CheckItemIndex("velk::ComboBoxDefinition::InsertItem", index)) {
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
    EmitChange(args);
    return true;
}

bool ComboBoxDefinition::SetCurrentIndex(int index) {
    // A negative index is accepted: it means that no item is current.
    if (index >= 0 && static_cast<std::size_t>(index) >= m_itemTexts.size()) {
        VELK_DEBUG_WARN("velk::ComboBoxDefinition::SetCurrentIndex", L"索引有误");
        return false;
    }
    if (index == m_currentIndex) {
        return true;
    }
    m_currentIndex = index;

    ControlDefinitionChangeEventArgs changeArgs(CDCT_StateChanged);
    changeArgs.SetControlId(GetId());
    if (!EmitChange(changeArgs)) {
        return true;
    }

    // Read after the change handlers ran: they may have changed the items or the index.
    ComboBoxEventArgs args(CBET_CurrentIndexChanged, GetId(), GetCurrentText(), GetCurrentIndex(),
                           GetCurrentData());
    if (m_pComboBoxEvent) {
        const WeakPtr<ComboBoxDefinition> self(this);
        m_pComboBoxEvent->Emit(&args);
        if (self.Get() == nullptr) {
            return true;
        }
    }
    if (m_pControlHandler && !m_isControlHandlerBlocked) {
        m_pControlHandler->Notify(&args);
    }
    return true;
}

int ComboBoxDefinition::GetCurrentIndex() const {
    return m_currentIndex;
}

std::wstring ComboBoxDefinition::GetCurrentText() const {
    std::size_t position = 0;
    if (!FindCurrentPosition("velk::ComboBoxDefinition::GetCurrentText", position)) {
        return std::wstring();
    }
    return m_itemTexts[position];
}

Any ComboBoxDefinition::GetCurrentData() const {
    std::size_t position = 0;
    if (!FindCurrentPosition("velk::ComboBoxDefinition::GetCurrentData", position)) {
        return Any();
    }
    return m_itemData[position];
}

bool ComboBoxDefinition::SetControlHandler(OwnerPtr<IComboBoxHandler> handler) {
    if (!handler) {
        VELK_DEBUG_WARN("velk::ComboBoxDefinition::SetControlHandler", L"pControlHandler为空");
        return false;
    }
    const bool wasVisible = IsVisible();
    const bool wasEnabled = IsEnabled();
    m_pControlHandler = std::move(handler);

    // At most one announcement: the enabled answer is not asked once visibility differs.
    bool changed = m_pControlHandler->IsVisible() != wasVisible;
    if (!changed) {
        changed = m_pControlHandler->IsEnabled() != wasEnabled;
    }
    if (changed) {
        ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
        EmitChange(args);
    }
    return true;
}

bool ComboBoxDefinition::SetEnabled(bool enabled) {
    if (!m_controlDefinition->SetEnabled(enabled)) {
        return false;
    }
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    EmitChange(args);
    return true;
}

bool ComboBoxDefinition::SetVisible(bool visible) {
    if (!m_controlDefinition->SetVisible(visible)) {
        return false;
    }
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    EmitChange(args);
    return true;
}

IComboBoxEvent* ComboBoxDefinition::GetEvent() const {
    return m_pComboBoxEvent.get();
}

IControlDefinitionChangeEvent* ComboBoxDefinition::GetControlDefinitionChangeEvent() const {
    return m_pComboBoxDefineChangeEvent.get();
}

bool ComboBoxDefinition::EmitChange(ControlDefinitionChangeEventArgs& args) {
    // Empty while the change event is being built or destroyed.
    if (!m_pComboBoxDefineChangeEvent) {
        return true;
    }
    const WeakPtr<ComboBoxDefinition> self(this);
    m_pComboBoxDefineChangeEvent->Emit(&args);
    return self.Get() != nullptr;
}

bool ComboBoxDefinition::CheckItemIndex(const char* function, int index) const {
    if (m_itemTexts.size() != m_itemData.size()) {
        VELK_DEBUG_WARN(function, L"数据有误");
        return false;
    }
    if (index >= 0 && static_cast<std::size_t>(index) >= m_itemTexts.size()) {
        VELK_DEBUG_WARN(function, L"索引有误");  // the count itself is refused too
        return false;
    }
    return index >= 0;  // a negative index is refused without a word
}

bool ComboBoxDefinition::FindCurrentPosition(const char* function, std::size_t& position) const {
    if (m_itemTexts.size() != m_itemData.size()) {
        VELK_DEBUG_WARN(function, L"数据有误");
        return false;
    }
    if (m_currentIndex >= 0 && static_cast<std::size_t>(m_currentIndex) >= m_itemTexts.size()) {
        VELK_DEBUG_WARN(function, L"数据有误");
        return false;
    }
    if (m_currentIndex < 0) {
        return false;
    }
    position = static_cast<std::size_t>(m_currentIndex);
    return true;
}

}  // namespace velk
