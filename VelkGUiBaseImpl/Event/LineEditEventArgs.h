// The arguments a line edit fires on its event and hands to its control handler when its text
// changes. Built on the stack by SetText; the event link is weak. Copies carry every field over.
#pragma once

#include <string>

#include "VelkGUiBaseImplExport.h"
#include "interface/ILineEditEventArgs.h"
#include "interface/WeakPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API LineEditEventArgs : public ILineEditEventArgs {
public:
    LineEditEventArgs(LineEditEventType type, std::wstring controlId, std::wstring text);
    LineEditEventArgs(const LineEditEventArgs& other);
    LineEditEventArgs(LineEditEventArgs&& other);
    LineEditEventArgs& operator=(const LineEditEventArgs& other);
    LineEditEventArgs& operator=(LineEditEventArgs&& other);
    ~LineEditEventArgs() override;

    const IEvent* GetEvent() const override;
    LineEditEventType GetType() const override;
    std::wstring GetText() const override;
    bool IsTextChangeByUser() const override;
    std::wstring GetControlId() const override;

    // Set by the emitting event; null empties the link.
    void SetEvent(const IEvent* pEvent) { m_wpEvent = pEvent; }
    // Always true.
    bool SetTextChangeByUserFlag(bool byUser);

private:
    LineEditEventType m_type;
    std::wstring m_controlId;
    std::wstring m_text;
    WeakPtr<const IEvent> m_wpEvent;
    bool m_isTextChangeByUser;
};

}  // namespace velk
