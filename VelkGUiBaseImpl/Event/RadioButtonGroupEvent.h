// The radio-button group's own event, fired when its current button changes. The group owns it
// and is its sender; handlers are held weakly and called in the order of adding.
#pragma once

#include <string>

#include "Event/Event.h"
#include "Event/RadioButtonGroupEventArgs.h"
#include "interface/IRadioButtonGroupDefinition.h"
#include "interface/IRadioButtonGroupEvent.h"
#include "interface/IRadioButtonGroupEventHandler.h"

namespace velk {

class RadioButtonGroupEvent
    : public Event<IRadioButtonGroupDefinition, IRadioButtonGroupEvent,
                   IRadioButtonGroupEventHandler, RadioButtonGroupEventArgs> {
public:
    RadioButtonGroupEvent(const std::wstring& name, IRadioButtonGroupDefinition* pSender);
    ~RadioButtonGroupEvent() override;
};

}  // namespace velk
