// The view layer's side of a combo box: it decides visibility and enabled state and is told of
// every change of the current item. Handed over as an OwnerPtr; the combo box owns it from then on.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class ComboBoxEventArgs;

class VELK_INTERFACE IComboBoxHandler {
public:
    virtual ~IComboBoxHandler() = default;
    // Asked on every IsVisible of the combo box from SetControlHandler on.
    virtual bool IsVisible() = 0;
    // Asked on every IsEnabled; SetControlHandler asks it only if the visible answer is unchanged.
    virtual bool IsEnabled() = 0;
    // After the combo box event's handlers, unless blocked; pArgs lives only during the call.
    virtual void Notify(ComboBoxEventArgs* pArgs) = 0;
};

}  // namespace velk
