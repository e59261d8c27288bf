// The seam between the unload checker and the scenario library it loads: the one entry point,
// what the checker hands in and what the scenario hands back. The checker keeps the UI document
// it passes; the dock manager it passes belongs to the UI manager from then on.
#pragma once

namespace velk {
class IControlDefinition;
class IControlDefinitionFactory;
class IDockManager;
class IUiDocument;
class WeakReferenceable;
}  // namespace velk

// Which of the two first-use singletons the scenario asks for first.
enum VelkUnloadFirstUse : int {
    VELK_FIRST_USE_UI_MANAGER = 0,
    VELK_FIRST_USE_UI_EVENT_MANAGER = 1,
};

struct VelkUnloadScenarioInput {
    VelkUnloadFirstUse firstUse;
    velk::IUiDocument* pUiDocument;    // its document has an active edit mode
    velk::IDockManager* pDockManager;  // handed over to the UI manager
};

// Addresses only: everything here lives in the loaded library and goes at unload.
struct VelkUnloadScenarioResult {
    const velk::IControlDefinitionFactory* pFactory;  // the one it found and made definitions by
    bool added[2];      // AddControlDefinition's answers, in the order of adding
    bool synchronised;  // SyncUiEditMode's answer
    const velk::IControlDefinition* definitions[2];
    const velk::WeakReferenceable* pLibraryEvent;
    const velk::WeakReferenceable* pUiEditModeEvent;
    const velk::WeakReferenceable* pJournalHandler;
};

extern "C" {
using VelkRunUnloadScenario = void (*)(const VelkUnloadScenarioInput* pInput,
                                       VelkUnloadScenarioResult* pResult);
}

#define VELK_RUN_UNLOAD_SCENARIO "velk_run_unload_scenario"
