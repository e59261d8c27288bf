// The application's actions. CurrentAction answers the action in progress; without set-up there
// is none (CommandActionProvider installs one).
#pragma once

#include "VelkCommandAction/IAction.h"

namespace velk {

class VELK_COMMAND_ACTION_API ActionManager {
public:
    // The action in progress, or null; not owned by the caller.
    static IAction* CurrentAction();
};

}  // namespace velk
