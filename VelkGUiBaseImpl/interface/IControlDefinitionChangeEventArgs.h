// The record of one change of a control definition. It lives on the emitter's stack only while
// its emission lasts; handlers and the journal must not keep pointers to it.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "interface/ControlDefinitionChangeType.h"

namespace velk {

class IControlDefinition;

class VELK_INTERFACE IControlDefinitionChangeEventArgs : public IEventArgs {
public:
    ~IControlDefinitionChangeEventArgs() override = default;
    // The emitting event while it lives, else null.
    virtual const IEvent* GetEvent() const = 0;
    // The kind of change; which other fields are set depends on it and on the definition's kind.
    virtual ControlDefinitionChangeType GetType() const = 0;
    // The new child (kinds 0, 1) or the owner (kinds 4, 5), else null; null once it is gone.
    virtual IControlDefinition* GetDefinition() const = 0;
    // -1 unless the change is an insertion or a deletion of one child.
    virtual int GetIndex() const = 0;
    // Empty unless the kind's state change names an identifier.
    virtual std::wstring GetControlId() const = 0;
    // A combo box item's text (kinds 0, 1), else empty; valid as long as the arguments.
    virtual const std::wstring& GetItemText() const = 0;
    // Asked about the event's owner, also for a child's record; false, warned, without one.
    virtual bool IsChangeByUser() const = 0;
};

}  // namespace velk
