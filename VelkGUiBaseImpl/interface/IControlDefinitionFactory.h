// The factory of control definitions and references. The one factory of the library stores
// itself in m_pFactory, through which the host reaches it.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE IControlDefinitionFactory {
public:
    virtual ~IControlDefinitionFactory() = default;

protected:
    // The library's one factory from load to unload, null before and after; never owned.
    static IControlDefinitionFactory* m_pFactory;
};

}  // namespace velk
