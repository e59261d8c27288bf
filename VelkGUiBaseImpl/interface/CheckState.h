// The check state of one check box. The group stores and passes it through unchanged and only
// compares it for equality; 0 is what a question about a box that does not exist answers.
#pragma once

namespace velk {

enum CheckState : int {
    CS_Unchecked = 0,
    CS_Checked = 1,
    CS_PartiallyChecked = 2,
};

}  // namespace velk
