// The view layer's side of a combo box: it decides visibility and enabled state and is told of
// every change of the current item. Handed over as an OwnerPtr; the combo box owns it from then on.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class ComboBoxEventArgs;

class VELK_INTERFACE IComboBoxHandler {
public:
    virtual ~IComboBoxHandler() = default;
    virtual bool IsVisible() = 0;
    virtual bool IsEnabled() = 0;
    virtual void Notify(ComboBoxEventArgs* pArgs) = 0;
};

}  // namespace velk
