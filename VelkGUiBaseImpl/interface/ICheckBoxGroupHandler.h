// The view layer's side of a check-box group: it decides, box by box, whether a box is visible
// and enabled, and is told of every check-state change. Handed over as an OwnerPtr; the group
// owns it from then on and its boxes hold plain pointers to it.
#pragma once

#include <string>

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class CheckBoxGroupEventArgs;

class VELK_INTERFACE ICheckBoxGroupHandler {
public:
    virtual ~ICheckBoxGroupHandler() = default;
    // Asked with the box's name, not the group's identifier.
    virtual bool IsVisible(const std::wstring& checkBoxName) = 0;
    // By name too; SetControlHandler asks it only if the visible answer is unchanged.
    virtual bool IsEnabled(const std::wstring& checkBoxName) = 0;
    // The arguments live only during the call.
    virtual void Notify(CheckBoxGroupEventArgs* pArgs) = 0;
};

}  // namespace velk
