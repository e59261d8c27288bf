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
    virtual std::wstring GetId() const = 0;
    virtual std::wstring GetCaption() const = 0;
    virtual std::wstring GetTooltip() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual ControlDefinitionType GetType() const = 0;
};

}  // namespace velk
