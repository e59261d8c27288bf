// The library the unload checker loads: it pulls in libVelkGUiBaseImpl.so and drives it as a host
// would, so that unloading it unloads the library with the state its singletons then hold.
#include "UnloadScenario.h"

#include <string>
#include <utility>

#include "Event/ControlDefinitionChangeEvent.h"
#include "Event/JournalControlDefinitionChangeHandler.h"
#include "UiEventManager.h"
#include "UiManager.h"
#include "VelkDevService/VelkDevServiceExport.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionLibraryEvent.h"
#include "interface/OwnerPtr.h"

namespace {

// A definition that owns its change event as the announcing kinds do, so that its destruction
// reports kind 5 to the journal.
class UnloadTestDefinition final : public velk::IControlDefinition {
public:
    explicit UnloadTestDefinition(std::wstring id) : m_id(std::move(id)) {
        m_opChangeEvent = velk::OwnerPtr<velk::ControlDefinitionChangeEvent>(
            new velk::ControlDefinitionChangeEvent(L"UnloadTestDefineChangeEvent", this));
    }

    std::wstring GetId() const override { return m_id; }
    std::wstring GetCaption() const override { return m_id; }
    std::wstring GetTooltip() const override { return std::wstring(); }
    bool IsVisible() const override { return true; }
    bool IsEnabled() const override { return true; }
    velk::ControlDefinitionType GetType() const override { return velk::CDT_Label; }

private:
    std::wstring m_id;
    velk::OwnerPtr<velk::ControlDefinitionChangeEvent> m_opChangeEvent;
};

}  // namespace

extern "C" VELK_VISIBLE void velk_run_unload_scenario(const VelkUnloadScenarioInput* pInput,
                                                      VelkUnloadScenarioResult* pResult) {
    // The order of these two first calls is the order of the singletons' registration.
    velk::UiManager* pUiManager = nullptr;
    velk::IUiEventManager* pUiEventManager = nullptr;
    if (pInput->firstUse == VELK_FIRST_USE_UI_MANAGER) {
        pUiManager = velk::UiManager::GetInstance();
        pUiEventManager = velk::UiEventManager::GetInstance();
    } else {
        pUiEventManager = velk::UiEventManager::GetInstance();
        pUiManager = velk::UiManager::GetInstance();
    }

    velk::IControlDefinitionLibrary* pLibrary = pUiManager->GetControlDefinitionLibrary();
    const wchar_t* const ids[2] = {L"UnloadTestFirst", L"UnloadTestSecond"};
    for (int i = 0; i < 2; ++i) {
        auto* pDefinition = new UnloadTestDefinition(ids[i]);
        pResult->definitions[i] = pDefinition;
        pResult->added[i] =
            pLibrary->AddControlDefinition(velk::OwnerPtr<velk::IControlDefinition>(pDefinition));
    }

    pUiManager->SetDockManager(velk::OwnerPtr<velk::IDockManager>(pInput->pDockManager));
    pResult->synchronised = pUiManager->GetUiEditModeManager()->SyncUiEditMode(pInput->pUiDocument);

    pResult->pLibraryEvent = pLibrary->GetEvent();
    pResult->pUiEditModeEvent = pUiEventManager->GetUiEditModeEvent();
    pResult->pJournalHandler = velk::JournalControlDefinitionChangeHandler::GetInstance();
}
