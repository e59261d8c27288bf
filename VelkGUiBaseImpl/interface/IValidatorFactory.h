// The factory of input validators. The library's one factory registers itself through Set when
// built and unregisters when destroyed.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE IValidatorFactory {
public:
    virtual ~IValidatorFactory() = default;

protected:
    void Set(IValidatorFactory* pFactory);
};

}  // namespace velk
