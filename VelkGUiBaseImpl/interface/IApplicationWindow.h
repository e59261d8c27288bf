// The host application's main window, as the view layer provides it. This library only keeps
// the pointer the host hands the UI manager; it does not own the window.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE IApplicationWindow {
public:
    virtual ~IApplicationWindow() = default;
};

}  // namespace velk
