// A handler of the UI edit-mode event, called with the arguments of each announcement.
// The event holds it weakly; whoever added it owns it and keeps it alive.
#pragma once

#include "VelkModelInterface/IEventHandler.h"

namespace velk {

class IUiEditModeEventArgs;

class VELK_INTERFACE IUiEditModeEventHandler : public IEventHandler {
public:
    ~IUiEditModeEventHandler() override = default;
    // Runs inside the synchronisation: SyncUiEditMode called from here answers false.
    virtual void On(IUiEditModeEventArgs* pArgs) = 0;
};

}  // namespace velk
