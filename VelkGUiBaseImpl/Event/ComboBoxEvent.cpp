/*
 * Only passes the name and the sending combo box to Event.
 */
#include "Event/ComboBoxEvent.h"

namespace velk {

ComboBoxEvent::ComboBoxEvent(const std::wstring& name, IComboBoxDefinition* pSender)
    : Event(name, pSender) {}

ComboBoxEvent::~ComboBoxEvent() = default;

}  // namespace velk
