/*
 * Exercises the static hooks behind the GUI base interface: tests put state in through
 * GUiBaseInterfaceProvider and read it back through the functions that ordinary callers use. Three
 * pointer-valued access points share one table-driven test, while the notification factory, the
 * change-by-user marks and the edit mode creation have tests of their own. The state is static and
 * shared, so order matters: a default is read before anything is installed, and logs are compared
 * after the calls that fill them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "VelkGUiBaseInterface/ControlDefinitionChangeByUser.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkGUiBaseInterface/RecordingUiEditMode.h"
#include "VelkGUiBaseInterface/UiEditMode.h"
#include "VelkGUiBaseInterface/UiEditModeUtils.h"
#include "interface/IControlDefinitionLibrary.h"
#include "interface/IUiNotificationFactory.h"

namespace velk {
namespace {

// Its answers play no part: the pointer test compares the address and calls none of these methods.
class StubLibrary : public IControlDefinitionLibrary {
public:
    bool AddControlDefinition(OwnerPtr<IControlDefinition>) override { return false; }
    IControlDefinition* GetControlDefinition(const std::wstring&) const override { return nullptr; }
    bool DeleteControlDefinition(const std::wstring&) override { return false; }
    IControlDefinitionLibraryEvent* GetEvent() override { return nullptr; }
    std::vector<const IControlDefinition*> GetAllIControlDefinition() const override { return {}; }
};

class StubNotificationFactory : public IUiNotificationFactory {
public:
    bool SetParentWindow(std::uint64_t) override { return false; }
};

// Compared by address, like the other stubs, after the lookup has returned it.
class StubBehavior : public IUiEditModeBehavior {
public:
    bool IsCommandAllowed(const std::wstring&) override { return false; }
};

// Its address is the key that the installed behavior lookup compares; the id is not consulted
// there.
class StubUiDocument : public IUiDocument {
public:
    int GetId() const override { return 1; }
    IDocument* GetDbDocument() const override { return nullptr; }
};

// A point that answers one pointer: what a test installs, its default after Reset.
struct PointerPoint {
    // Printed by SCOPED_TRACE, so a failure in the shared loop names the row it came from.
    const char* name;
    // Answers as const void* so that points with unrelated interface types fit into one table.
    std::function<const void*()> read;
    std::function<void()> install;  // installs the point's stub
    std::function<void()> installNull;
    // Converted from the concrete stub, while read() converts from the interface pointer. The two
    // addresses agree here because every stub has a single base class; a stub with several bases
    // could need a cast to the interface first.
    const void* stub;
    // A function and not a value, because the notification factory's default must be fetched from
    // the running provider.
    std::function<const void*()> defaultValue;
};

TEST(GUiBaseInterfaceStandInTest, PointerPointsAnswerWhatWasSetAndTheirDefaultAfterReset) {
    // Static, so the capture-less lambdas below, the nested lookup included, can name these
    // objects.
    static StubLibrary s_library;
    static StubNotificationFactory s_factory;
    static StubBehavior s_behavior;
    static StubUiDocument s_uiDocument;
    const std::vector<PointerPoint> points = {
        {"IControlDefinitionLibrary::Get", [] { return IControlDefinitionLibrary::Get(); },
         [] { GUiBaseInterfaceProvider::SetControlDefinitionLibrary(&s_library); },
         [] { GUiBaseInterfaceProvider::SetControlDefinitionLibrary(nullptr); }, &s_library,
         []() -> const void* { return nullptr; }},
        {"IUiNotificationFactory::Get", [] { return IUiNotificationFactory::Get(); },
         [] { GUiBaseInterfaceProvider::SetUiNotificationFactory(&s_factory); },
         [] { GUiBaseInterfaceProvider::SetUiNotificationFactory(nullptr); }, &s_factory,
         [] {
             // Reset comes first so that Get answers the default and not something installed
             // earlier.
             GUiBaseInterfaceProvider::Reset();
             return IUiNotificationFactory::Get();
         }},
        {"UiEditModeUtils::GetCurrentUiEditModeBehavior",
         [] { return UiEditModeUtils::GetCurrentUiEditModeBehavior(&s_uiDocument); },
         [] {
             // This point holds a function from document to behavior, so its null case below is a
             // lookup that answers null, not a missing lookup.
             GUiBaseInterfaceProvider::SetBehaviorLookup(
                 [](IUiDocument* pUiDocument) -> IUiEditModeBehavior* {
                     // Matching on one document also proves that the caller's document pointer
                     // reaches the lookup unchanged.
                     return pUiDocument == &s_uiDocument ? &s_behavior : nullptr;
                 });
         },
         [] {
             GUiBaseInterfaceProvider::SetBehaviorLookup(
                 [](IUiDocument*) -> IUiEditModeBehavior* { return nullptr; });
         },
         &s_behavior, []() -> const void* { return nullptr; }},
    };
    for (const PointerPoint& point : points) {
        SCOPED_TRACE(point.name);
        // Must be read before install(). The factory row then goes default, stub, null, default,
        // which shows that an installed null is answered as null and does not bring the default
        // back; for the other two rows the default is null itself.
        const void* pDefault = point.defaultValue();
        EXPECT_EQ(point.read(), pDefault);
        point.install();
        EXPECT_EQ(point.read(), point.stub);
        point.installNull();
        EXPECT_EQ(point.read(), nullptr);
        GUiBaseInterfaceProvider::Reset();
        EXPECT_EQ(point.read(), pDefault);
    }
    EXPECT_NE(IUiNotificationFactory::Get(), nullptr);  // a default factory without set-up
}

// The default factory answers true until told otherwise and keeps each handle it is given,
// whatever it answers.
TEST(GUiBaseInterfaceStandInTest, DefaultNotificationFactoryKeepsHandlesAndGivesItsAnswer) {
    IUiNotificationFactory* pFactory = IUiNotificationFactory::Get();
    ASSERT_NE(pFactory, nullptr);
    EXPECT_TRUE(pFactory->SetParentWindow(0x1234));
    GUiBaseInterfaceProvider::SetDefaultNotificationAnswer(false);
    // The widest 64-bit value shows that handles are not narrowed: cut to 32 bits it would come
    // back as 0xFFFFFFFF.
    EXPECT_FALSE(pFactory->SetParentWindow(0xFFFFFFFFFFFFFFFFull));
    EXPECT_EQ(GUiBaseInterfaceProvider::GetDefaultNotificationHandles(),
              (std::vector<std::uint64_t>{0x1234, 0xFFFFFFFFFFFFFFFFull}));
    GUiBaseInterfaceProvider::Reset();
    EXPECT_TRUE(GUiBaseInterfaceProvider::GetDefaultNotificationHandles().empty());
    // The pointer fetched before Reset is used again, so Reset has to clear the default factory's
    // state without replacing the object.
    EXPECT_TRUE(pFactory->SetParentWindow(1));
}

// Identifiers match exactly: a trailing blank or a different letter case makes another identifier.
TEST(GUiBaseInterfaceStandInTest, ChangeByUserAnswersExactlyTheMarkedIdentifiers) {
    EXPECT_FALSE(ControlDefinitionChangeByUser::IsDefinitionChangeByUser(L"组合框"));
    GUiBaseInterfaceProvider::SetDefinitionChangeByUser(L"组合框", true);
    EXPECT_TRUE(ControlDefinitionChangeByUser::IsDefinitionChangeByUser(L"组合框"));
    EXPECT_FALSE(ControlDefinitionChangeByUser::IsDefinitionChangeByUser(L"组合框 "));
    GUiBaseInterfaceProvider::SetDefinitionChangeByUser(L"Combo", true);
    EXPECT_FALSE(ControlDefinitionChangeByUser::IsDefinitionChangeByUser(L"combo"));
    GUiBaseInterfaceProvider::SetDefinitionChangeByUser(L"组合框", false);
    EXPECT_FALSE(ControlDefinitionChangeByUser::IsDefinitionChangeByUser(L"组合框"));
    // Five queries in call order, those answered false included; marking and unmarking add nothing
    // to this list.
    EXPECT_EQ(GUiBaseInterfaceProvider::GetChangeByUserQueries(),
              (std::vector<std::wstring>{L"组合框", L"组合框", L"组合框 ", L"combo", L"组合框"}));
    GUiBaseInterfaceProvider::Reset();
    // Combo was still marked before Reset, so a false answer here shows that the marks were
    // dropped.
    EXPECT_FALSE(ControlDefinitionChangeByUser::IsDefinitionChangeByUser(L"Combo"));
}

TEST(GUiBaseInterfaceStandInTest, DefaultUiEditModeRecordsItsLifeInTheCallLog) {
    StubUiDocument uiDocument;
    IDocument document;
    {
        // The inner block ends the mode's life, so its destroy line is in the log before the
        // comparison below.
        OwnerPtr<IUiEditMode> mode = UiEditMode::CreateUIEditMode(&document, 7, L"草图");
        ASSERT_TRUE(mode);
        EXPECT_EQ(mode->GetDocument(), &document);
        EXPECT_EQ(mode->GetUiDocumentId(), 7);
        EXPECT_EQ(mode->GetEditModeType(), L"草图");
        EXPECT_EQ(mode->GetUiEditModeBehavior(), nullptr);
        mode->UpdateUi();
        mode->ClearUi();
    }
    EXPECT_EQ(RecordingUiEditMode::GetCallLog(),
              (std::vector<std::wstring>{L"create 草图 7", L"update 草图 7", L"clear 草图 7",
                                         L"destroy 草图 7"}));
    RecordingUiEditMode::ClearCallLog();
    EXPECT_TRUE(RecordingUiEditMode::GetCallLog().empty());
}

TEST(GUiBaseInterfaceStandInTest, AnInstalledUiEditModeMakerIsUsedUntilCleared) {
    IDocument document;
    std::vector<std::wstring> calls;
    // The maker captures this test's locals by reference, so it must not be called after they are
    // gone; the null maker set below removes it.
    GUiBaseInterfaceProvider::SetUiEditModeMaker(
        [&](IDocument* pDocument, int uiDocumentId, const std::wstring& type) {
            calls.push_back(type + L" " + std::to_wstring(uiDocumentId) +
                            (pDocument == &document ? L" doc" : L" ?"));
            // The negated id marks objects from this maker: asking for 3 gives -3, while the
            // default creation below turns 4 into 4.
            return OwnerPtr<IUiEditMode>(new RecordingUiEditMode(pDocument, -uiDocumentId, type));
        });
    OwnerPtr<IUiEditMode> made = UiEditMode::CreateUIEditMode(&document, 3, L"装配");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetUiDocumentId(), -3);
    EXPECT_EQ(calls, (std::vector<std::wstring>{L"装配 3 doc"}));

    GUiBaseInterfaceProvider::SetUiEditModeMaker(nullptr);
    OwnerPtr<IUiEditMode> byDefault = UiEditMode::CreateUIEditMode(&document, 4, L"装配");
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->GetUiDocumentId(), 4);
    // Still one call, so the second mode was made without the removed maker.
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace velk
