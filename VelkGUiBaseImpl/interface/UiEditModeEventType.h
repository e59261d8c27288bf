// The kinds of announcement the UI edit-mode event makes, carried by value in its arguments.
// This library only ever announces that a UI edit mode was created, replaced or removed.
#pragma once

#include <cstdint>

namespace velk {

enum UiEditModeEventType : std::int32_t {
    UEMET_UiEditModeChanged = 0,  // a UI edit mode was created, replaced or removed
};

}  // namespace velk
