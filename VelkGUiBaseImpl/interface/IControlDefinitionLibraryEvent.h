// The event on which the control definition library announces the deletion of a definition,
// while the definition is still registered. Handlers are held weakly; the library owns the event.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"

namespace velk {

class IControlDefinitionLibrary;
class IControlDefinitionLibraryEventHandler;

class VELK_INTERFACE IControlDefinitionLibraryEvent : public IEvent {
public:
    ~IControlDefinitionLibraryEvent() override = default;
    // "ControlDefinitionLibraryEvent".
    virtual std::wstring GetName() const = 0;
    // False for null or a handler already added; one added during an emission is called in it.
    virtual bool Add(IControlDefinitionLibraryEventHandler* pHandler) = 0;
    // False for null or a handler not added; one not yet reached by an emission is not called.
    virtual bool Delete(IControlDefinitionLibraryEventHandler* pHandler) = 0;
    // The library, not owned.
    virtual IControlDefinitionLibrary* GetSender() const = 0;
};

}  // namespace velk
