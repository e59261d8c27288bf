// The check-box group's own event, fired when a box's check state changes. The group owns it and
// is its sender; handlers are held weakly and called in the order of adding.
#pragma once

#include <string>

#include "Event/CheckBoxGroupEventArgs.h"
#include "Event/Event.h"
#include "interface/ICheckBoxGroupDefinition.h"
#include "interface/ICheckBoxGroupEvent.h"
#include "interface/ICheckBoxGroupEventHandler.h"

namespace velk {

class CheckBoxGroupEvent : public Event<ICheckBoxGroupDefinition, ICheckBoxGroupEvent,
                                        ICheckBoxGroupEventHandler, CheckBoxGroupEventArgs> {
public:
    CheckBoxGroupEvent(const std::wstring& name, ICheckBoxGroupDefinition* pSender);
    ~CheckBoxGroupEvent() override;
};

}  // namespace velk
