// The control definition library's own event, fired once per deletion while the definition is
// still registered. The library owns it and is its sender; handlers are held weakly.
#pragma once

#include <string>

#include "Event/ControlDefinitionLibraryEventArgs.h"
#include "Event/Event.h"
#include "interface/IControlDefinitionLibrary.h"
#include "interface/IControlDefinitionLibraryEvent.h"
#include "interface/IControlDefinitionLibraryEventHandler.h"

namespace velk {

class ControlDefinitionLibraryEvent
    : public Event<IControlDefinitionLibrary, IControlDefinitionLibraryEvent,
                   IControlDefinitionLibraryEventHandler, ControlDefinitionLibraryEventArgs> {
public:
    ControlDefinitionLibraryEvent(const std::wstring& name, IControlDefinitionLibrary* pSender);
    ~ControlDefinitionLibraryEvent() override;
};

}  // namespace velk
