// The record of one change of a control definition, built on the stack by the emitting code and
// valid only while its emission lasts. It holds the emitting event and the definition concerned
// weakly, so a handler that outlives either reads null instead of a dangling pointer.
#pragma once

#include <string>

#include "interface/ControlDefinitionChangeType.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionChangeEventArgs.h"
#include "interface/WeakPtr.h"

namespace velk {

class ControlDefinitionChangeEventArgs : public IControlDefinitionChangeEventArgs {
public:
    // The index a record carries when its kind sets none (every kind but insert and delete).
    static constexpr int kNoIndex = -1;

    explicit ControlDefinitionChangeEventArgs(ControlDefinitionChangeType type);
    ~ControlDefinitionChangeEventArgs() override;

    const IEvent* GetEvent() const override;
    ControlDefinitionChangeType GetType() const override;
    IControlDefinition* GetDefinition() const override;
    int GetIndex() const override;
    std::wstring GetControlId() const override;
    const std::wstring& GetItemText() const override;
    // Asks about the definition that owns the emitting event, whatever the definition field says.
    bool IsChangeByUser() const override;

    void SetEvent(const IEvent* pEvent) { m_wpEvent = pEvent; }
    void SetDefinition(IControlDefinition* pDefinition);
    void SetIndex(int index);
    void SetControlId(std::wstring controlId);
    void SetItemText(const std::wstring& itemText);

private:
    WeakPtr<const IEvent> m_wpEvent;
    ControlDefinitionChangeType m_type;
    WeakPtr<IControlDefinition> m_wpDefinition;
    int m_index = kNoIndex;
    std::wstring m_controlId;
    std::wstring m_itemText;
};

}  // namespace velk
