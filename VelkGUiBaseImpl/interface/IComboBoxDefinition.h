// A drop-down selection control: items of a text and a data value each, and a current index.
// Implemented by the combo box definition and by its reference; the definition owns its events
// and its control handler.
#pragma once

#include <string>
#include <vector>

#include "interface/Any.h"
#include "interface/IComboBoxHandler.h"
#include "interface/IUnCommandControlDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class IComboBoxEvent;

class VELK_INTERFACE IComboBoxDefinition : public IUnCommandControlDefinition {
public:
    ~IComboBoxDefinition() override = default;
    virtual bool AddItem(const std::wstring& text) = 0;
    virtual bool AddItem(const std::wstring& text, Any data) = 0;
    virtual std::vector<std::wstring> GetAllItems() const = 0;
    virtual bool DeleteItem(int index) = 0;
    virtual bool DeleteAllItems() = 0;
    virtual bool InsertItem(int index, const std::wstring& text) = 0;
    virtual bool InsertItem(int index, const std::wstring& text, Any data) = 0;
    virtual bool SetCurrentIndex(int index) = 0;
    virtual int GetCurrentIndex() const = 0;
    virtual std::wstring GetCurrentText() const = 0;
    virtual Any GetCurrentData() const = 0;
    virtual bool SetControlHandler(OwnerPtr<IComboBoxHandler> handler) = 0;
    virtual bool SetEnabled(bool enabled) = 0;
    virtual bool SetVisible(bool visible) = 0;
    virtual IComboBoxEvent* GetEvent() const = 0;
};

}  // namespace velk
