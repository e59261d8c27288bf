// A handler of a combo box's own event, told of each change of the current item. The event
// holds it weakly; the view layer owns it.
#pragma once

#include "VelkModelInterface/IEventHandler.h"

namespace velk {

class IComboBoxEventArgs;

class VELK_INTERFACE IComboBoxEventHandler : public IEventHandler {
public:
    ~IComboBoxEventHandler() override = default;
    // After the change event's handlers, in the order of adding; pArgs lives only during the call.
    virtual void On(IComboBoxEventArgs* pArgs) = 0;
};

}  // namespace velk
