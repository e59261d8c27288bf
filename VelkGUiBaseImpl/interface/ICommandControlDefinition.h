// A control definition bound to an application command by the command's identifier; its
// visibility and enabled state follow that command.
#pragma once

#include <string>

#include "interface/IControlDefinition.h"

namespace velk {

class VELK_INTERFACE ICommandControlDefinition : public IControlDefinition {
public:
    ~ICommandControlDefinition() override = default;
    // May be empty: an empty identifier is looked up like any other.
    virtual std::wstring GetCommandId() const = 0;
};

}  // namespace velk
