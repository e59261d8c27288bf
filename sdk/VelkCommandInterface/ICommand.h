// An application command, as the command manager hands it out: whether it is visible and
// enabled now. The command manager owns it; callers keep no pointer to it.
#pragma once

#include "VelkCommandInterface/VelkCommandInterfaceExport.h"

namespace velk {

class VELK_INTERFACE ICommand {
public:
    virtual ~ICommand() = default;
    virtual bool IsVisible() = 0;
    virtual bool IsEnabled() = 0;
};

}  // namespace velk
