// Loads the shared library as a host process does, through dlopen of a scenario library that uses
// it, and checks what its load registers (the validator factory, the control definition factory)
// and in which order its unload tears things down. It links the stand-ins only, so their records
// and the access points they define outlive the library.
// Usage: velk_unload_checker ui-manager-first|ui-event-manager-first <scenario> <library>
#include <dlfcn.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "UnloadScenario.h"
#include "VelkDevService/WeakReferenceable.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "VelkJournalInterface/JournalRecord.h"
#include "VelkModelInterface/EditModeProvider.h"
#include "VelkModelInterface/IDocument.h"
#include "VelkModelInterface/IEditMode.h"
#include "VelkUiViewInterface/IUiDocument.h"
#include "interface/IDockManager.h"
#include "interface/IUiEditMode.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace {

using velk::GUiBaseInterfaceProvider;
using velk::JournalProvider;
using velk::JournalRecord;
using Link = velk::WeakPtr<const velk::WeakReferenceable>;

// Running count of failed checks. Checking goes on after a failure so that one run reports as many
// as it can; main turns a non-zero count into exit status 1 at the end.
int g_failures = 0;

// Reports and counts a failure but does not stop the run. A caller that cannot go on, for example
// when dlopen gave no handle, has to return by itself.
void Check(bool condition, const std::string& message) {
    if (!condition) {
        std::fprintf(stderr, "FAILED: %s\n", message.c_str());
        ++g_failures;
    }
}

// What one observation point of the unload saw.
struct Sample {
    // Compared as text with the labels in ExpectedUnload, so a label changed in Observe's callers
    // or in Describe has to change there too.
    std::string what;
    // Total since the process started, with the call made at load included: rows of the unload
    // therefore start at 1 and reach 2 with Set(null).
    std::size_t validatorSetCalls;
    bool validatorRegistered;
    bool factoryRegistered;  // IControlDefinitionFactory::m_pFactory set
    bool journalHandlerAlive;
    bool uiEditModeEventAlive;
    bool libraryEventAlive;
    bool firstAlive;
    bool secondAlive;
};

// The library's objects watched through weak links, whose proxies outlive the library.
struct Watch {
    // Kept for comparing addresses in Describe. They dangle once the library is gone, so they must
    // not be dereferenced; whether a definition still lives is read from the links below.
    const velk::IControlDefinition* definitions[2] = {nullptr, nullptr};
    Link first;
    Link second;
    Link libraryEvent;
    Link uiEditModeEvent;
    Link journalHandler;
    const velk::WeakReferenceable* pJournalHandler =
        nullptr;  // compared only while it is destroyed
    // Filled by Observe from the moment the hooks are installed, and emptied just before the
    // unload so that the comparison sees teardown rows alone.
    std::vector<Sample> samples;
    int uiEditModesMade = 0;
    int uiEditModesDestroyed = 0;
};

Watch* g_pWatch = nullptr;

// Takes a snapshot of all watched state at the moment of the call. It runs inside destructors and
// listeners while the unload is under way, which is what turns the teardown order into rows that
// can be compared.
void Observe(const std::string& what) {
    const Watch& watch = *g_pWatch;
    // The values are matched to Sample by position, and most are bool, so two swapped entries
    // would compile without complaint. Keep this order the same as the member order, and that of
    // the rows in ExpectedUnload.
    g_pWatch->samples.push_back(
        {what, GUiBaseInterfaceProvider::GetValidatorFactorySetCalls().size(),
         GUiBaseInterfaceProvider::GetValidatorFactory() != nullptr,
         GUiBaseInterfaceProvider::GetControlDefinitionFactory() != nullptr,
         watch.journalHandler.Get() != nullptr, watch.uiEditModeEvent.Get() != nullptr,
         watch.libraryEvent.Get() != nullptr, watch.first.Get() != nullptr,
         watch.second.Get() != nullptr});
}

// The journal handler's destruction, as the weak-reference base tells it: the one load-time
// teardown step between the singletons' and the control definition factory's.
void ObserveDestruction(const velk::WeakReferenceable* pDestroyed) {
    // The remembered address stays null until the scenario has returned, so destructions before
    // that are passed over. Only the address is compared, because the object is already being
    // destroyed when this is called.
    if (g_pWatch != nullptr && pDestroyed == g_pWatch->pJournalHandler) {
        Observe("journal handler destroyed");
    }
}

// Names the definition by its address, because by the time of a kind 5 record it is being
// destroyed. A record of kind 5 for definitions[0] gives "kind 5 of the first definition", the
// exact label ExpectedUnload uses.
std::string Describe(const JournalRecord& record) {
    std::string of = "an unknown definition";
    // Both stored addresses are null until the scenario returns, so without the null test a record
    // with no definition would pass for the first one. Records made while the scenario runs come
    // out as unknown; their samples are dropped before the unload.
    if (record.pDefinition != nullptr && record.pDefinition == g_pWatch->definitions[0]) {
        of = "the first definition";
    } else if (record.pDefinition != nullptr && record.pDefinition == g_pWatch->definitions[1]) {
        of = "the second definition";
    }
    return "kind " + std::to_string(record.kind) + " of " + of;
}

class WatchedDockManager final : public velk::IDockManager {
public:
    // This code belongs to the checker's executable, so it is still mapped when the library's
    // teardown calls it.
    ~WatchedDockManager() override { Observe("dock manager destroyed"); }
};

// Made by the maker that main installs, and owned by the UI edit-mode manager afterwards. The two
// counters show that exactly one was made and destroyed; the sample shows when it went.
class WatchedUiEditMode final : public velk::IUiEditMode {
public:
    WatchedUiEditMode(velk::IDocument* pDocument, int uiDocumentId, std::wstring type)
        : m_pDocument(pDocument), m_uiDocumentId(uiDocumentId), m_type(std::move(type)) {
        ++g_pWatch->uiEditModesMade;
    }
    ~WatchedUiEditMode() override {
        ++g_pWatch->uiEditModesDestroyed;
        Observe("UI edit mode destroyed");
    }

    velk::IDocument* GetDocument() override { return m_pDocument; }
    int GetUiDocumentId() override { return m_uiDocumentId; }
    std::wstring GetEditModeType() override { return m_type; }
    velk::IUiEditModeBehavior* GetUiEditModeBehavior() override { return nullptr; }
    void UpdateUi() override {}
    void ClearUi() override {}

private:
    velk::IDocument* m_pDocument;
    int m_uiDocumentId;
    std::wstring m_type;
};

// Serves by its address alone: main registers an active edit mode for it, and UiDocument hands the
// same address back, which is how the two are connected.
class Document final : public velk::IDocument {};

class EditMode final : public velk::IEditMode {
public:
    std::wstring GetEditModeType() override { return L"UnloadTestEditMode"; }
};

class UiDocument final : public velk::IUiDocument {
public:
    // Keeps a plain pointer, so the document has to outlive this object; main declares them in
    // that order.
    explicit UiDocument(velk::IDocument* pDocument) : m_pDocument(pDocument) {}
    int GetId() const override { return 1; }
    velk::IDocument* GetDbDocument() const override { return m_pDocument; }

private:
    velk::IDocument* m_pDocument;
};

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

// One row per observation point: how many IValidatorFactory::Set calls there were, whether a
// validator factory and a control definition factory were registered, and which watched objects
// were still alive.
void PrintTimeline(const std::vector<Sample>& samples) {
    // The column widths here repeat those of the row format below; change both together or the
    // table no longer lines up.
    std::fprintf(stderr, "    %-34s %-4s %-10s %-8s %-8s %-9s %-10s %-6s %s\n", "observation",
                 "Set", "validators", "factory", "journal", "UI event", "lib event", "first",
                 "second");
    for (const Sample& s : samples) {
        std::fprintf(stderr, "    %-34s %-4zu %-10s %-8s %-8s %-9s %-10s %-6s %s\n", s.what.c_str(),
                     s.validatorSetCalls, YesNo(s.validatorRegistered), YesNo(s.factoryRegistered),
                     YesNo(s.journalHandlerAlive), YesNo(s.uiEditModeEventAlive),
                     YesNo(s.libraryEventAlive), YesNo(s.firstAlive), YesNo(s.secondAlive));
    }
}

// Unload runs the at-exit teardown in reverse order of registration: the first-use singletons
// (the one used last goes first), the journal handler, the control definition factory (which
// empties its access point), last the validator factory. The UI manager destroys the library
// (its event first, then the definitions in the order of adding, each still reporting kind 5 to
// the journal), then the dock manager, then the UI edit-mode manager with the UI edit mode it
// keeps.
std::vector<Sample> ExpectedUnload(bool uiEventManagerUsedFirst) {
    // Teardown reverses the order of first use. With the UI manager first, the event manager is
    // destroyed before it and the UI event is already gone in the first row. With the event
    // manager first, the event stays alive through the first four rows.
    const bool event = uiEventManagerUsedFirst;  // it then outlives the UI manager
    // A definition reports kind 5 while its own weak link still resolves, so the first one reads
    // alive in row one and dead in row two. The journal handler is different: its link already
    // reads null when its destruction is announced. In the last row the control definition factory
    // has gone before the validator factory is unset, so both columns read no.
    return {
        {"kind 5 of the first definition", 1, true, true, true, event, false, true, true},
        {"kind 5 of the second definition", 1, true, true, true, event, false, false, true},
        {"dock manager destroyed", 1, true, true, true, event, false, false, false},
        {"UI edit mode destroyed", 1, true, true, true, event, false, false, false},
        {"journal handler destroyed", 1, true, true, false, false, false, false, false},
        {"validator factory Set(null)", 2, false, false, false, false, false, false, false},
    };
}

// Any difference in number, order or content of the rows counts as a single failure; both tables
// are then printed so that the differing row can be found.
void CheckUnload(const std::vector<Sample>& actual, const std::vector<Sample>& expected) {
    bool same = actual.size() == expected.size();
    // The loop starts only when the sizes agree, so indexing expected with the same i stays in
    // range, and it ends at the first row that differs.
    for (std::size_t i = 0; same && i < actual.size(); ++i) {
        const Sample& a = actual[i];
        const Sample& e = expected[i];
        same = a.what == e.what && a.validatorSetCalls == e.validatorSetCalls &&
               a.validatorRegistered == e.validatorRegistered &&
               a.factoryRegistered == e.factoryRegistered &&
               a.journalHandlerAlive == e.journalHandlerAlive &&
               a.uiEditModeEventAlive == e.uiEditModeEventAlive &&
               a.libraryEventAlive == e.libraryEventAlive && a.firstAlive == e.firstAlive &&
               a.secondAlive == e.secondAlive;
    }
    Check(same, "the unload did not tear down in the expected order");
    if (!same) {
        std::fprintf(stderr,
                     "  (Set: IValidatorFactory::Set calls so far; validators: a validator "
                     "factory registered; factory: IControlDefinitionFactory::m_pFactory set; "
                     "then whether each watched object was alive: the journal handler, the UI "
                     "edit-mode event, the library event, the first and second definitions)\n");
        std::fprintf(stderr, "  expected:\n");
        PrintTimeline(expected);
        std::fprintf(stderr, "  actual:\n");
        PrintTimeline(actual);
    }
}

bool IsLoaded(const char* path) {
    // RTLD_NOLOAD yields a handle only if the library is already resident, so asking does not load
    // it. A successful probe still raises the reference count; unless that is given back, the
    // checker would itself keep the library loaded and the unload could not happen.
    void* pHandle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (pHandle == nullptr) {
        return false;
    }
    dlclose(pHandle);  // the probe itself took a reference
    return true;
}

// Status 2 tells a wrong command line from failed checks, which end with 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: velk_unload_checker ui-manager-first|ui-event-manager-first "
                 "<scenario library> <GUI base library>\n");
    return 2;
}

}  // namespace

// Runs in fixed phases: install the hooks, load, use, unload, compare. Each phase relies on the
// state the one before left, and the hooks stay in place until the teardown has been recorded.
int main(int argc, char** argv) {
    if (argc != 4) {
        return Usage();
    }
    const std::string order = argv[1];
    if (order != "ui-manager-first" && order != "ui-event-manager-first") {
        return Usage();
    }
    const bool uiEventManagerFirst = order == "ui-event-manager-first";
    const char* const scenarioPath = argv[2];
    const char* const libraryPath = argv[3];

    // Lives in main's frame, as do the documents and the edit mode below, so all of them are still
    // there while dlclose runs the library's destructors.
    Watch watch;
    g_pWatch = &watch;
    Document document;
    EditMode editMode;
    UiDocument uiDocument(&document);
    // Gives the document an active edit mode before the scenario synchronises the UI document that
    // refers to it.
    velk::EditModeProvider::SetTopActiveEditMode(&document, &editMode);
    // Supplies the watched edit mode in an OwnerPtr, so whoever asked for it decides when it dies.
    // That moment is one of the expected rows.
    GUiBaseInterfaceProvider::SetUiEditModeMaker(
        [](velk::IDocument* pDocument, int uiDocumentId, const std::wstring& type) {
            return velk::OwnerPtr<velk::IUiEditMode>(
                new WatchedUiEditMode(pDocument, uiDocumentId, type));
        });
    // The listeners go in before dlopen because the library registers its validator factory while
    // it is being loaded.
    JournalProvider::SetListener([](const JournalRecord& record) { Observe(Describe(record)); });
    GUiBaseInterfaceProvider::SetValidatorFactorySetListener([](velk::IValidatorFactory* p) {
        Observe(p == nullptr ? "validator factory Set(null)" : "validator factory Set(factory)");
    });
    velk::WeakReferenceable::SetDestructionListener(ObserveDestruction);

    // Load.
    Check(!IsLoaded(libraryPath), "the GUI base library is loaded before the scenario is");
    // The counts of 1 after loading and 2 after unloading are absolute, so they mean something
    // only if nothing was recorded before.
    Check(GUiBaseInterfaceProvider::GetValidatorFactorySetCalls().empty(),
          "IValidatorFactory::Set was called before the library was loaded");
    Check(GUiBaseInterfaceProvider::GetControlDefinitionFactory() == nullptr,
          "IControlDefinitionFactory::m_pFactory is set before the library was loaded");
    // The library comes in as a dependency of the scenario, and its load-time initialisers have
    // run by the time dlopen returns, so the registrations can be checked at once. RTLD_NOW makes
    // an unresolved function fail here instead of halfway through the scenario.
    void* pScenario = dlopen(scenarioPath, RTLD_NOW | RTLD_LOCAL);
    if (pScenario == nullptr) {
        std::fprintf(stderr, "FAILED: cannot load %s: %s\n", scenarioPath, dlerror());
        return 1;
    }
    const std::vector<velk::IValidatorFactory*> loadCalls =
        GUiBaseInterfaceProvider::GetValidatorFactorySetCalls();
    // Remembered to identify the factory: the same address must be the first entry of the call
    // list after the unload.
    velk::IValidatorFactory* const pFactory = loadCalls.empty() ? nullptr : loadCalls.front();
    Check(loadCalls.size() == 1 && pFactory != nullptr,
          "loading did not register the validator factory with exactly one IValidatorFactory::Set "
          "(calls: " +
              std::to_string(loadCalls.size()) + ")");
    // The null test matters because two null pointers would compare equal and hide a load that
    // registered nothing.
    Check(GUiBaseInterfaceProvider::GetValidatorFactory() == pFactory && pFactory != nullptr,
          "after loading, the registered validator factory is not the one the library set");
    velk::IControlDefinitionFactory* const pDefinitionFactory =
        GUiBaseInterfaceProvider::GetControlDefinitionFactory();
    Check(pDefinitionFactory != nullptr,
          "loading did not store a control definition factory in "
          "IControlDefinitionFactory::m_pFactory");
    Check(JournalProvider::GetCreateCallCount() == 0 && JournalProvider::GetRecords().empty(),
          "loading handed something to the journal, though no change event exists yet");

    // Use.
    auto run = reinterpret_cast<VelkRunUnloadScenario>(dlsym(pScenario, VELK_RUN_UNLOAD_SCENARIO));
    if (run == nullptr) {
        std::fprintf(stderr, "FAILED: %s has no %s: %s\n", scenarioPath, VELK_RUN_UNLOAD_SCENARIO,
                     dlerror());
        return 1;
    }
    // The dock manager is not deleted here: the scenario wraps it in an OwnerPtr and gives it to
    // the UI manager, whose teardown must destroy it to produce its row.
    const VelkUnloadScenarioInput input{
        uiEventManagerFirst ? VELK_FIRST_USE_UI_EVENT_MANAGER : VELK_FIRST_USE_UI_MANAGER,
        &uiDocument, new WatchedDockManager()};
    // Zeroed first, because the scenario leaves the definitions and added flags untouched when it
    // finds no factory; they then read as null and false and the checks below report it.
    VelkUnloadScenarioResult result{};
    run(&input, &result);
    watch.definitions[0] = result.definitions[0];
    watch.definitions[1] = result.definitions[1];
    // The links have to be made while the objects are alive; from here on they tell life from
    // death without touching the objects.
    watch.first = result.definitions[0];
    watch.second = result.definitions[1];
    watch.libraryEvent = result.pLibraryEvent;
    watch.uiEditModeEvent = result.pUiEditModeEvent;
    watch.journalHandler = result.pJournalHandler;
    // From this assignment on, ObserveDestruction recognises the journal handler.
    watch.pJournalHandler = result.pJournalHandler;

    Check(result.pFactory == pDefinitionFactory && pDefinitionFactory != nullptr,
          "the scenario did not find the loaded factory in IControlDefinitionFactory::m_pFactory");
    Check(result.added[0] && result.added[1], "the library refused a test definition");
    Check(result.synchronised && watch.uiEditModesMade == 1,
          "the UI edit-mode manager did not make and keep one UI edit mode");
    Check(watch.first.Get() != nullptr && watch.second.Get() != nullptr &&
              watch.libraryEvent.Get() != nullptr && watch.uiEditModeEvent.Get() != nullptr &&
              watch.journalHandler.Get() != nullptr,
          "an object the scenario handed back is not alive before the unload");
    // Kind 4 arrives as each definition is created, so two records in the order of creation are
    // expected before any kind 5. The size is tested first, which keeps the indexing in range.
    const std::vector<JournalRecord> created = JournalProvider::GetRecords();
    Check(created.size() == 2 && created[0].kind == 4 &&
              created[0].pDefinition == watch.definitions[0] && created[1].kind == 4 &&
              created[1].pDefinition == watch.definitions[1],
          "the journal did not receive kind 4 of each test definition, in order");
    // Also proves that the probe can find the library under this path. With a path that never
    // matches, the "not loaded" check after the unload would pass without showing anything.
    Check(IsLoaded(libraryPath), "the GUI base library is not found loaded while in use");

    // Unload.
    watch.samples.clear();
    // Gives up the checker's reference to the scenario, and with it the library it pulled in.
    // Teardown runs inside this call, so the samples are complete when it returns. A failure is
    // counted and the probes below then decide whether to go on.
    if (dlclose(pScenario) != 0) {
        const char* pError = dlerror();
        Check(false, std::string("dlclose failed: ") + (pError != nullptr ? pError : "?"));
    }
    const std::vector<Sample> samples = watch.samples;
    const bool scenarioLoaded = IsLoaded(scenarioPath);
    const bool libraryLoaded = IsLoaded(libraryPath);
    Check(!scenarioLoaded, "the scenario library is still loaded after dlclose");
    Check(!libraryLoaded,
          "the GUI base library is still loaded after dlclose: something pins it (gnu-unique "
          "symbols do: readelf -Ws --dyn-syms libVelkGUiBaseImpl.so | grep UNIQUE)");
    if (scenarioLoaded || libraryLoaded) {
        // Its teardown would run at exit, with the scenario's code gone: stop here.
        std::fflush(stderr);
        // Leaves without running at-exit handlers or static destructors; stderr is flushed
        // beforehand so that the messages are not left to _Exit.
        std::_Exit(1);
    }

    CheckUnload(samples, ExpectedUnload(uiEventManagerFirst));
    const std::vector<velk::IValidatorFactory*> allCalls =
        GUiBaseInterfaceProvider::GetValidatorFactorySetCalls();
    Check(allCalls.size() == 2 && allCalls[0] == pFactory && allCalls[1] == nullptr,
          "over load and unload, IValidatorFactory::Set was not called with the factory and then "
          "null");
    Check(watch.uiEditModesDestroyed == 1, "the kept UI edit mode was not destroyed at unload");
    Check(GUiBaseInterfaceProvider::GetControlDefinitionFactory() == nullptr,
          "IControlDefinitionFactory::m_pFactory is still set after the unload");

    // The hooks come out before g_pWatch is cleared, since the journal and validator listeners
    // call Observe, which needs it. The active edit mode is unset as well, because it points to a
    // local of main.
    JournalProvider::SetListener(nullptr);
    GUiBaseInterfaceProvider::SetValidatorFactorySetListener(nullptr);
    velk::WeakReferenceable::SetDestructionListener(nullptr);
    GUiBaseInterfaceProvider::SetUiEditModeMaker(nullptr);
    velk::EditModeProvider::SetTopActiveEditMode(&document, nullptr);
    g_pWatch = nullptr;

    if (g_failures != 0) {
        std::fprintf(stderr, "%d unload check(s) failed (%s)\n", g_failures, order.c_str());
        return 1;
    }
    std::printf("load and unload checks passed (%s)\n", order.c_str());
    return 0;
}
