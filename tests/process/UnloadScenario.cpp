// The library the unload checker loads: it pulls in libVelkGUiBaseImpl.so and drives it as a host
// would, from the factory in the access point, so that unloading it unloads the library with the
// state its singletons then hold.
#include "UnloadScenario.h"

#include <string>
#include <utility>

#include "Event/JournalControlDefinitionChangeHandler.h"
#include "UiEventManager.h"
#include "UiManager.h"
#include "VelkDevService/VelkDevServiceExport.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionFactory.h"
#include "interface/IControlDefinitionLibraryEvent.h"
#include "interface/OwnerPtr.h"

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

    // Two kinds that own a change event, so that their destruction reports kind 5 to the journal.
    velk::IControlDefinitionFactory* pFactory =
        velk::GUiBaseInterfaceProvider::GetControlDefinitionFactory();
    pResult->pFactory = pFactory;
    velk::IControlDefinitionLibrary* pLibrary = pUiManager->GetControlDefinitionLibrary();
    if (pFactory != nullptr) {
        velk::OwnerPtr<velk::IControlDefinition> made[2] = {
            pFactory->CreateLabel(L"UnloadTestFirst", L"就绪", L""),
            pFactory->CreateComboBox(L"UnloadTestSecond", L"单位")};
        for (int i = 0; i < 2; ++i) {
            pResult->definitions[i] = made[i].get();
            pResult->added[i] = pLibrary->AddControlDefinition(std::move(made[i]));
        }
    }

    pUiManager->SetDockManager(velk::OwnerPtr<velk::IDockManager>(pInput->pDockManager));
    pResult->synchronised = pUiManager->GetUiEditModeManager()->SyncUiEditMode(pInput->pUiDocument);

    pResult->pLibraryEvent = pLibrary->GetEvent();
    pResult->pUiEditModeEvent = pUiEventManager->GetUiEditModeEvent();
    pResult->pJournalHandler = velk::JournalControlDefinitionChangeHandler::GetInstance();
}
