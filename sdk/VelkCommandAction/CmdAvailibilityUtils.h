// Facts about the environment that decide whether commands are available. Without set-up the
// application is not in the profile-family environment (CommandActionProvider changes that).
#pragma once

#include "VelkCommandAction/VelkCommandActionExport.h"

namespace velk {

class VELK_COMMAND_ACTION_API CmdAvailibilityUtils {
public:
    static bool IsInProfileFamilyEnvironment();
};

}  // namespace velk
