// A handler of a radio-button group's own event, told of each change of the current button. The
// event holds it weakly; the view layer owns it.
#pragma once

#include "VelkModelInterface/IEventHandler.h"

namespace velk {

class IRadioButtonGroupEventArgs;

class VELK_INTERFACE IRadioButtonGroupEventHandler : public IEventHandler {
public:
    ~IRadioButtonGroupEventHandler() override = default;
    // After the change event's handlers, in the order of adding; pArgs lives only during the call.
    virtual void On(IRadioButtonGroupEventArgs* pArgs) = 0;
};

}  // namespace velk
