// What every control definition and every definition reference answers. Definitions are owned
// by their creator until moved into the library; lookups hand out raw pointers, never ownership.
#pragma once

#include <string>

#include "VelkDevService/WeakReferenceable.h"
#include "interface/ControlDefinitionType.h"

namespace velk {

class VELK_INTERFACE IControlDefinition : public WeakReferenceable {
public:
    ~IControlDefinition() override = default;
    // Matched exactly, case-sensitively; empty from a reference whose definition is gone.
    virtual std::wstring GetId() const = 0;
    // Empty from a reference whose definition is gone (with a debug warning).
    virtual std::wstring GetCaption() const = 0;
    // The caption for the kinds built without a tooltip (combo box, groups); empty from an orphan.
    virtual std::wstring GetTooltip() const = 0;
    // A held control handler's answer, else the flag (or the command's answer); orphan: false.
    virtual bool IsVisible() const = 0;
    // As IsVisible where the kind's handler has a say, else the flag; groups: true; orphan: false.
    virtual bool IsEnabled() const = 0;
    // Never warns: a reference answers its kind also once its definition is gone.
    virtual ControlDefinitionType GetType() const = 0;
};

}  // namespace velk
