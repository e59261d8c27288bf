/*
 * Holds the item values given at construction, so later changes to the combo box's current item do
 * not alter what handlers read here.
 */
#include "Event/ComboBoxEventArgs.h"

#include <utility>

namespace velk {

ComboBoxEventArgs::ComboBoxEventArgs(ComboBoxEventType type, const std::wstring& controlId,
                                     const std::wstring& currentText, int currentIndex,
                                     Any currentData)
    : m_type(type),
      m_controlId(controlId),
      m_currentText(currentText),
      m_currentIndex(currentIndex),
      m_currentData(currentData) {}

// Chosen only when both strings are rvalues; if either is a named string, the copying constructor
// above is used. The caller's strings must not be read afterwards.
ComboBoxEventArgs::ComboBoxEventArgs(ComboBoxEventType type, std::wstring&& controlId,
                                     std::wstring&& currentText, int currentIndex, Any currentData)
    : m_type(type),
      m_controlId(std::move(controlId)),
      m_currentText(std::move(currentText)),
      m_currentIndex(currentIndex),
      m_currentData(currentData) {}

ComboBoxEventArgs::~ComboBoxEventArgs() = default;

// Null until SetEvent has run, and again once the event is gone.
const IEvent* ComboBoxEventArgs::GetEvent() const {
    return m_wpEvent.Get();
}

ComboBoxEventType ComboBoxEventArgs::GetType() const {
    return m_type;
}

std::wstring ComboBoxEventArgs::GetCurrentText() const {
    return m_currentText;
}

int ComboBoxEventArgs::GetCurrentIndex() const {
    return m_currentIndex;
}

Any ComboBoxEventArgs::GetCurrentData() const {
    return m_currentData;
}

}  // namespace velk
