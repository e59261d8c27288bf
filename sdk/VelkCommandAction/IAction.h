// An action in progress: what a command started and has not finished yet. The command action
// library owns it; callers only borrow it while it runs.
#pragma once

#include <string>

#include "VelkCommandAction/VelkCommandActionExport.h"

namespace velk {

class VELK_INTERFACE IAction {
public:
    virtual ~IAction() = default;
    // The identifier of the command that started this action.
    virtual std::wstring GetCommandId() = 0;
};

}  // namespace velk
