// One check box of a check-box group: a name unique within its group, a caption, a tooltip and
// a check state. The group owns it; callers get plain pointers and never delete them.
#pragma once

#include "interface/CheckState.h"
#include "interface/IUnCommandControlDefinition.h"

namespace velk {

class VELK_INTERFACE ICheckBoxDefinition : public IUnCommandControlDefinition {
public:
    ~ICheckBoxDefinition() override = default;
    // Passed through as it was set; never interpreted.
    virtual CheckState GetCheckState() const = 0;
};

}  // namespace velk
