// A handler of the control definition library's event, implemented by the view layer or the
// host. The event holds it weakly; its owner keeps it alive.
#pragma once

#include "VelkDevService/WeakReferenceable.h"

namespace velk {

class IControlDefinitionLibraryEventArgs;

class VELK_INTERFACE IControlDefinitionLibraryEventHandler : public WeakReferenceable {
public:
    ~IControlDefinitionLibraryEventHandler() override = default;
    // The definition is still registered and alive; pArgs lives only during the call.
    virtual void On(IControlDefinitionLibraryEventArgs* pArgs) = 0;
};

}  // namespace velk
