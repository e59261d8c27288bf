// A drop-down selection control: items of a display text and a data value each, and a current
// index. It owns its state holder, combo box event, control handler and change event; the change
// event is the last member, so it announces the destruction while everything else still exists.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "CallSite.h"
#include "ControlDefinition/ControlDefinition.h"
#include "Event/ComboBoxEvent.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "interface/Any.h"
#include "interface/IComboBoxDefinition.h"
#include "interface/IComboBoxHandler.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/OwnerPtr.h"

namespace velk {

class ComboBoxDefinition : public IComboBoxDefinition {
public:
    ComboBoxDefinition(const std::wstring& id, const std::wstring& caption);
    ComboBoxDefinition(const ComboBoxDefinition&) = delete;
    ComboBoxDefinition& operator=(const ComboBoxDefinition&) = delete;
    ~ComboBoxDefinition() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    bool AddItem(const std::wstring& text) override;
    bool AddItem(const std::wstring& text, Any data) override;
    std::vector<std::wstring> GetAllItems() const override;
    bool DeleteItem(int index) override;
    bool DeleteAllItems() override;
    bool InsertItem(int index, const std::wstring& text) override;
    bool InsertItem(int index, const std::wstring& text, Any data) override;
    bool SetCurrentIndex(int index) override;
    int GetCurrentIndex() const override;
    std::wstring GetCurrentText() const override;
    Any GetCurrentData() const override;
    bool SetControlHandler(OwnerPtr<IComboBoxHandler> handler) override;
    bool SetEnabled(bool enabled) override;
    bool SetVisible(bool visible) override;
    IComboBoxEvent* GetEvent() const override;

    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    // The checks InsertItem and DeleteItem share; false when the index must be refused.
    bool CheckItemIndex(const CallSite& site, int index) const;
    // The position of the current item, or false (warning where a fault shows) when there is none.
    bool FindCurrentPosition(const CallSite& site, std::size_t& position) const;

    OwnerPtr<ControlDefinition> m_opControlDefinition;
    std::vector<std::wstring> m_itemTexts;
    std::vector<Any> m_itemData;  // m_itemData[i] belongs to m_itemTexts[i]
    int m_currentIndex;           // negative: no item is current
    OwnerPtr<ComboBoxEvent> m_opComboBoxEvent;
    OwnerPtr<IComboBoxHandler> m_opControlHandler;
    bool m_isControlHandlerBlocked;
    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
};

}  // namespace velk
