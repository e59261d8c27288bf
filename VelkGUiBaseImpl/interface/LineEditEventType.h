// What a line edit event announces; the kind travels in the event's arguments. Only a change of
// the text is ever fired.
#pragma once

namespace velk {

enum LineEditEventType : int {
    LEET_TextChanged = 1,
};

}  // namespace velk
