// The view layer's manager of docked panes. The host hands one to the UI manager, which owns it
// from then on.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE IDockManager {
public:
    virtual ~IDockManager() = default;
};

}  // namespace velk
