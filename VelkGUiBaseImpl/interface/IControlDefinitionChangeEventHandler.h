// A handler of a control definition's change event. The event holds it weakly: a handler destroyed
// without being removed is skipped and forgotten.
#pragma once

#include "VelkDevService/WeakReferenceable.h"

namespace velk {

class IControlDefinitionChangeEventArgs;

class VELK_INTERFACE IControlDefinitionChangeEventHandler : public WeakReferenceable {
public:
    ~IControlDefinitionChangeEventHandler() override = default;
    // After the journal, in the order of adding; may change or destroy the definition.
    virtual void On(IControlDefinitionChangeEventArgs* pArgs) = 0;
};

}  // namespace velk
