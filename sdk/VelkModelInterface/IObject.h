// Root of the model's objects: a kind, and a query for the object seen as another kind. Objects
// are weakly referenceable; whoever made one owns it.
#pragma once

#include "VelkDevService/WeakReferenceable.h"
#include "VelkModelInterface/ObjectKind.h"
#include "VelkModelInterface/VelkModelInterfaceExport.h"

namespace velk {

class VELK_INTERFACE IObject : public WeakReferenceable {
public:
    ~IObject() override;
    virtual ModelObjectKind ObjectKind() const = 0;
    // This object if it is of the given kind, else null.
    virtual const IObject* QueryObject(ModelObjectKind kind) const = 0;
};

}  // namespace velk
