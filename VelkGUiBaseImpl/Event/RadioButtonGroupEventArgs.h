// The arguments a radio-button group fires on its event and hands to its control handler: the
// new current button and whether the user made the change. Built on the stack by the group; the
// event link is weak.
#pragma once

#include <string>

#include "interface/IRadioButtonGroupEventArgs.h"
#include "interface/WeakPtr.h"

namespace velk {

class RadioButtonGroupEventArgs : public IRadioButtonGroupEventArgs {
public:
    RadioButtonGroupEventArgs(RadioButtonGroupEventType type, const std::wstring& radioButtonId);
    ~RadioButtonGroupEventArgs() override;

    const IEvent* GetEvent() const override;
    RadioButtonGroupEventType GetType() const override;
    std::wstring GetRadioButtonId() const override;
    bool IsChangeByUser() const override;

    // Set by the emitting event.
    void SetEvent(const IEvent* pEvent) { m_wpEvent = pEvent; }
    // Always true.
    bool SetChangeByUserFlag(bool changeByUser);

private:
    WeakPtr<const IEvent> m_wpEvent;
    RadioButtonGroupEventType m_type;
    std::wstring m_radioButtonId;
    bool m_isChangeByUser;
};

}  // namespace velk
