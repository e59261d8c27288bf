/*
 * Passes the name and the sending library to the event template, which keeps the handlers and runs
 * the emissions.
 */
#include "Event/ControlDefinitionLibraryEvent.h"

namespace velk {

ControlDefinitionLibraryEvent::ControlDefinitionLibraryEvent(const std::wstring& name,
                                                             IControlDefinitionLibrary* pSender)
    : Event(name, pSender) {}

ControlDefinitionLibraryEvent::~ControlDefinitionLibraryEvent() = default;

}  // namespace velk
