// The arguments of one emission of the UI edit-mode event. They live only while the emission
// lasts and link to the emitting event weakly.
#pragma once

#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "interface/UiEditModeEventType.h"

namespace velk {

class VELK_INTERFACE IUiEditModeEventArgs : public IEventArgs {
public:
    ~IUiEditModeEventArgs() override = default;
    // The emitting event while it lives, else null.
    virtual const IEvent* GetEvent() const = 0;
    // Always 0; which UI document changed is not carried.
    virtual UiEditModeEventType GetType() const = 0;
};

}  // namespace velk
