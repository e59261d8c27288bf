// Marks the changes of a radio-button group's current button made while it lives as made by the
// user. The caller keeps one on its stack around the call; nothing in the library makes one.
// Objects do not nest: destroying any of them clears the one flag the library keeps.
#pragma once

#include "VelkGUiBaseImplExport.h"

namespace velk {

class VELK_GUIBASE_IMPL_API RadioButtonGroupStateChangeFlag {
public:
    explicit RadioButtonGroupStateChangeFlag(bool byUser = false);
    RadioButtonGroupStateChangeFlag(const RadioButtonGroupStateChangeFlag&) = delete;
    RadioButtonGroupStateChangeFlag& operator=(const RadioButtonGroupStateChangeFlag&) = delete;
    // Stores false, whatever the flag held before this object was made.
    ~RadioButtonGroupStateChangeFlag();

    static bool IsChangeByUser();

private:
    static bool m_stateChangeByUser;
};

}  // namespace velk
