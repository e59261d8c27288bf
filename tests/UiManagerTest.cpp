// The UI manager: what it keeps and owns, lazy creation of its services, moving it, the order in
// which it destroys what it owns, and the pass-through of the notification parent.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UiManager.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkGUiBaseInterface/RecordingUiEditMode.h"
#include "VelkModelInterface/EditModeProvider.h"
#include "VelkUiViewInterface/IUiDocument.h"
#include "VelkUiViewInterface/IUiDocumentViewManager.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using Trace = std::vector<std::string>;

// Tells its destruction, and what the UI manager held at that moment.
class FakeDockManager : public IDockManager {
public:
    // The log is held by reference and must outlive the dock manager. Without a UI manager to
    // watch, only the destruction itself is logged.
    FakeDockManager(std::string name, Trace& log, const UiManager* pWatched = nullptr)
        : m_name(std::move(name)), m_log(log), m_pWatched(pWatched) {}
    ~FakeDockManager() override {
        m_log.push_back("destroy dock " + m_name);
        // Asked from within the destructor, so the answer shows whether the UI manager had already
        // let go of this pointer when the deletion began.
        if (m_pWatched != nullptr) {
            m_log.push_back(m_pWatched->GetDockManager() == nullptr ? "holding none"
                                                                    : "still holding one");
        }
    }

private:
    std::string m_name;
    Trace& m_log;
    const UiManager* m_pWatched;
};

// Stands for the control definition library in the log: the library owns it, so its destruction
// tells when the library went.
class FakeDefinition : public IControlDefinition {
public:
    FakeDefinition(std::wstring id, Trace& log) : m_id(std::move(id)), m_log(log) {}
    ~FakeDefinition() override { m_log.push_back("destroy definition"); }
    std::wstring GetId() const override { return m_id; }
    std::wstring GetCaption() const override { return std::wstring(); }
    std::wstring GetTooltip() const override { return std::wstring(); }
    bool IsVisible() const override { return true; }
    bool IsEnabled() const override { return true; }
    ControlDefinitionType GetType() const override { return CDT_Unknown; }

private:
    std::wstring m_id;
    Trace& m_log;
};

// Writes into the same trace as the other two services, which makes their order comparable. The
// mode dies with the edit-mode manager that keeps it and so marks the moment of that manager's
// destruction.
class LoggingUiEditMode : public RecordingUiEditMode {
public:
    LoggingUiEditMode(IDocument* pDocument, int uiDocumentId, std::wstring type, Trace& log)
        : RecordingUiEditMode(pDocument, uiDocumentId, std::move(type)), m_log(log) {}
    ~LoggingUiEditMode() override { m_log.push_back("destroy ui edit mode"); }

private:
    Trace& m_log;
};

class FakeDocument : public IDocument {};

class FakeUiDocument : public IUiDocument {
public:
    explicit FakeUiDocument(IDocument* pDocument) : m_pDocument(pDocument) {}
    int GetId() const override { return 3; }
    IDocument* GetDbDocument() const override { return m_pDocument; }

private:
    IDocument* m_pDocument;
};

class FakeEditMode : public IEditMode {
public:
    std::wstring GetEditModeType() override { return L"T"; }
};

class FakeWindow : public IApplicationWindow {};

class FakeViewManager : public IUiDocumentViewManager {
public:
    IUiDocument* GetCurrentUiDocument() override { return nullptr; }
};

class FakeNotificationFactory : public IUiNotificationFactory {
public:
    // Keeps the handles in the order they came and gives a settable answer, so a test can check
    // both what is passed in and what is passed back.
    bool SetParentWindow(std::uint64_t windowHandle) override {
        handles.push_back(windowHandle);
        return answer;
    }
    std::vector<std::uint64_t> handles;
    bool answer = false;
};

class UiManagerTest : public ::testing::Test {
protected:
    UiManagerTest() {
        // The maker captures this fixture for its log, and the provider outlives the fixture, so
        // the destructor takes the maker out again.
        GUiBaseInterfaceProvider::SetUiEditModeMaker([this](IDocument* pDocument, int uiDocumentId,
                                                            const std::wstring& type) {
            return OwnerPtr<IUiEditMode>(new LoggingUiEditMode(pDocument, uiDocumentId, type, log));
        });
        // Without an active edit mode for the document a synchronisation would make no mode, and
        // the edit-mode manager's end would leave no trace in the log.
        EditModeProvider::SetTopActiveEditMode(&document, &editMode);
    }
    ~UiManagerTest() override {
        GUiBaseInterfaceProvider::SetUiEditModeMaker(nullptr);
        EditModeProvider::Reset();
    }

    // Gives the manager all three owned services, each of which logs its destruction.
    void Furnish(UiManager& manager, const std::string& dockName,
                 const std::wstring& definitionId) {
        // The dock manager and the definition are handed over through owning pointers, so from
        // here on their lifetime is the UI manager's affair. The third service is reached by a
        // synchronisation that leaves a mode in it.
        manager.SetDockManager(OwnerPtr<IDockManager>(new FakeDockManager(dockName, log)));
        ASSERT_TRUE(manager.GetControlDefinitionLibrary()->AddControlDefinition(
            OwnerPtr<IControlDefinition>(new FakeDefinition(definitionId, log))));
        ASSERT_TRUE(manager.GetUiEditModeManager()->SyncUiEditMode(&uiDocument));
    }

    Trace log;
    FakeDocument document;
    FakeEditMode editMode;
    FakeUiDocument uiDocument{&document};
};

// The edit-mode manager and the library are left out on purpose of this check: asking for them
// creates them, so their getters cannot show that they were absent.
TEST_F(UiManagerTest, FreshManagerHoldsNothing) {
    UiManager manager;
    EXPECT_EQ(manager.GetApplicationWindow(), nullptr);
    EXPECT_EQ(manager.GetUiDocumentViewManager(), nullptr);
    EXPECT_EQ(manager.GetDockManager(), nullptr);
}

// These two pointers are not owned. The objects are locals of the test, and null is a valid value
// that takes the former pointer away; setting the window to null answers true as well.
TEST_F(UiManagerTest, PlainPointersAreStoredAsGiven) {
    UiManager manager;
    FakeWindow window;
    FakeViewManager viewManager;
    EXPECT_TRUE(manager.SetApplicationWindow(&window));
    EXPECT_EQ(manager.GetApplicationWindow(), &window);
    EXPECT_TRUE(manager.SetApplicationWindow(nullptr));
    EXPECT_EQ(manager.GetApplicationWindow(), nullptr);
    manager.SetUiDocumentViewManager(&viewManager);
    EXPECT_EQ(manager.GetUiDocumentViewManager(), &viewManager);
    manager.SetUiDocumentViewManager(nullptr);
    EXPECT_EQ(manager.GetUiDocumentViewManager(), nullptr);
}

TEST_F(UiManagerTest, ServicesAreCreatedOnFirstRequestOnly) {
    UiManager manager;
    IUiEditModeManager* pEditModeManager = manager.GetUiEditModeManager();
    ASSERT_NE(pEditModeManager, nullptr);
    EXPECT_EQ(manager.GetUiEditModeManager(), pEditModeManager);

    // The library's getter is const and creates the library all the same, so a manager reached
    // through a const reference can be the one to make it.
    const UiManager& constManager = manager;
    IControlDefinitionLibrary* pLibrary = constManager.GetControlDefinitionLibrary();
    ASSERT_NE(pLibrary, nullptr);
    EXPECT_EQ(constManager.GetControlDefinitionLibrary(), pLibrary);
    EXPECT_TRUE(pLibrary->GetAllIControlDefinition().empty());
    EXPECT_NE(pLibrary, IControlDefinitionLibrary::Get()) << "registered nowhere else";
}

TEST_F(UiManagerTest, SetDockManagerDestroysTheOldOneBeforeTakingTheNewOne) {
    UiManager manager;
    // The watched manager is the one that owns the dock manager, so its destructor reports what
    // its owner answers at that moment.
    auto* pFirst = new FakeDockManager("first", log, &manager);
    manager.SetDockManager(OwnerPtr<IDockManager>(pFirst));
    EXPECT_EQ(manager.GetDockManager(), pFirst);

    auto* pSecond = new FakeDockManager("second", log, &manager);
    manager.SetDockManager(OwnerPtr<IDockManager>(pSecond));
    // "holding none" means that the stored pointer was emptied before the old dock manager was
    // deleted. Code that runs during the deletion thus finds null, neither the dying object nor
    // the new one.
    EXPECT_EQ(log, (Trace{"destroy dock first", "holding none"}));
    EXPECT_EQ(manager.GetDockManager(), pSecond);

    // An empty owning pointer removes the dock manager; the old one goes the same way as in a
    // replacement.
    manager.SetDockManager(OwnerPtr<IDockManager>());
    EXPECT_EQ(log,
              (Trace{"destroy dock first", "holding none", "destroy dock second", "holding none"}));
    EXPECT_EQ(manager.GetDockManager(), nullptr);
}

TEST_F(UiManagerTest, SetUiNotificationParentPassesTheHandleThrough) {
    UiManager manager;
    // Uses the upper 32 bits too, so a handle cut to a narrower type on its way would not compare
    // equal below.
    const std::uint64_t handle = 0xFEDCBA9876543210ULL;
    EXPECT_TRUE(manager.SetUiNotificationParent(handle));
    GUiBaseInterfaceProvider::SetDefaultNotificationAnswer(false);
    EXPECT_FALSE(manager.SetUiNotificationParent(1));
    EXPECT_EQ(GUiBaseInterfaceProvider::GetDefaultNotificationHandles(),
              (std::vector<std::uint64_t>{handle, 1}));

    // With a factory of its own the provider's default no longer answers: the two calls that
    // follow end up in this object, and its answer comes back unchanged, first false and then
    // true.
    FakeNotificationFactory factory;
    GUiBaseInterfaceProvider::SetUiNotificationFactory(&factory);
    EXPECT_FALSE(manager.SetUiNotificationParent(7));
    factory.answer = true;
    EXPECT_TRUE(manager.SetUiNotificationParent(UINT64_MAX));
    EXPECT_EQ(factory.handles, (std::vector<std::uint64_t>{7, UINT64_MAX}));
    EXPECT_EQ(test::WarningLog().Count(), 0U);
}

TEST_F(UiManagerTest, SetUiNotificationParentWithoutFactoryWarns) {
    UiManager manager;
    test::WarningLog warnings;
    // Without a factory there is nobody to take the handle, so the call answers false and logs one
    // warning with this text and the name of the method.
    GUiBaseInterfaceProvider::SetUiNotificationFactory(nullptr);
    EXPECT_FALSE(manager.SetUiNotificationParent(5));
    EXPECT_EQ(warnings.Messages(), (std::vector<std::wstring>{L"pNotificationFac不能为空！"}));
    EXPECT_EQ(warnings.Functions(),
              (std::vector<std::string>{"velk::UiManager::SetUiNotificationParent"}));
}

TEST_F(UiManagerTest, DestructionOrderIsLibraryDockManagerUiEditModeManager) {
    {
        // The inner block ends the manager while the log is still there to be read. The order is
        // the exact reverse of the one that move assignment shows, so both depend on the same
        // order of members.
        UiManager manager;
        Furnish(manager, "own", L"definition");
        log.clear();
    }
    EXPECT_EQ(log, (Trace{"destroy definition", "destroy dock own", "destroy ui edit mode"}));
}

TEST_F(UiManagerTest, MoveConstructionTakesTheServicesAndLeavesTheSourceEmpty) {
    FakeWindow window;
    FakeViewManager viewManager;
    UiManager source;
    source.SetApplicationWindow(&window);
    source.SetUiDocumentViewManager(&viewManager);
    Furnish(source, "moved", L"definition");
    // The addresses are taken before the move. Equal addresses afterwards prove that the services
    // themselves changed hands and were not created anew on request.
    IUiEditModeManager* pEditModeManager = source.GetUiEditModeManager();
    IControlDefinitionLibrary* pLibrary = source.GetControlDefinitionLibrary();
    IDockManager* pDockManager = source.GetDockManager();
    log.clear();

    UiManager moved(std::move(source));
    EXPECT_TRUE(log.empty()) << "nothing is destroyed by a move";
    EXPECT_EQ(moved.GetApplicationWindow(), &window);
    EXPECT_EQ(moved.GetUiDocumentViewManager(), &viewManager);
    EXPECT_EQ(moved.GetUiEditModeManager(), pEditModeManager);
    EXPECT_EQ(moved.GetControlDefinitionLibrary(), pLibrary);
    EXPECT_EQ(moved.GetDockManager(), pDockManager);

    // The source's state after a move is part of the contract.
    EXPECT_EQ(source.GetApplicationWindow(), &window);
    EXPECT_EQ(source.GetUiDocumentViewManager(), &viewManager);
    EXPECT_EQ(source.GetDockManager(), nullptr);
    // The source can still be used: asking it for a service makes a new one, separate from the one
    // that moved away. The window and the view manager were copied, and so both managers hold
    // them.
    IUiEditModeManager* pFresh = source.GetUiEditModeManager();
    EXPECT_NE(pFresh, nullptr);
    EXPECT_NE(pFresh, pEditModeManager);
    EXPECT_FALSE(pFresh->UpdateEditModeUi(&uiDocument)) << "a fresh manager keeps no mode";
    IControlDefinitionLibrary* pFreshLibrary = source.GetControlDefinitionLibrary();
    EXPECT_NE(pFreshLibrary, nullptr);
    EXPECT_NE(pFreshLibrary, pLibrary);
    EXPECT_TRUE(pFreshLibrary->GetAllIControlDefinition().empty());
}

TEST_F(UiManagerTest, MoveAssignmentDestroysTheHeldServicesInMemberOrder) {
    FakeWindow window;
    UiManager source;
    source.SetApplicationWindow(&window);
    Furnish(source, "source", L"source definition");
    IUiEditModeManager* pEditModeManager = source.GetUiEditModeManager();
    IControlDefinitionLibrary* pLibrary = source.GetControlDefinitionLibrary();
    IDockManager* pDockManager = source.GetDockManager();

    UiManager target;
    // The target has services of its own, so the assignment has something to destroy. The distinct
    // dock names show that the target's dock manager went and the source's lived on.
    Furnish(target, "target", L"target definition");
    log.clear();

    UiManager& result = (target = std::move(source));
    EXPECT_EQ(&result, &target);
    // One destruction per service, all from the target: the edit-mode manager first, then the dock
    // manager, then the library. Reordering the members of the UI manager would change this.
    EXPECT_EQ(log, (Trace{"destroy ui edit mode", "destroy dock target", "destroy definition"}));
    EXPECT_EQ(target.GetApplicationWindow(), &window);
    EXPECT_EQ(target.GetUiEditModeManager(), pEditModeManager);
    EXPECT_EQ(target.GetControlDefinitionLibrary(), pLibrary);
    EXPECT_EQ(target.GetDockManager(), pDockManager);
    EXPECT_EQ(source.GetDockManager(), nullptr);
    EXPECT_EQ(source.GetApplicationWindow(), &window);
}

TEST_F(UiManagerTest, MoveAssignmentFromItselfChangesNothing) {
    UiManager manager;
    Furnish(manager, "own", L"definition");
    IUiEditModeManager* pEditModeManager = manager.GetUiEditModeManager();
    IControlDefinitionLibrary* pLibrary = manager.GetControlDefinitionLibrary();
    IDockManager* pDockManager = manager.GetDockManager();
    log.clear();

    // The reference names the same object, so source and target are one. An assignment that
    // emptied the target first would lose the very services it was about to take.
    UiManager& alias = manager;
    manager = std::move(alias);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager.GetUiEditModeManager(), pEditModeManager);
    EXPECT_EQ(manager.GetControlDefinitionLibrary(), pLibrary);
    EXPECT_EQ(manager.GetDockManager(), pDockManager);
}

// Runs without the fixture, because the instance belongs to the process and stays after the test.
// Asking for its edit-mode manager creates that service, and the second request must find the same
// one.
TEST(UiManagerSingletonTest, GetInstanceAnswersOneManager) {
    UiManager* pInstance = UiManager::GetInstance();
    ASSERT_NE(pInstance, nullptr);
    EXPECT_EQ(UiManager::GetInstance(), pInstance);
    EXPECT_EQ(pInstance->GetUiEditModeManager(), UiManager::GetInstance()->GetUiEditModeManager());
}

}  // namespace
}  // namespace velk
