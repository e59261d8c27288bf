// The one place through which the host and the view layer reach the UI-layer services: the
// application window and document-view manager (not owned), the dock manager, the UI edit-mode
// manager and the control definition library (owned).
#pragma once

#include <cstdint>

#include "VelkDevService/VelkDevServiceExport.h"
#include "interface/IApplicationWindow.h"
#include "interface/IControlDefinitionLibrary.h"
#include "interface/IDockManager.h"
#include "interface/IUiEditModeManager.h"
#include "interface/OwnerPtr.h"

namespace velk {

class IUiDocumentViewManager;

class VELK_INTERFACE IUiManager {
public:
    virtual ~IUiManager() = default;
    virtual IApplicationWindow* GetApplicationWindow() = 0;
    virtual bool SetApplicationWindow(IApplicationWindow* pApplicationWindow) = 0;
    // Passes the parent window of UI notifications on to the UI notification factory.
    virtual bool SetUiNotificationParent(std::uint64_t windowHandle) = 0;
    virtual IUiDocumentViewManager* GetUiDocumentViewManager() = 0;
    virtual void SetUiDocumentViewManager(IUiDocumentViewManager* pUiDocumentViewManager) = 0;
    virtual IUiEditModeManager* GetUiEditModeManager() = 0;
    virtual IControlDefinitionLibrary* GetControlDefinitionLibrary() const = 0;
    virtual IDockManager* GetDockManager() const = 0;
    virtual void SetDockManager(OwnerPtr<IDockManager> opDockManager) = 0;
};

}  // namespace velk
