// The combo box's own event, fired when its current item changes. The combo box owns it and is its
// sender; handlers are held weakly and called in the order of adding.
#pragma once

#include <string>

#include "Event/ComboBoxEventArgs.h"
#include "Event/Event.h"
#include "interface/IComboBoxDefinition.h"
#include "interface/IComboBoxEvent.h"
#include "interface/IComboBoxEventHandler.h"

namespace velk {

class ComboBoxEvent
    : public Event<IComboBoxDefinition, IComboBoxEvent, IComboBoxEventHandler, ComboBoxEventArgs> {
public:
    ComboBoxEvent(const std::wstring& name, IComboBoxDefinition* pSender);
    ~ComboBoxEvent() override;
};

}  // namespace velk
