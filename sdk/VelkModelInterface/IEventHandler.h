// A handler that can be added to an event.
// The kind and query operations are supplied here for every implementation.
#pragma once

#include "VelkModelInterface/IObject.h"

namespace velk {

class VELK_INTERFACE IEventHandler : public IObject {
public:
    ~IEventHandler() override;
    ModelObjectKind ObjectKind() const override;
    const IObject* QueryObject(ModelObjectKind kind) const override;
};

}  // namespace velk
