// How the view layer presents a command button. The library stores and answers the value
// unchanged and never interprets it; any int-sized value is accepted.
#pragma once

namespace velk {

enum ButtonStyle : int {
    BS_Default = 0,
    BS_IconOnly = 1,
    BS_TextOnly = 2,
    BS_IconAndText = 3,
};

}  // namespace velk
