// The UI manager singleton. It keeps the application window and the UI document-view manager
// (plain pointers, not owned), owns the dock manager it is given, and creates on first request
// and owns the UI edit-mode manager and the control definition library.
#pragma once

#include <cstdint>

#include "ControlDefinition/ControlDefinitionLibrary.h"
#include "UiEditModeManager.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/IUiManager.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API UiManager : public IUiManager {
public:
    // Built on the first call; destroyed at unload.
    static UiManager* GetInstance();

    UiManager();
    // Moves the owned services in the order edit-mode manager, dock manager, library; the
    // source keeps its plain pointers and owns nothing afterwards.
    UiManager(UiManager&& other);
    UiManager& operator=(UiManager&& other);
    UiManager(const UiManager&) = delete;
    UiManager& operator=(const UiManager&) = delete;
    // Destroys the library, then the dock manager, then the UI edit-mode manager.
    ~UiManager() override;

    IApplicationWindow* GetApplicationWindow() override;
    bool SetApplicationWindow(IApplicationWindow* pApplicationWindow) override;
    bool SetUiNotificationParent(std::uint64_t windowHandle) override;
    IUiDocumentViewManager* GetUiDocumentViewManager() override;
    void SetUiDocumentViewManager(IUiDocumentViewManager* pUiDocumentViewManager) override;
    IUiEditModeManager* GetUiEditModeManager() override;
    IControlDefinitionLibrary* GetControlDefinitionLibrary() const override;
    IDockManager* GetDockManager() const override;
    void SetDockManager(OwnerPtr<IDockManager> opDockManager) override;

private:
    IApplicationWindow* m_pApplicationWindow;
    IUiDocumentViewManager* m_pUiDocumentViewManager;
    OwnerPtr<UiEditModeManager> m_opUiEditModeManager;
    OwnerPtr<IDockManager> m_opDockManager;
    mutable OwnerPtr<ControlDefinitionLibrary> m_opControlDefinitionLibrary;
};

}  // namespace velk
