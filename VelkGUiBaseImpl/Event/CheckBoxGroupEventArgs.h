// The arguments a check-box group fires on its event and hands to its control handler: the box
// whose state changed, the new state and whether the user made the change. Built on the stack by
// the group; the event link is weak.
#pragma once

#include <string>
#include <utility>

#include "interface/ICheckBoxGroupEventArgs.h"
#include "interface/WeakPtr.h"

namespace velk {

class CheckBoxGroupEventArgs : public ICheckBoxGroupEventArgs {
public:
    CheckBoxGroupEventArgs(CheckBoxGroupEventType type, const std::wstring& checkBoxName,
                           CheckState checkState);
    ~CheckBoxGroupEventArgs() override;

    const IEvent* GetEvent() const override;
    CheckBoxGroupEventType GetType() const override;
    std::pair<std::wstring, CheckState> GetCheckBoxState() const override;
    bool IsChangeByUser() const override;

    // Set by the emitting event.
    void SetEvent(const IEvent* pEvent) { m_wpEvent = pEvent; }
    // Stores the flag; answers true.
    bool SetChangeByUserFlag(bool changeByUser);

private:
    WeakPtr<const IEvent> m_wpEvent;
    CheckBoxGroupEventType m_type;
    std::wstring m_checkBoxName;
    CheckState m_checkState;
    bool m_isChangeByUser;
};

}  // namespace velk
