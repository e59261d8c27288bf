// What a combo box event announces; the kind travels in the event's arguments. Only the change
// of the current item is ever fired.
#pragma once

namespace velk {

enum ComboBoxEventType : int {
    CBET_CurrentIndexChanged = 0,
};

}  // namespace velk
