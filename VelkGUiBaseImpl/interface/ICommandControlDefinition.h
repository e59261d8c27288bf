// A control definition bound to an application command by the command's identifier; its
// visibility and enabled state follow that command. Implemented by the command kinds and their
// references.
#pragma once

#include <string>

#include "interface/IControlDefinition.h"

namespace velk {

class VELK_INTERFACE ICommandControlDefinition : public IControlDefinition {
public:
    ~ICommandControlDefinition() override = default;
    // A copy; may be empty, and an empty identifier is looked up like any other.
    virtual std::wstring GetCommandId() const = 0;
};

}  // namespace velk
