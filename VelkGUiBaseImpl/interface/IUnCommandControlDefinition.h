// A control definition without a command. Kinds that notify a control handler can block it;
// the others change nothing and answer false.
#pragma once

#include "interface/IControlDefinition.h"

namespace velk {

class VELK_INTERFACE IUnCommandControlDefinition : public IControlDefinition {
public:
    ~IUnCommandControlDefinition() override = default;
    // Sets the block flag and answers the previous one (kinds without a control handler to
    // notify change nothing).
    virtual bool BlockControlHandler(bool block) = 0;
};

}  // namespace velk
