// How a host or a test installs the manager that ICommandManager::Get answers (null included),
// and observes the look-ups the default manager receives.
#pragma once

#include <string>
#include <vector>

#include "VelkCommandInterface/ICommandManager.h"

namespace velk {

class VELK_COMMAND_API CommandManagerProvider {
public:
    static void Install(ICommandManager* pManager);  // not owned; null makes Get answer null
    static void Reset();                             // back to the default manager
    static ICommandManager* GetDefault();
    // Identifiers the default manager was asked for, in order.
    static std::vector<std::wstring> GetDefaultLookups();
    static void ClearDefaultLookups();
};

}  // namespace velk
