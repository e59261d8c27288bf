// The UI event manager singleton: it owns the one UI edit-mode event, on which the UI edit-mode
// manager announces its changes and outside code registers handlers.
#pragma once

#include "Event/UiEditModeEvent.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/IUiEventManager.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API UiEventManager : public IUiEventManager {
public:
    // Built on the first call; destroyed at unload.
    static IUiEventManager* GetInstance();

    IUiEditModeEvent* GetUiEditModeEvent() override;
    ~UiEventManager() override;

    UiEventManager(const UiEventManager&) = delete;
    UiEventManager& operator=(const UiEventManager&) = delete;

private:
    UiEventManager();

    OwnerPtr<UiEditModeEvent> m_opUiEditModeEvent;
};

}  // namespace velk
