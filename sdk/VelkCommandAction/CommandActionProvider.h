// How a host or a test sets what ActionManager::CurrentAction and
// CmdAvailibilityUtils::IsInProfileFamilyEnvironment answer, and counts how often they were asked.
#pragma once

#include "VelkCommandAction/IAction.h"

namespace velk {

class VELK_COMMAND_ACTION_API CommandActionProvider {
public:
    static void SetCurrentAction(IAction* pAction);  // not owned; null: no action in progress
    static void SetInProfileFamilyEnvironment(bool inEnvironment);
    static int GetCurrentActionQueryCount();
    static int GetProfileFamilyQueryCount();
    // No action, not in the profile-family environment, counts at zero.
    static void Reset();
};

}  // namespace velk
