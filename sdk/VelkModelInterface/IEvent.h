// An event of the model: something handlers can be added to.
// The kind and query operations are supplied here for every implementation.
#pragma once

#include "VelkModelInterface/IObject.h"

namespace velk {

class VELK_INTERFACE IEvent : public IObject {
public:
    ~IEvent() override;
    ModelObjectKind ObjectKind() const override;
    const IObject* QueryObject(ModelObjectKind kind) const override;
};

}  // namespace velk
