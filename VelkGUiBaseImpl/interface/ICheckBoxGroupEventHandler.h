// A handler of a check-box group's own event, told of each check-state change. The event holds
// it weakly; the view layer owns it.
#pragma once

#include "VelkModelInterface/IEventHandler.h"

namespace velk {

class ICheckBoxGroupEventArgs;

class VELK_INTERFACE ICheckBoxGroupEventHandler : public IEventHandler {
public:
    ~ICheckBoxGroupEventHandler() override = default;
    // The arguments live only during the call.
    virtual void On(ICheckBoxGroupEventArgs* pArgs) = 0;
};

}  // namespace velk
