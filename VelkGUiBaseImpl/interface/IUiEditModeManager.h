// Keeps the UI edit mode of the UI document last synchronised in line with the top active edit
// mode of its document, and owns that UI edit mode. The UI manager owns the one manager.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"
#include "interface/IUiEditModeBehavior.h"
#include "interface/IUiEditModeEvent.h"

namespace velk {

class IUiDocument;

class VELK_INTERFACE IUiEditModeManager {
public:
    virtual ~IUiEditModeManager() = default;
    virtual IUiEditModeBehavior* GetUiEditModeBehavior(IUiDocument* pUiDocument) = 0;
    virtual bool SyncUiEditMode(IUiDocument* pUiDocument) = 0;
    virtual bool UpdateEditModeUi(IUiDocument* pUiDocument) = 0;
    virtual IUiEditModeEvent* GetUiEditModeEvent() = 0;
    virtual void ClearUiEditModes() = 0;
    virtual void ClearUiEditMode(IUiDocument* pUiDocument) = 0;
};

}  // namespace velk
