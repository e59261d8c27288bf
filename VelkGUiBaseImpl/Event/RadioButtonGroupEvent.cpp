/*
 * Hands name and sender to the event template, which keeps the handlers and runs the emissions.
 */
#include "Event/RadioButtonGroupEvent.h"

namespace velk {

RadioButtonGroupEvent::RadioButtonGroupEvent(const std::wstring& name,
                                             IRadioButtonGroupDefinition* pSender)
    : Event(name, pSender) {}

RadioButtonGroupEvent::~RadioButtonGroupEvent() = default;

}  // namespace velk
