// Finds the edit-mode behaviour in force for a UI document. Without set-up there is none (no
// restriction); GUiBaseInterfaceProvider installs a look-up.
#pragma once

#include "VelkGUiBaseInterface/VelkGUiBaseInterfaceExport.h"
#include "VelkUiViewInterface/IUiDocument.h"
#include "interface/IUiEditModeBehavior.h"

namespace velk {

class VELK_GUIBASE_INTERFACE_API UiEditModeUtils {
public:
    static IUiEditModeBehavior* GetCurrentUiEditModeBehavior(IUiDocument* pUiDocument);
};

}  // namespace velk
