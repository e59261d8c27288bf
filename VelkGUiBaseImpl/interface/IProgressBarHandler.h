// The view layer's side of a progress bar: it decides whether the bar is visible and is never
// notified of changes. Handed over as an OwnerPtr; the progress bar owns it from then on.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE IProgressBarHandler {
public:
    virtual ~IProgressBarHandler() = default;
    // Asked on every IsVisible of the bar from SetControlHandler on; never notified.
    virtual bool IsVisible() = 0;
};

}  // namespace velk
