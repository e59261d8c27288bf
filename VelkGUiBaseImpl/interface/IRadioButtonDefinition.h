// One option of a radio-button group. The group owns it and hands out plain pointers; it answers
// through the group's control handler once one was set while it existed.
#pragma once

#include "interface/IUnCommandControlDefinition.h"

namespace velk {

class VELK_INTERFACE IRadioButtonDefinition : public IUnCommandControlDefinition {
public:
    ~IRadioButtonDefinition() override = default;
};

}  // namespace velk
