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
    // As AddItem with empty data.
    virtual bool AddItem(const std::wstring& text) = 0;
    // Appends; the current index stays, so a new combo box's first item is current unannounced.
    virtual bool AddItem(const std::wstring& text, Any data) = 0;
    // A copy of the item texts, in display order.
    virtual std::vector<std::wstring> GetAllItems() const = 0;
    // False for a negative index (silently) or one not below the count; the current index stays.
    virtual bool DeleteItem(int index) = 0;
    // Always true, also on an empty combo box (announced each time); the current index becomes -1.
    virtual bool DeleteAllItems() = 0;
    // As InsertItem with empty data.
    virtual bool InsertItem(int index, const std::wstring& text) = 0;
    // Refuses the count itself (AddItem appends) and, silently, a negative index; index kept.
    virtual bool InsertItem(int index, const std::wstring& text, Any data) = 0;
    // Accepts a negative index (no item current); the current index answers true, unannounced.
    virtual bool SetCurrentIndex(int index) = 0;
    // The stored index, also when it designates no item (negative, or past the end).
    virtual int GetCurrentIndex() const = 0;
    // Empty when no item is current; a debug warning when the index lies past the end.
    virtual std::wstring GetCurrentText() const = 0;
    // A copy; empty as for GetCurrentText, and for an item added without data.
    virtual Any GetCurrentData() const = 0;
    // Takes ownership; refuses an empty handler, keeping the previous one; announces only a change.
    virtual bool SetControlHandler(OwnerPtr<IComboBoxHandler> handler) = 0;
    // Announces also an unchanged value; a held control handler still decides IsEnabled.
    virtual bool SetEnabled(bool enabled) = 0;
    // Announces also an unchanged value; a held control handler still decides IsVisible.
    virtual bool SetVisible(bool visible) = 0;
    // The combo box keeps ownership; null from a reference whose combo box is gone.
    virtual IComboBoxEvent* GetEvent() const = 0;
};

}  // namespace velk
