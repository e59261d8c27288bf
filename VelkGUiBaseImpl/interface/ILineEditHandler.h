// The view layer's side of a line edit: it decides visibility and enabled state and is told of
// every text change unless blocked. Handed over as an OwnerPtr; the line edit owns it from then on.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class LineEditEventArgs;

class VELK_INTERFACE ILineEditHandler {
public:
    virtual ~ILineEditHandler() = default;
    // Asked on every IsVisible of the line edit from SetControlHandler on.
    virtual bool IsVisible() = 0;
    // Asked on every IsEnabled; SetControlHandler asks it only if the visible answer is unchanged.
    virtual bool IsEnabled() = 0;
    // The arguments the line edit event fired with; valid only during the call.
    virtual void Notify(LineEditEventArgs* pArgs) = 0;
};

}  // namespace velk
