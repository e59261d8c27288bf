// Tells whether a definition is being changed by the user (rather than by code). Without set-up
// no definition is; GUiBaseInterfaceProvider marks identifiers.
#pragma once

#include <string>

#include "VelkGUiBaseInterface/VelkGUiBaseInterfaceExport.h"

namespace velk {

class VELK_GUIBASE_INTERFACE_API ControlDefinitionChangeByUser {
public:
    static bool IsDefinitionChangeByUser(const std::wstring& definitionId);
};

}  // namespace velk
