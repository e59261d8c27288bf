// The arguments of one check-box group event: the box whose state changed and its new state.
// They live only while the emission lasts; the event link is weak.
#pragma once

#include <string>
#include <utility>

#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "interface/CheckBoxGroupEventType.h"
#include "interface/CheckState.h"

namespace velk {

class VELK_INTERFACE ICheckBoxGroupEventArgs : public IEventArgs {
public:
    ~ICheckBoxGroupEventArgs() override = default;
    // Null once the event is gone, and before any emission.
    virtual const IEvent* GetEvent() const = 0;
    // Always 0: a box's check state changed.
    virtual CheckBoxGroupEventType GetType() const = 0;
    // The box's name and its new state, by value.
    virtual std::pair<std::wstring, CheckState> GetCheckBoxState() const = 0;
    // Asked of the group's identifier, not the box's, when the event fired.
    virtual bool IsChangeByUser() const = 0;
};

}  // namespace velk
