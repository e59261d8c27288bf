// The application's commands by identifier. Get answers the installed manager; without set-up it
// is a manager that knows no command (CommandManagerProvider installs another, or none).
#pragma once

#include <string>

#include "VelkCommandInterface/ICommand.h"

namespace velk {

class VELK_INTERFACE ICommandManager {
public:
    virtual ~ICommandManager() = default;
    static ICommandManager* Get();
    // The command with this identifier, or null; the manager keeps ownership.
    virtual ICommand* GetCommand(const std::wstring& commandId) = 0;
};

}  // namespace velk
