// What a radio-button group event announces; the kind travels in the event's arguments. Only the
// change of the current button is ever fired.
#pragma once

namespace velk {

enum RadioButtonGroupEventType : int {
    RBGET_CurrentRadioButtonChanged = 0,
};

}  // namespace velk
