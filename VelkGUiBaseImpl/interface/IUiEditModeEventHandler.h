// A handler of the UI edit-mode event. The event holds it weakly; its owner keeps it alive.
#pragma once

#include "VelkModelInterface/IEventHandler.h"

namespace velk {

class IUiEditModeEventArgs;

class VELK_INTERFACE IUiEditModeEventHandler : public IEventHandler {
public:
    ~IUiEditModeEventHandler() override = default;
    virtual void On(IUiEditModeEventArgs* pArgs) = 0;
};

}  // namespace velk
