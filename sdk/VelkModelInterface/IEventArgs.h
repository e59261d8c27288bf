// The arguments of one emission of an event.
// The kind and query operations are supplied here for every implementation.
#pragma once

#include "VelkModelInterface/IObject.h"

namespace velk {

class VELK_INTERFACE IEventArgs : public IObject {
public:
    ~IEventArgs() override;
    ModelObjectKind ObjectKind() const override;
    const IObject* QueryObject(ModelObjectKind kind) const override;
};

}  // namespace velk
