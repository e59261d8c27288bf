// The arguments a combo box fires on its event and hands to its control handler: the current item
// read when the event fired. Built on the stack by the combo box; the event link is weak.
#pragma once

#include <string>

#include "interface/Any.h"
#include "interface/IComboBoxEventArgs.h"
#include "interface/WeakPtr.h"

namespace velk {

class ComboBoxEventArgs : public IComboBoxEventArgs {
public:
    ComboBoxEventArgs(ComboBoxEventType type, const std::wstring& controlId,
                      const std::wstring& currentText, int currentIndex, Any currentData);
    // Takes over strings the caller built for these arguments alone, without copying them again.
    ComboBoxEventArgs(ComboBoxEventType type, std::wstring&& controlId, std::wstring&& currentText,
                      int currentIndex, Any currentData);
    ~ComboBoxEventArgs() override;

    const IEvent* GetEvent() const override;
    ComboBoxEventType GetType() const override;
    std::wstring GetCurrentText() const override;
    int GetCurrentIndex() const override;
    Any GetCurrentData() const override;

    // Set by the emitting event.
    void SetEvent(const IEvent* pEvent) { m_wpEvent = pEvent; }

private:
    ComboBoxEventType m_type;
    std::wstring m_controlId;  // kept with the record; nothing reads it back
    std::wstring m_currentText;
    int m_currentIndex;
    Any m_currentData;
    WeakPtr<const IEvent> m_wpEvent;
};

}  // namespace velk
