// An application command, as the command manager hands it out.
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
