// What a combo box event announces. Only the change of the current item is fired today.
#pragma once

namespace velk {

enum ComboBoxEventType : int {
    CBET_CurrentIndexChanged = 0,
};

}  // namespace velk
