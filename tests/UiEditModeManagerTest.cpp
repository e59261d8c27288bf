// The UI edit-mode manager: how a synchronisation creates, replaces and removes the one UI edit
// mode it keeps, the order of the outside calls, and what UI edit modes and event handlers that
// call back into the manager can and cannot do.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "UiEditModeManager.h"
#include "UiEventManager.h"
#include "VelkCommandAction/CommandActionProvider.h"
#include "VelkDevService/AssertHelper.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkGUiBaseInterface/RecordingUiEditMode.h"
#include "VelkModelInterface/EditModeProvider.h"
#include "VelkUiViewInterface/IUiDocument.h"
#include "interface/IUiEditModeEventArgs.h"
#include "interface/IUiEditModeEventHandler.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using Log = std::vector<std::wstring>;

class FakeDocument : public IDocument {};

class FakeUiDocument : public IUiDocument {
public:
    FakeUiDocument(int id, IDocument* pDocument) : m_id(id), m_pDocument(pDocument) {}
    int GetId() const override { return m_id; }
    IDocument* GetDbDocument() const override { return m_pDocument; }
    // Changes the document while the identifier stays, which lets a test leave a mode kept for a
    // UI document whose document is now null or another one.
    void SetDbDocument(IDocument* pDocument) { m_pDocument = pDocument; }

private:
    int m_id;
    IDocument* m_pDocument;
};

class FakeEditMode : public IEditMode {
public:
    explicit FakeEditMode(std::wstring type) : m_type(std::move(type)) {}
    std::wstring GetEditModeType() override { return m_type; }

private:
    std::wstring m_type;
};

class FakeAction : public IAction {
public:
    explicit FakeAction(std::wstring commandId) : m_commandId(std::move(commandId)) {}
    std::wstring GetCommandId() override { return m_commandId; }

private:
    std::wstring m_commandId;
};

class FakeBehavior : public IUiEditModeBehavior {
public:
    bool IsCommandAllowed(const std::wstring&) override { return false; }
};

// What a UI edit mode of one type does besides logging; each hook runs at most once.
struct ModeHooks {
    std::function<void()> onUpdate;
    std::function<void()> onClear;
    std::function<void()> onDestroy;
    std::function<void()> onGetDocument;
    std::function<void()> onGetType;
    // Not a hook: the same pointer is answered at each call. It is borrowed, not owned.
    IUiEditModeBehavior* pBehavior = nullptr;
};

// Empties the hook before running it, so a hook that calls back into the same mode finds nothing
// to run the second time. With onClear calling ClearUiEditMode, ClearUi runs twice but the hook
// once, and the nesting ends there.
void RunOnce(std::function<void()>& hook) {
    // The callable moves to a local, so it stays alive while it runs even if it destroys the mode
    // that held it.
    std::function<void()> taken = std::move(hook);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    hook = nullptr;
    if (taken) {
        taken();
    }
}

// Logs like the default UI edit mode, then runs its hooks.
class HookedUiEditMode : public RecordingUiEditMode {
public:
    // Takes the hooks by value: each mode uses up its own copy, and the fixture's entry for the
    // type stays armed for the next mode made.
    HookedUiEditMode(IDocument* pDocument, int uiDocumentId, std::wstring type, ModeHooks hooks)
        : RecordingUiEditMode(pDocument, uiDocumentId, std::move(type)),
          m_hooks(std::move(hooks)) {}
    // Runs before the base destructor and while m_hooks still exists, so whatever the hook logs
    // comes before this mode's own destroy line.
    ~HookedUiEditMode() override { RunOnce(m_hooks.onDestroy); }

    // The answer is read first: the hook may destroy this mode.
    IDocument* GetDocument() override {
        IDocument* pDocument = RecordingUiEditMode::GetDocument();
        RunOnce(m_hooks.onGetDocument);
        return pDocument;
    }
    std::wstring GetEditModeType() override {
        std::wstring type = RecordingUiEditMode::GetEditModeType();
        RunOnce(m_hooks.onGetType);
        return type;
    }
    IUiEditModeBehavior* GetUiEditModeBehavior() override { return m_hooks.pBehavior; }
    void UpdateUi() override {
        // Logged first, so lines written by a nested call from the hook follow this mode's own
        // line; the expected logs depend on that order.
        RecordingUiEditMode::UpdateUi();
        RunOnce(m_hooks.onUpdate);
    }
    void ClearUi() override {
        RecordingUiEditMode::ClearUi();
        RunOnce(m_hooks.onClear);
    }

private:
    ModeHooks m_hooks;
};

// A mode made right after another was destroyed gets that one's address, every time: the slot
// freed last is handed out first, as a busy heap readily does.
class RecycledUiEditMode final : public HookedUiEditMode {
public:
    using HookedUiEditMode::HookedUiEditMode;
    // Only declared here: the definition needs RecycledSlots, whose storage is sized by this class
    // once it is complete.
    static void* operator new(std::size_t size);
    // A delete through a base pointer still ends here, since the virtual destructor finds the
    // deallocation function of the object's own class.
    static void operator delete(void* pSlot) noexcept;
};

// Hands out storage last in, first out: Give puts a slot at the back and Take reads the back, so a
// Take right after a Give returns that same slot.
class RecycledSlots {
public:
    RecycledSlots() {
        m_free.reserve(kCount);  // a deletion never allocates
        // Pushes slots 3, 2, 1, 0, so slot 0 lies at the back and goes out first. The test reads
        // the counter before decrementing it, so the body sees 0 as its last value and never a
        // wrapped one.
        for (std::size_t i = kCount; i-- > 0;) {
            m_free.push_back(m_slots[i]);
        }
    }
    void* Take() {
        if (m_free.empty()) {
            throw std::bad_alloc();
        }
        void* pSlot = m_free.back();
        m_free.pop_back();
        return pSlot;
    }
    // At most kCount slots exist and that much was reserved, so push_back does not grow the
    // vector; a throw here would end the program because of noexcept.
    void Give(void* pSlot) noexcept { m_free.push_back(pSlot); }

private:
    static constexpr std::size_t kCount = 4;
    alignas(RecycledUiEditMode) unsigned char m_slots[kCount][sizeof(RecycledUiEditMode)];
    std::vector<void*> m_free;  // the slot freed last at the back
};

RecycledSlots& Slots() {
    static RecycledSlots slots;
    return slots;
}

void* RecycledUiEditMode::operator new(std::size_t size) {
    // A slot has room for exactly one RecycledUiEditMode, so another size is refused instead of
    // being written into it.
    if (size != sizeof(RecycledUiEditMode)) {
        throw std::bad_alloc();
    }
    return Slots().Take();
}

void RecycledUiEditMode::operator delete(void* pSlot) noexcept {
    // A null put on the free list would later be handed out as storage.
    if (pSlot != nullptr) {
        Slots().Give(pSlot);
    }
}

IUiEditModeEvent* SharedEvent() {
    return UiEventManager::GetInstance()->GetUiEditModeEvent();
}

// Registered on the shared event for the life of one test.
class EventRecorder : public IUiEditModeEventHandler {
public:
    struct Call {
        int type;
        const IEvent* pEvent;
        std::size_t logSize;  // call-log lines written before the emission
    };

    EventRecorder() { SharedEvent()->Add(this); }
    // Without this the shared event would still hold a pointer to a recorder that is gone.
    ~EventRecorder() override { SharedEvent()->Delete(this); }

    void On(IUiEditModeEventArgs* pArgs) override {
        // Null arguments are recorded as type -1 and a null event, so they show up as a failed
        // expectation instead of a crash.
        calls.push_back(Call{pArgs == nullptr ? -1 : static_cast<int>(pArgs->GetType()),
                             pArgs == nullptr ? nullptr : pArgs->GetEvent(),
                             RecordingUiEditMode::GetCallLog().size()});
        RunOnce(onEvent);
    }

    std::vector<Call> calls;
    std::function<void()> onEvent;
};

struct Creation {
    IDocument* pDocument;
    int uiDocumentId;
    std::wstring type;
    // Stays null if the maker answers empty. Later it may point to a destroyed mode, and it serves
    // only for comparing addresses.
    const IUiEditMode* pMade;
};

// Joins the fake providers, the event recorder and one manager. The maker installed here records
// each creation and picks plain or recycled modes; SetTop and Sync drive a synchronisation, and
// NewLog returns what it made the modes do.
class UiEditModeManagerTest : public ::testing::Test {
protected:
    UiEditModeManagerTest() {
        GUiBaseInterfaceProvider::SetUiEditModeMaker(
            [this](IDocument* pDocument, int uiDocumentId, const std::wstring& type) {
                // Recorded before anything is made, so a request answered with an empty pointer
                // counts as a creation too.
                creations.push_back(Creation{pDocument, uiDocumentId, type, nullptr});
                if (makeEmpty) {
                    return OwnerPtr<IUiEditMode>();
                }
                OwnerPtr<IUiEditMode> opMade;
                if (recycleAddresses) {
                    // The look-up in hooks adds an empty ModeHooks for a type nobody set up, so a
                    // mode without hooks needs no preparation.
                    opMade = OwnerPtr<IUiEditMode>(
                        new RecycledUiEditMode(pDocument, uiDocumentId, type, hooks[type]));
                } else {
                    opMade = OwnerPtr<IUiEditMode>(
                        new HookedUiEditMode(pDocument, uiDocumentId, type, hooks[type]));
                }
                creations.back().pMade = opMade.get();
                return opMade;
            });
    }
    ~UiEditModeManagerTest() override {
        manager.reset();  // its modes may still run hooks that reach this fixture
        // The maker holds a pointer to this fixture, and the providers were given pointers to its
        // edit modes and to a test's actions. All of them are reached through static calls, so
        // left set they would carry over into the next test.
        GUiBaseInterfaceProvider::SetUiEditModeMaker(nullptr);
        EditModeProvider::Reset();
        CommandActionProvider::Reset();
    }

    // Makes the document of a UI document have this top active edit mode; null: none.
    void SetTop(const FakeUiDocument& uiDocument, const wchar_t* type) {
        FakeEditMode* pEditMode = nullptr;
        if (type != nullptr) {
            // One edit mode per type, kept for the fixture's life, because the provider is given
            // only a raw pointer. Asking for the same type again reuses the object.
            auto& slot = editModes[type];
            if (!slot) {
                slot = std::make_unique<FakeEditMode>(type);
            }
            pEditMode = slot.get();
        }
        // Asks the UI document for its document, which already sets off a HookedUiDocument's
        // look-up hook; such a hook has to be armed after this call.
        EditModeProvider::SetTopActiveEditMode(uiDocument.GetDbDocument(), pEditMode);
    }

    bool Sync(FakeUiDocument& uiDocument, const wchar_t* type) {
        SetTop(uiDocument, type);
        return manager->SyncUiEditMode(&uiDocument);
    }

    // The call-log lines written since the last call.
    Log NewLog() {
        // Returns the part of the log from index seen on and moves seen to the end. Called for its
        // side effect alone, as many tests do, it drops the lines of the set-up.
        Log all = RecordingUiEditMode::GetCallLog();
        Log fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return fresh;
    }

    FakeDocument docA;
    FakeDocument docB;
    FakeUiDocument uiA{7, &docA};
    FakeUiDocument uiB{9, &docB};
    std::map<std::wstring, std::unique_ptr<FakeEditMode>> editModes;
    std::map<std::wstring, ModeHooks> hooks;  // by edit-mode type, for modes made from now on
    bool makeEmpty = false;
    bool recycleAddresses = false;
    std::vector<Creation> creations;
    std::size_t seen = 0;
    EventRecorder events;
    // Declared last, so the documents, hooks and recorder exist before it and outlive it. Some
    // tests replace it to start over with no mode kept.
    std::unique_ptr<UiEditModeManager> manager = std::make_unique<UiEditModeManager>();
};

// ---------------------------------------------------------------------------------------------
// The table of synchronisations.

struct Step {
    char uiDocument;         // 'A' (identifier 7) or 'B' (identifier 9)
    const wchar_t* topType;  // the top active edit mode of its document; null: none active
    // The result of the synchronisation. In the table below true always comes with one event and
    // false with none, even where the kept mode was updated.
    bool expected;
    Log log;  // the UI edit modes' calls this step makes, in order
    int events;
    bool familyEnvironment = false;
    const wchar_t* commandId = nullptr;  // of the action in progress; null: none
};

struct SyncCase {
    const char* name;
    // All run on one manager, so each step starts from the mode the step before left kept.
    std::vector<Step> steps;
};

const Step kFirstA{'A', L"T", true, {L"create T 7", L"update T 7"}, 1};

// A second synchronisation of A with the type it already has: the result is false and no event
// comes, whatever the log says. Only the exact command tsFamilyDefaultModifyCmd inside the family
// environment yields an update line; another letter case, one character more or less, no action or
// no environment yields none.
Step SameTypeWith(bool familyEnvironment, const wchar_t* commandId, Log log) {
    Step step{'A', L"T", false, std::move(log), 0};
    step.familyEnvironment = familyEnvironment;
    step.commandId = commandId;
    return step;
}

// The order of the log lines is part of what is tested. A type change in one UI document makes the
// new mode before the old one is destroyed: clear T, create U, destroy T, update U. A switch to
// another UI document drops the old mode first: clear T, destroy T, create U, update U. If the
// other one has no active edit mode, nothing is dropped, so going back to A finds T still kept.
const std::vector<SyncCase>& SyncCases() {
    static const std::vector<SyncCase> cases = {
        {"FirstSynchronisation", {kFirstA}},
        {"SameTypeAgain", {kFirstA, {'A', L"T", false, {}, 0}}},
        {"FamilyDefaultModify",
         {kFirstA, SameTypeWith(true, L"tsFamilyDefaultModifyCmd", {L"update T 7"})}},
        {"FamilyCommandOtherCase", {kFirstA, SameTypeWith(true, L"TsFamilyDefaultModifyCmd", {})}},
        {"FamilyCommandLonger", {kFirstA, SameTypeWith(true, L"tsFamilyDefaultModifyCmd2", {})}},
        {"FamilyCommandShorter", {kFirstA, SameTypeWith(true, L"tsFamilyDefaultModifyCm", {})}},
        {"FamilyEnvironmentNoAction", {kFirstA, SameTypeWith(true, nullptr, {})}},
        {"FamilyCommandOutsideEnvironment",
         {kFirstA, SameTypeWith(false, L"tsFamilyDefaultModifyCmd", {})}},
        {"TypeChange",
         {kFirstA,
          {'A', L"U", true, {L"clear T 7", L"create U 7", L"destroy T 7", L"update U 7"}, 1},
          {'A', L"U", false, {}, 0}}},
        {"TypeDiffersOnlyInCase",
         {kFirstA,
          {'A', L"t", true, {L"clear T 7", L"create t 7", L"destroy T 7", L"update t 7"}, 1}}},
        {"EditModeEnded",
         {kFirstA,
          {'A', nullptr, true, {L"clear T 7", L"destroy T 7"}, 1},
          {'A', nullptr, false, {}, 0}}},
        {"NothingKeptNoneActive", {{'A', nullptr, false, {}, 0}}},
        {"AnotherUiDocumentActive",
         {kFirstA,
          {'B', L"U", true, {L"clear T 7", L"destroy T 7", L"create U 9", L"update U 9"}, 1},
          {'A', L"T", true, {L"clear U 9", L"destroy U 9", L"create T 7", L"update T 7"}, 1}}},
        {"AnotherUiDocumentNoneActive",
         {kFirstA, {'B', nullptr, false, {}, 0}, {'A', L"T", false, {}, 0}}},
    };
    return cases;
}

class UiEditModeSyncTable : public UiEditModeManagerTest,
                            public ::testing::WithParamInterface<SyncCase> {};

TEST_P(UiEditModeSyncTable, Steps) {
    // Owns the actions for the whole test, because the provider is given a raw pointer; the heap
    // objects also stay put when the vector grows.
    std::vector<std::unique_ptr<FakeAction>> actions;
    int stepIndex = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(stepIndex++));
        FakeUiDocument& uiDocument = step.uiDocument == 'A' ? uiA : uiB;
        CommandActionProvider::SetInProfileFamilyEnvironment(step.familyEnvironment);
        FakeAction* pAction = nullptr;
        if (step.commandId != nullptr) {
            actions.push_back(std::make_unique<FakeAction>(step.commandId));
            pAction = actions.back().get();
        }
        CommandActionProvider::SetCurrentAction(pAction);
        const std::size_t eventsBefore = events.calls.size();
        const std::size_t creationsBefore = creations.size();

        EXPECT_EQ(Sync(uiDocument, step.topType), step.expected);

        EXPECT_EQ(NewLog(), step.log);
        ASSERT_EQ(events.calls.size() - eventsBefore, static_cast<std::size_t>(step.events));
        for (std::size_t i = eventsBefore; i < events.calls.size(); ++i) {
            EXPECT_EQ(events.calls[i].type, 0);
            EXPECT_EQ(events.calls[i].pEvent, SharedEvent());
            // NewLog has just moved seen to the end of the log, so equality means that no mode
            // call followed the event.
            EXPECT_EQ(events.calls[i].logSize, seen) << "the event comes after every mode call";
        }
        for (std::size_t i = creationsBefore; i < creations.size(); ++i) {
            EXPECT_EQ(creations[i].pDocument, uiDocument.GetDbDocument());
            EXPECT_EQ(creations[i].uiDocumentId, uiDocument.GetId());
            EXPECT_EQ(creations[i].type, step.topType);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(UiEditMode, UiEditModeSyncTable, ::testing::ValuesIn(SyncCases()),
                         [](const ::testing::TestParamInfo<SyncCase>& info) {
                             // Becomes part of the test name, so each case name has to be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// Refusals and the other operations.

TEST_F(UiEditModeManagerTest, NullUiDocumentTouchesNothing) {
    ModeHooks withBehavior;
    FakeBehavior behavior;
    withBehavior.pBehavior = &behavior;
    hooks[L"T"] = withBehavior;
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    const std::size_t eventsBefore = events.calls.size();

    EXPECT_FALSE(manager->SyncUiEditMode(nullptr));
    EXPECT_FALSE(manager->UpdateEditModeUi(nullptr));
    EXPECT_EQ(manager->GetUiEditModeBehavior(nullptr), nullptr);
    manager->ClearUiEditMode(nullptr);

    EXPECT_EQ(NewLog(), Log{});
    EXPECT_EQ(events.calls.size(), eventsBefore);
    EXPECT_EQ(manager->GetUiEditModeBehavior(&uiA), &behavior) << "the mode is still kept";
}

TEST_F(UiEditModeManagerTest, UiDocumentWithoutDocumentChangesNothing) {
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    uiA.SetDbDocument(nullptr);
    // Called directly, since Sync would first set a top edit mode for the null document.
    EXPECT_FALSE(manager->SyncUiEditMode(&uiA));
    EXPECT_EQ(NewLog(), Log{});
    EXPECT_EQ(events.calls.size(), 1U);
    EXPECT_EQ(test::WarningLog().Count(), 0U);
}

TEST_F(UiEditModeManagerTest, GetUiEditModeBehaviorAnswersTheKeptModesBehavior) {
    FakeBehavior behavior;
    // Has to be set before the synchronisation, which copies it into the mode.
    hooks[L"T"].pBehavior = &behavior;
    EXPECT_EQ(manager->GetUiEditModeBehavior(&uiA), nullptr);
    ASSERT_TRUE(Sync(uiA, L"T"));
    EXPECT_EQ(manager->GetUiEditModeBehavior(&uiA), &behavior);
    EXPECT_EQ(manager->GetUiEditModeBehavior(&uiB), nullptr);
    FakeUiDocument sameId(7, &docB);  // belongs by identifier, not by address
    EXPECT_EQ(manager->GetUiEditModeBehavior(&sameId), &behavior);
}

TEST_F(UiEditModeManagerTest, UpdateEditModeUiUpdatesOnlyTheKeptMode) {
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiA));
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    EXPECT_TRUE(manager->UpdateEditModeUi(&uiA));
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiB));
    EXPECT_EQ(NewLog(), (Log{L"update T 7"}));
    // The one event is from the synchronisation; a plain update announces nothing.
    EXPECT_EQ(events.calls.size(), 1U);
}

TEST_F(UiEditModeManagerTest, ClearUiEditModesClearsThenDestroys) {
    manager->ClearUiEditModes();
    EXPECT_EQ(NewLog(), Log{});
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    manager->ClearUiEditModes();
    EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"destroy T 7"}));
    // Clearing announces nothing either: the count is still that of the synchronisation.
    EXPECT_EQ(events.calls.size(), 1U);
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiA));
}

TEST_F(UiEditModeManagerTest, ClearUiEditModeClearsOnlyThatUiDocumentsMode) {
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    manager->ClearUiEditMode(&uiB);
    EXPECT_EQ(NewLog(), Log{});
    manager->ClearUiEditMode(&uiA);
    EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"destroy T 7"}));
    EXPECT_EQ(events.calls.size(), 1U);
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiA));
}

TEST_F(UiEditModeManagerTest, DestroyingTheManagerDestroysModesWithoutClearingThem) {
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    manager.reset();
    EXPECT_EQ(NewLog(), (Log{L"destroy T 7"}));
}

// A mode destroyed with the manager that reaches back finds nothing kept any more.
TEST_F(UiEditModeManagerTest, ModeDestroyedWithTheManagerFindsItEmpty) {
    // The hook needs the raw pointer: unique_ptr::reset stores null before it deletes, so manager
    // would already be null while the mode's destructor runs.
    UiEditModeManager* pManager = manager.get();
    // Starts as true so that a hook that never ran fails the test.
    bool found = true;
    hooks[L"T"].onDestroy = [pManager, &found, this] {
        found = pManager->UpdateEditModeUi(&uiA);
        pManager->ClearUiEditModes();
        pManager->ClearUiEditMode(&uiA);
    };
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    manager.reset();
    EXPECT_FALSE(found);
    EXPECT_EQ(NewLog(), (Log{L"destroy T 7"}));
}

TEST_F(UiEditModeManagerTest, GetUiEditModeEventIsTheUiEventManagersEvent) {
    EXPECT_EQ(manager->GetUiEditModeEvent(), SharedEvent());
    EXPECT_NE(manager->GetUiEditModeEvent(), nullptr);
}

// A kept mode made for another document than the UI document's is reported, and the
// synchronisation goes on.
TEST_F(UiEditModeManagerTest, DocumentMismatchIsAssertedBothWays) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "assertions enabled" : "assertions logged");
        manager = std::make_unique<UiEditModeManager>();
        // The previous round left uiA with a document that no longer exists.
        uiA.SetDbDocument(&docA);
        AssertHelper::ClearRecords();
        AssertHelper::SetEnabled(enabled);
        ASSERT_TRUE(Sync(uiA, L"T"));
        ASSERT_TRUE(AssertHelper::GetRecords().empty());
        NewLog();

        FakeDocument otherDocument;
        // The kept mode was made for docA, so its document now differs from the UI document's. The
        // new type U makes the synchronisation replace it, and the mode made then belongs to the
        // other document.
        uiA.SetDbDocument(&otherDocument);
        EXPECT_TRUE(Sync(uiA, L"U"));
        EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"create U 7", L"destroy T 7", L"update U 7"}));
        // Withdraws the entry before otherDocument goes out of scope at the end of the round.
        EditModeProvider::SetTopActiveEditMode(&otherDocument, nullptr);

        const std::vector<AssertRecord> records = AssertHelper::GetRecords();
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(records[0].shown, enabled);
        // The asserted expression is compared word for word, so renaming a variable in the
        // manager's assertion also changes this expectation.
        EXPECT_EQ(records[0].expression,
                  L"m_opCurrentUIEditModes[curUIEditModeIdx]->GetDocument() == pDoc");
        EXPECT_NE(records[0].file.find(L"UiEditModeManager.cpp"), std::wstring::npos);
        EXPECT_GT(records[0].line, 0);
        EXPECT_EQ(records[0].function,
                  enabled ? std::string() : "velk::UiEditModeManager::SyncUiEditMode");
    }
}

// ---------------------------------------------------------------------------------------------
// Call-backs into the manager.

// A synchronisation asked for while one runs is refused, from wherever it comes.
TEST_F(UiEditModeManagerTest, ReentrySyncIsRefused) {
    enum class From { UpdateUi, ClearUi, EventHandler };
    for (From from : {From::UpdateUi, From::ClearUi, From::EventHandler}) {
        SCOPED_TRACE(static_cast<int>(from));
        manager = std::make_unique<UiEditModeManager>();
        hooks.clear();
        int nestedCalls = 0;
        bool nestedResult = true;
        auto nested = [&] {
            ++nestedCalls;
            nestedResult = manager->SyncUiEditMode(&uiB);
        };
        SetTop(uiB, L"V");  // a synchronisation of B would otherwise change something
        const wchar_t* secondType = L"T";
        switch (from) {
            case From::UpdateUi:
                hooks[L"T"].onUpdate = nested;
                break;
            case From::ClearUi:
                hooks[L"T"].onClear = nested;
                secondType = L"U";
                break;
            case From::EventHandler:
                events.onEvent = nested;
                break;
        }
        ASSERT_TRUE(Sync(uiA, L"T"));
        // ClearUi runs only when a kept mode goes, so that round needs a second synchronisation
        // with another type to set off its hook; the other two hooks run in the first.
        if (from == From::ClearUi) {
            EXPECT_TRUE(Sync(uiA, secondType));
        }
        EXPECT_EQ(nestedCalls, 1);
        EXPECT_FALSE(nestedResult);
        EXPECT_EQ(manager->GetUiEditModeBehavior(&uiB), nullptr);
        EXPECT_TRUE(Sync(uiA, L"W")) << "the flag was cleared";
    }
}

TEST_F(UiEditModeManagerTest, ThrowingUpdateUiLeavesTheFlagCleared) {
    hooks[L"T"].onUpdate = [] { throw std::runtime_error("update failed"); };
    const std::size_t eventsBefore = events.calls.size();
    EXPECT_THROW(Sync(uiA, L"T"), std::runtime_error);
    // The exception leaves the synchronisation before the emission.
    EXPECT_EQ(events.calls.size(), eventsBefore);
    EXPECT_TRUE(Sync(uiA, L"U"));
    // The first two lines belong to the failed call. The clear and destroy of T show that it
    // stayed kept although its update threw.
    EXPECT_EQ(NewLog(), (Log{L"create T 7", L"update T 7", L"clear T 7", L"create U 7",
                             L"destroy T 7", L"update U 7"}));
}

// The old mode's ClearUi removes it already: it is destroyed once, and the new one is kept.
TEST_F(UiEditModeManagerTest, ClearUiEditModeFromClearUiDuringReplacement) {
    // Synchronising U clears T; the hook's nested ClearUiEditMode clears it a second time, now
    // without a hook, and destroys it. The outer call then has no entry to replace, so destroy T
    // comes before create U, the reverse of a plain replacement.
    hooks[L"T"].onClear = [this] { manager->ClearUiEditMode(&uiA); };
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    EXPECT_TRUE(Sync(uiA, L"U"));
    EXPECT_EQ(NewLog(),
              (Log{L"clear T 7", L"clear T 7", L"destroy T 7", L"create U 7", L"update U 7"}));
    EXPECT_EQ(events.calls.size(), 2U);
    EXPECT_FALSE(Sync(uiA, L"U")) << "the new mode is kept";
    manager->ClearUiEditModes();
    EXPECT_EQ(NewLog(), (Log{L"clear U 7", L"destroy U 7"}));
}

// The removal this synchronisation meant to make was made by the call-back; it announces nothing.
TEST_F(UiEditModeManagerTest, ClearUiEditModesFromClearUiDuringRemoval) {
    hooks[L"T"].onClear = [this] { manager->ClearUiEditModes(); };
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    EXPECT_FALSE(Sync(uiA, nullptr));
    EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"clear T 7", L"destroy T 7"}));
    EXPECT_EQ(events.calls.size(), 1U);
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiA));
}

TEST_F(UiEditModeManagerTest, ClearUiEditModesFromClearUiWhileDroppingAnotherUiDocumentsMode) {
    hooks[L"T"].onClear = [this] { manager->ClearUiEditModes(); };
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    // True, unlike the removal above, because a mode for B was made even though the nested call
    // had already removed A's.
    EXPECT_TRUE(Sync(uiB, L"U"));
    EXPECT_EQ(NewLog(),
              (Log{L"clear T 7", L"clear T 7", L"destroy T 7", L"create U 9", L"update U 9"}));
    EXPECT_EQ(events.calls.size(), 2U);
    EXPECT_FALSE(Sync(uiB, L"U")) << "B's mode is kept";
}

// The old mode's destructor removes the new one, which then gets no UpdateUi.
TEST_F(UiEditModeManagerTest, ClearUiEditModeFromTheOldModesDestructor) {
    hooks[L"T"].onDestroy = [this] { manager->ClearUiEditMode(&uiA); };
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    // T's destructor runs when U already holds its place, so the nested call finds U and removes
    // it. Those lines come before destroy T, which the base destructor writes after the hook.
    EXPECT_TRUE(Sync(uiA, L"U"));
    EXPECT_EQ(NewLog(),
              (Log{L"clear T 7", L"create U 7", L"clear U 7", L"destroy U 7", L"destroy T 7"}));
    // The replacement is still announced, although no mode is left at the end.
    EXPECT_EQ(events.calls.size(), 2U);
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiA));
}

TEST_F(UiEditModeManagerTest, ClearCallsNestedInClearCalls) {
    hooks[L"T"].onClear = [this] { manager->ClearUiEditModes(); };
    hooks[L"U"].onClear = [this] { manager->ClearUiEditMode(&uiA); };
    // Runs while U is being destroyed and finds nothing kept, hence the single destroy line and no
    // third clear in the second half.
    hooks[L"U"].onDestroy = [this] { manager->ClearUiEditModes(); };

    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    manager->ClearUiEditModes();
    EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"clear T 7", L"destroy T 7"}));

    ASSERT_TRUE(Sync(uiA, L"U"));
    NewLog();
    manager->ClearUiEditMode(&uiA);
    EXPECT_EQ(NewLog(), (Log{L"clear U 7", L"clear U 7", L"destroy U 7"}));
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiA));
}

// ---------------------------------------------------------------------------------------------
// An empty result of the UI edit-mode maker is never kept.

TEST_F(UiEditModeManagerTest, EmptyCreationKeepsNothing) {
    makeEmpty = true;
    EXPECT_FALSE(Sync(uiA, L"T")) << "nothing was removed or made";
    EXPECT_EQ(creations.size(), 1U);
    EXPECT_EQ(events.calls.size(), 0U);
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiA));
    EXPECT_EQ(manager->GetUiEditModeBehavior(&uiA), nullptr);
}

TEST_F(UiEditModeManagerTest, EmptyReplacementStillRemovesTheOldMode) {
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    makeEmpty = true;
    // True because T was removed, though nothing took its place.
    EXPECT_TRUE(Sync(uiA, L"U"));
    EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"destroy T 7"}));
    EXPECT_EQ(events.calls.size(), 2U);
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiA));
    manager->ClearUiEditModes();
    EXPECT_EQ(NewLog(), Log{});
}

TEST_F(UiEditModeManagerTest, EmptyCreationForAnotherUiDocumentStillDropsTheOldMode) {
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    makeEmpty = true;
    EXPECT_TRUE(Sync(uiB, L"U"));
    EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"destroy T 7"}));
    EXPECT_EQ(events.calls.size(), 2U);
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiA));
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiB));
}

// The document look-up is an outside call too; this UI document runs a hook in it, once.
class HookedUiDocument : public FakeUiDocument {
public:
    using FakeUiDocument::FakeUiDocument;
    IDocument* GetDbDocument() const override {
        // Runs before the document is read and inside a const getter, which is why onLookup is
        // mutable.
        RunOnce(onLookup);
        return FakeUiDocument::GetDbDocument();
    }
    mutable std::function<void()> onLookup;
};

// A look-up that clears the kept modes leaves the synchronisation with no entry, never with a
// destroyed one.
TEST_F(UiEditModeManagerTest, ModesClearedByTheDocumentLookupAreNotUsed) {
    HookedUiDocument uiDocument{7, &docA};
    SetTop(uiDocument, L"T");
    ASSERT_TRUE(manager->SyncUiEditMode(&uiDocument));
    NewLog();

    SetTop(uiDocument, L"U");
    // Armed only now, because both SetTop and the first synchronisation look up the document and
    // would have used up the hook.
    uiDocument.onLookup = [this] { manager->ClearUiEditModes(); };
    EXPECT_TRUE(manager->SyncUiEditMode(&uiDocument));
    EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"destroy T 7", L"create U 7", L"update U 7"}));
    EXPECT_TRUE(manager->UpdateEditModeUi(&uiDocument));
}

// A look-up that synchronises another UI document replaces the kept mode by that document's,
// made at the freed address; the outer synchronisation must not take it for its own.
TEST_F(UiEditModeManagerTest, ModeMadeByTheDocumentLookupAtTheFreedAddressIsNotTaken) {
    recycleAddresses = true;
    HookedUiDocument uiDocument{7, &docA};
    SetTop(uiDocument, L"T");
    ASSERT_TRUE(manager->SyncUiEditMode(&uiDocument));
    NewLog();

    SetTop(uiDocument, nullptr);
    // This nested synchronisation succeeds, so the look-up happens before the manager starts
    // refusing nested ones.
    uiDocument.onLookup = [this] { EXPECT_TRUE(Sync(uiB, L"U")); };
    // A has no active edit mode and, after the hook, no mode of its own. An implementation that
    // remembered T by address would find U there, take it for T and remove it.
    EXPECT_FALSE(manager->SyncUiEditMode(&uiDocument));

    ASSERT_EQ(creations.size(), 2U);
    // Checks the premise: with different addresses the test could not tell a comparison by address
    // from one by entry.
    ASSERT_EQ(creations[1].pMade, creations[0].pMade) << "the freed address was handed out again";
    EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"destroy T 7", L"create U 9", L"update U 9"}));
    EXPECT_EQ(events.calls.size(), 2U);
    EXPECT_TRUE(manager->UpdateEditModeUi(&uiB)) << "B keeps its mode";
}

// Each outside call made between finding the entry and using it may clear the kept modes: the
// synchronisation then has no entry and makes the UI document's mode afresh, whether the type
// changed or not.
TEST_F(UiEditModeManagerTest, ModesClearedBeforeTheTypesAreComparedAreNotUsed) {
    enum class From { TopEditModeType, KeptModeDocument, KeptModeType };
    // An edit mode whose type look-up runs a hook, once.
    class HookedEditMode : public FakeEditMode {
    public:
        using FakeEditMode::FakeEditMode;
        std::wstring GetEditModeType() override {
            RunOnce(onGetType);
            return FakeEditMode::GetEditModeType();
        }
        std::function<void()> onGetType;
    };
    for (From from : {From::TopEditModeType, From::KeptModeDocument, From::KeptModeType}) {
        for (const wchar_t* topType : {L"T", L"U"}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(from)) + " top type " +
                         (topType[0] == L'T' ? "unchanged" : "changed"));
            manager = std::make_unique<UiEditModeManager>();
            hooks.clear();
            auto clear = [this] { manager->ClearUiEditModes(); };
            // The hook is copied into the T mode made by the first synchronisation and must
            // survive it; it is meant to fire when the second one asks the kept mode.
            if (from == From::KeptModeDocument) {
                hooks[L"T"].onGetDocument = clear;
            } else if (from == From::KeptModeType) {
                hooks[L"T"].onGetType = clear;
            }
            ASSERT_TRUE(Sync(uiA, L"T"));
            hooks.clear();  // the mode made next has none
            NewLog();
            const std::size_t eventsBefore = events.calls.size();

            HookedEditMode top(topType);
            if (from == From::TopEditModeType) {
                top.onGetType = clear;
            }
            EditModeProvider::SetTopActiveEditMode(&docA, &top);
            EXPECT_TRUE(manager->SyncUiEditMode(&uiA));

            const std::wstring type(topType);
            // For the unchanged type T a normal second synchronisation would log nothing and
            // return false. With the entry cleared under it, it makes T again: clear T, destroy T,
            // create T, update T.
            EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"destroy T 7", L"create " + type + L" 7",
                                     L"update " + type + L" 7"}));
            EXPECT_EQ(events.calls.size() - eventsBefore, 1U);
            EXPECT_FALSE(manager->SyncUiEditMode(&uiA)) << "the new mode is kept";
            // top lives only for this round, so the provider must let go of it. The manager is
            // then destroyed and the lines that writes are dropped, ready for the next round.
            EditModeProvider::SetTopActiveEditMode(&docA, nullptr);
            manager.reset();
            NewLog();
        }
    }
}

// The new mode takes the type the top edit mode has at its creation: a ClearUi run before it,
// while the kept modes are dropped or the entry is replaced, may change it.
TEST_F(UiEditModeManagerTest, NewModeTakesTheTypeTheTopEditModeHasOnceClearUiRan) {
    // An edit mode whose type is set from outside.
    class ChangingEditMode : public IEditMode {
    public:
        std::wstring GetEditModeType() override { return type; }
        std::wstring type = L"U";
    };
    struct Case {
        const char* name;
        char uiDocument;
        Log log;
    };
    const Case cases[] = {
        {"DropsAnotherUiDocumentsMode",
         'B',
         {L"clear T 7", L"destroy T 7", L"create V 9", L"update V 9"}},
        {"ReplacesTheEntry", 'A', {L"clear T 7", L"create V 7", L"destroy T 7", L"update V 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager = std::make_unique<UiEditModeManager>();
        ChangingEditMode top;
        hooks.clear();
        // The type is U when it is compared with T, and V by the time a mode is made. A manager
        // that reused the first answer would create U.
        hooks[L"T"].onClear = [&top] { top.type = L"V"; };
        ASSERT_TRUE(Sync(uiA, L"T"));
        NewLog();
        creations.clear();

        FakeUiDocument& uiDocument = c.uiDocument == 'A' ? uiA : uiB;
        EditModeProvider::SetTopActiveEditMode(uiDocument.GetDbDocument(), &top);
        EXPECT_TRUE(manager->SyncUiEditMode(&uiDocument));

        EXPECT_EQ(NewLog(), c.log);
        ASSERT_EQ(creations.size(), 1U);
        EXPECT_EQ(creations[0].pDocument, uiDocument.GetDbDocument());
        EXPECT_EQ(creations[0].uiDocumentId, uiDocument.GetId());
        EXPECT_EQ(creations[0].type, L"V");
        EXPECT_FALSE(manager->SyncUiEditMode(&uiDocument)) << "the kept mode has the type now";
        manager.reset();
        EditModeProvider::Reset();
        NewLog();
    }
}

// A ClearUi that synchronises another UI document makes a mode of its own; that one too has its
// UI cleared before it goes.
TEST_F(UiEditModeManagerTest, ClearUiEditModesClearsModesMadeByAClearUi) {
    hooks[L"T"].onClear = [this] { EXPECT_TRUE(Sync(uiB, L"U")); };
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    // Clearing T runs the hook, whose synchronisation of B clears T again, destroys it and makes U
    // for identifier 9. The outer call then has to look again; it finds U and clears and destroys
    // that too.
    manager->ClearUiEditModes();
    EXPECT_EQ(NewLog(), (Log{L"clear T 7", L"clear T 7", L"destroy T 7", L"create U 9",
                             L"update U 9", L"clear U 9", L"destroy U 9"}));
    EXPECT_EQ(events.calls.size(), 2U);
    EXPECT_FALSE(manager->UpdateEditModeUi(&uiB));
}

// A ClearUi that synchronises another UI document replaces the mode being cleared by that
// document's, made at the freed address; it is not removed in the cleared one's stead.
TEST_F(UiEditModeManagerTest, ClearUiEditModeLeavesTheModeMadeAtTheFreedAddress) {
    recycleAddresses = true;
    hooks[L"T"].onClear = [this] { EXPECT_TRUE(Sync(uiB, L"U")); };
    ASSERT_TRUE(Sync(uiA, L"T"));
    NewLog();
    // Only A's mode is to go. The hook's synchronisation has already destroyed T and put B's mode
    // at T's address, so the call has to see that the entry is another one and leave it.
    manager->ClearUiEditMode(&uiA);

    ASSERT_EQ(creations.size(), 2U);
    ASSERT_EQ(creations[1].pMade, creations[0].pMade) << "the freed address was handed out again";
    EXPECT_EQ(NewLog(),
              (Log{L"clear T 7", L"clear T 7", L"destroy T 7", L"create U 9", L"update U 9"}));
    EXPECT_EQ(events.calls.size(), 2U);
    EXPECT_TRUE(manager->UpdateEditModeUi(&uiB)) << "B keeps its mode";
}

}  // namespace
}  // namespace velk
