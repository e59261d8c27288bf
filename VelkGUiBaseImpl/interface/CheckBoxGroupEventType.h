// What a check-box group event announces; the kind travels in the event's arguments. Only the
// change of a box's check state is ever fired.
#pragma once

namespace velk {

enum CheckBoxGroupEventType : int {
    CBGET_CheckStateChanged = 0,
};

}  // namespace velk
