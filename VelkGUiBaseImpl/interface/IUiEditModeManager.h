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
    // Null for a null UI document or one without a UI edit mode; the UI edit mode owns it.
    virtual IUiEditModeBehavior* GetUiEditModeBehavior(IUiDocument* pUiDocument) = 0;
    // True only when a UI edit mode was made, replaced or removed and announced; re-entry: false.
    virtual bool SyncUiEditMode(IUiDocument* pUiDocument) = 0;
    // False for a null UI document or one without a UI edit mode; announces nothing.
    virtual bool UpdateEditModeUi(IUiDocument* pUiDocument) = 0;
    // The UI event manager's event, which that manager owns.
    virtual IUiEditModeEvent* GetUiEditModeEvent() = 0;
    // Clears every UI edit mode's UI first, then destroys them all; announces nothing.
    virtual void ClearUiEditModes() = 0;
    // Nothing for a null UI document; announces nothing.
    virtual void ClearUiEditMode(IUiDocument* pUiDocument) = 0;
};

}  // namespace velk
