// Marks the text changes of a line edit as made by the user while an object of it lives: the
// view layer makes one with true around a user's edit, and SetText copies the flag into its event
// arguments. One flag for the whole library; objects do not nest (the inner one's destruction
// clears it for the outer one too). Not copyable: a copy's destruction would clear it early.
#pragma once

#include "VelkGUiBaseImplExport.h"

namespace velk {

class VELK_GUIBASE_IMPL_API LineEditTextChangeFlag {
public:
    explicit LineEditTextChangeFlag(bool byUser = false);
    LineEditTextChangeFlag(const LineEditTextChangeFlag&) = delete;
    LineEditTextChangeFlag& operator=(const LineEditTextChangeFlag&) = delete;
    // Stores false, whatever the flag held before: a flag made for one user edit must not mark
    // later edits by code.
    ~LineEditTextChangeFlag();

    static bool IsTextChangeByUser();

private:
    static bool m_textChangeByUser;
};

}  // namespace velk
