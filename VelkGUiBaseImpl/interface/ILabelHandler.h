// The view layer's side of a label: it decides whether the label is visible. Handed over as an
// OwnerPtr; the label owns it from then on and destroys it when it is replaced or destroyed.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE ILabelHandler {
public:
    virtual ~ILabelHandler() = default;
    // Asked on every IsVisible of the label from SetControlHandler on; its only question.
    virtual bool IsVisible() = 0;
};

}  // namespace velk
