// A handler of a line edit's own event, told of each text change. The event holds it weakly; the
// view layer owns it.
#pragma once

#include "VelkModelInterface/IEventHandler.h"

namespace velk {

class ILineEditEventArgs;

class VELK_INTERFACE ILineEditEventHandler : public IEventHandler {
public:
    ~ILineEditEventHandler() override = default;
    // After the change event's handlers, in the order of adding; pArgs lives only during the call.
    virtual void On(ILineEditEventArgs* pArgs) = 0;
};

}  // namespace velk
