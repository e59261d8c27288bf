// The view layer's side of a radio-button group: it decides, button by button, visibility and
// enabled state, and is told of every change of the current button. Handed over as an OwnerPtr;
// the group owns it from then on and its buttons hold it by plain pointer.
#pragma once

#include <string>

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class RadioButtonGroupEventArgs;

class VELK_INTERFACE IRadioButtonGroupHandler {
public:
    virtual ~IRadioButtonGroupHandler() = default;
    // Asked by identifier for the buttons present when the handler was set.
    virtual bool IsVisible(const std::wstring& radioButtonId) = 0;
    // By identifier too; SetControlHandler asks it only if the visible answer is unchanged.
    virtual bool IsEnabled(const std::wstring& radioButtonId) = 0;
    // The arguments live only during the call; not told while the group blocks its handler.
    virtual void Notify(RadioButtonGroupEventArgs* pArgs) = 0;
};

}  // namespace velk
