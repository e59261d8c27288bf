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
    // The pointer last set, null until then; not owned.
    virtual IApplicationWindow* GetApplicationWindow() = 0;
    // Keeps any pointer, null included, without owning it; always true.
    virtual bool SetApplicationWindow(IApplicationWindow* pApplicationWindow) = 0;
    // The notification factory's answer; false with a warning when there is none; keeps nothing.
    virtual bool SetUiNotificationParent(std::uint64_t windowHandle) = 0;
    // The pointer last set, null until then; not owned.
    virtual IUiDocumentViewManager* GetUiDocumentViewManager() = 0;
    // Keeps any pointer, null included, without owning it.
    virtual void SetUiDocumentViewManager(IUiDocumentViewManager* pUiDocumentViewManager) = 0;
    // Made on the first call, the same one afterwards; the UI manager keeps ownership.
    virtual IUiEditModeManager* GetUiEditModeManager() = 0;
    // Made on the first call, the same one afterwards; registering it for Get is the host's part.
    virtual IControlDefinitionLibrary* GetControlDefinitionLibrary() const = 0;
    // Null until one is given; the UI manager keeps ownership.
    virtual IDockManager* GetDockManager() const = 0;
    // Destroys the one held first; an empty argument leaves none.
    virtual void SetDockManager(OwnerPtr<IDockManager> opDockManager) = 0;
};

}  // namespace velk
