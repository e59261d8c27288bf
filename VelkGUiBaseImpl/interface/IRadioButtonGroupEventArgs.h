// The arguments of one radio-button group event: the new current button and whether the user
// made the change. They live only while the emission lasts; the event link is weak.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "interface/RadioButtonGroupEventType.h"

namespace velk {

class VELK_INTERFACE IRadioButtonGroupEventArgs : public IEventArgs {
public:
    ~IRadioButtonGroupEventArgs() override = default;
    // The emitting event while it lives, else null.
    virtual const IEvent* GetEvent() const = 0;
    // Always 0: the current button changed.
    virtual RadioButtonGroupEventType GetType() const = 0;
    // The new current button's identifier, a copy.
    virtual std::wstring GetRadioButtonId() const = 0;
    // What the state-change flag held when the group built the arguments.
    virtual bool IsChangeByUser() const = 0;
};

}  // namespace velk
