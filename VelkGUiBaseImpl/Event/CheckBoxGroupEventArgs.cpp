/*
 * Holds a snapshot of one check-state change; only the event link and the user flag can be set
 * after construction.
 */
#include "Event/CheckBoxGroupEventArgs.h"

namespace velk {

// A change counts as made by the program until SetChangeByUserFlag says otherwise.
CheckBoxGroupEventArgs::CheckBoxGroupEventArgs(CheckBoxGroupEventType type,
                                               const std::wstring& checkBoxName,
                                               CheckState checkState)
    : m_type(type),
      m_checkBoxName(checkBoxName),
      m_checkState(checkState),
      m_isChangeByUser(false) {}

CheckBoxGroupEventArgs::~CheckBoxGroupEventArgs() = default;

// Null until SetEvent has run, and again once the event is gone.
const IEvent* CheckBoxGroupEventArgs::GetEvent() const {
    return m_wpEvent.Get();
}

CheckBoxGroupEventType CheckBoxGroupEventArgs::GetType() const {
    return m_type;
}

// Returns copies, so the pair may outlive these arguments.
std::pair<std::wstring, CheckState> CheckBoxGroupEventArgs::GetCheckBoxState() const {
    return {m_checkBoxName, m_checkState};
}

bool CheckBoxGroupEventArgs::IsChangeByUser() const {
    return m_isChangeByUser;
}

bool CheckBoxGroupEventArgs::SetChangeByUserFlag(bool changeByUser) {
    m_isChangeByUser = changeByUser;
    return true;
}

}  // namespace velk
