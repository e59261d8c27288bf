// A handler of a combo box's own event, told of each change of the current item. The event
// holds it weakly; the view layer owns it.
#pragma once

#include "VelkModelInterface/IEventHandler.h"

namespace velk {

class IComboBoxEventArgs;

class VELK_INTERFACE IComboBoxEventHandler : public IEventHandler {
public:
    ~IComboBoxEventHandler() override = default;
    virtual void On(IComboBoxEventArgs* pArgs) = 0;
};

}  // namespace velk
