/*
 * Holds what one radio-button announcement says: the kind and button id are fixed at construction,
 * while the event link and the by-user flag are filled in later through setters.
 */
#include "Event/RadioButtonGroupEventArgs.h"

namespace velk {

// The flag starts false, so a change counts as the program's until SetChangeByUserFlag says
// otherwise.
RadioButtonGroupEventArgs::RadioButtonGroupEventArgs(RadioButtonGroupEventType type,
                                                     const std::wstring& radioButtonId)
    : m_type(type), m_radioButtonId(radioButtonId), m_isChangeByUser(false) {}

RadioButtonGroupEventArgs::~RadioButtonGroupEventArgs() = default;

const IEvent* RadioButtonGroupEventArgs::GetEvent() const {
    return m_wpEvent.Get();
}

RadioButtonGroupEventType RadioButtonGroupEventArgs::GetType() const {
    return m_type;
}

std::wstring RadioButtonGroupEventArgs::GetRadioButtonId() const {
    return m_radioButtonId;
}

bool RadioButtonGroupEventArgs::IsChangeByUser() const {
    return m_isChangeByUser;
}

bool RadioButtonGroupEventArgs::SetChangeByUserFlag(bool changeByUser) {
    m_isChangeByUser = changeByUser;
    return true;
}

}  // namespace velk
