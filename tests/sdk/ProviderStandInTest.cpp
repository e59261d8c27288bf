// The stand-ins whose access point answers one installed manager: the default without set-up,
// whatever was installed (null included) after Install, the default again after Reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkCommandInterface/CommandManagerProvider.h"
#include "VelkCommandInterface/ICommandManager.h"
#include "VelkJournalInterface/IJournalManager.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "VelkUiViewInterface/IUiDocumentViewManager.h"
#include "VelkUiViewInterface/UiDocumentViewManagerProvider.h"

namespace velk {
namespace {

// Binds an interface to its provider and a fake for the typed test below. A new point needs the
// same three names, Get on the interface, and GetDefault, Install and Reset on the provider.
struct JournalPoint {
    using Interface = IJournalManager;
    using Provider = JournalProvider;
    // Just has to be constructible; the typed test compares its address and never calls it.
    struct Fake : IJournalManager {
        void RecordDefinitionData(OwnerPtr<IJournalDefinitionData>) override {}
    };
};

struct CommandPoint {
    using Interface = ICommandManager;
    using Provider = CommandManagerProvider;
    struct Fake : ICommandManager {
        ICommand* GetCommand(const std::wstring&) override { return nullptr; }
    };
};

struct UiDocumentViewPoint {
    using Interface = IUiDocumentViewManager;
    using Provider = UiDocumentViewManagerProvider;
    struct Fake : IUiDocumentViewManager {
        IUiDocument* GetCurrentUiDocument() override { return nullptr; }
    };
};

template <class Point>
class ProviderStandInTest : public ::testing::Test {};
using Points = ::testing::Types<JournalPoint, CommandPoint, UiDocumentViewPoint>;
// Runs the test body once per type in Points; the fixture holds no state, so the type alone
// selects the point.
TYPED_TEST_SUITE(ProviderStandInTest, Points);

TYPED_TEST(ProviderStandInTest, InstallAndResetChooseWhatGetAnswers) {
    using Interface = typename TypeParam::Interface;
    using Provider = typename TypeParam::Provider;
    // Fetched before anything is installed, then used to show that Reset brings back the same
    // object and not a new one.
    Interface* const pDefault = Provider::GetDefault();
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(Interface::Get(), pDefault);

    typename TypeParam::Fake fake;
    Provider::Install(&fake);
    EXPECT_EQ(Interface::Get(), &fake);
    // An installed null is a choice of its own: Get answers null and does not fall back to the
    // default.
    Provider::Install(nullptr);
    EXPECT_EQ(Interface::Get(), nullptr);
    // Also drops the address of the local fake before it is destroyed.
    Provider::Reset();
    EXPECT_EQ(Interface::Get(), pDefault);
}

// Unknown names answer null yet are logged in call order, so a test can see what was asked for.
TEST(CommandManagerStandInTest, DefaultKnowsNoCommandAndLogsEachLookUp) {
    ICommandManager* pManager = ICommandManager::Get();
    EXPECT_EQ(pManager->GetCommand(L"Cmd_打开"), nullptr);
    EXPECT_EQ(pManager->GetCommand(L"Cmd_Save"), nullptr);
    EXPECT_EQ(CommandManagerProvider::GetDefaultLookups(),
              (std::vector<std::wstring>{L"Cmd_打开", L"Cmd_Save"}));
    CommandManagerProvider::ClearDefaultLookups();
    EXPECT_TRUE(CommandManagerProvider::GetDefaultLookups().empty());
}

TEST(UiDocumentViewManagerStandInTest, DefaultCurrentUiDocumentIsSettableAndReset) {
    struct StubUiDocument : IUiDocument {
        int GetId() const override { return 7; }
        IDocument* GetDbDocument() const override { return nullptr; }
    } uiDocument;
    EXPECT_EQ(IUiDocumentViewManager::Get()->GetCurrentUiDocument(), nullptr);
    // Changes what the default manager answers without replacing the manager; Reset puts the
    // answer back to null.
    UiDocumentViewManagerProvider::SetDefaultCurrentUiDocument(&uiDocument);
    EXPECT_EQ(IUiDocumentViewManager::Get()->GetCurrentUiDocument(), &uiDocument);
    UiDocumentViewManagerProvider::Reset();
    EXPECT_EQ(IUiDocumentViewManager::Get()->GetCurrentUiDocument(), nullptr);
}

}  // namespace
}  // namespace velk
