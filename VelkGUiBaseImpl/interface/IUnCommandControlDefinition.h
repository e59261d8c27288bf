// A control definition without a command. Kinds that notify a control handler can block it;
// the others change nothing and answer false.
#pragma once

#include "interface/IControlDefinition.h"

namespace velk {

class VELK_INTERFACE IUnCommandControlDefinition : public IControlDefinition {
public:
    ~IUnCommandControlDefinition() override = default;
    // Answers the previous flag and emits nothing; kinds that never notify store nothing.
    virtual bool BlockControlHandler(bool block) = 0;
};

}  // namespace velk
