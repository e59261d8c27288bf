// The record of one deletion from the control definition library: the identifier asked for and
// the kind of the definition. It lives only while its emission lasts.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "interface/ControlDefinitionType.h"

namespace velk {

class VELK_INTERFACE IControlDefinitionLibraryEventArgs : public IEventArgs {
public:
    ~IControlDefinitionLibraryEventArgs() override = default;
    // The emitting event while it lives, else null.
    virtual const IEvent* GetEvent() const = 0;
    // The identifier as DeleteControlDefinition was given it.
    virtual std::wstring GetDefinitionId() const = 0;
    // What the definition answers to GetType: a reference answers its target's kind.
    virtual ControlDefinitionType GetDefinitionType() const = 0;
};

}  // namespace velk
