/*
 * Only passes the name and the sending group to the Event base.
 */
#include "Event/CheckBoxGroupEvent.h"

namespace velk {

CheckBoxGroupEvent::CheckBoxGroupEvent(const std::wstring& name, ICheckBoxGroupDefinition* pSender)
    : Event(name, pSender) {}

CheckBoxGroupEvent::~CheckBoxGroupEvent() = default;

}  // namespace velk
