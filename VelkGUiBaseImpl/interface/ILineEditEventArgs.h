// The arguments of one line edit event: the new text and whether the user made the change. They
// live only while the emission lasts; the event link is weak.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "interface/LineEditEventType.h"

namespace velk {

class VELK_INTERFACE ILineEditEventArgs : public IEventArgs {
public:
    ~ILineEditEventArgs() override = default;
    // The emitting event while it lives; null before the emission and once it is gone.
    virtual const IEvent* GetEvent() const = 0;
    // Always the text-change type: a text change is the only event.
    virtual LineEditEventType GetType() const = 0;
    // A copy of the new text.
    virtual std::wstring GetText() const = 0;
    // What LineEditTextChangeFlag held when the text changed.
    virtual bool IsTextChangeByUser() const = 0;
    // The line edit's identifier.
    virtual std::wstring GetControlId() const = 0;
};

}  // namespace velk
