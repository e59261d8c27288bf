// The holder of the UI-layer events; it owns the one UI edit-mode event, on which outside code
// registers its handlers. Callers reach the one instance and never own it.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"
#include "interface/IUiEditModeEvent.h"

namespace velk {

class VELK_INTERFACE IUiEventManager {
public:
    // The same event on every call; the manager keeps ownership.
    virtual IUiEditModeEvent* GetUiEditModeEvent() = 0;
    // Declared after GetUiEditModeEvent on purpose: the slot order is part of the interface.
    virtual ~IUiEventManager() = default;
};

}  // namespace velk
