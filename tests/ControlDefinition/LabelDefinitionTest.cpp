#include "ControlDefinition/LabelDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlDefinition/VisibilityOnlyKindTraits.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "support/ChangeRecorder.h"
#include "support/FakeVisibilityHandler.h"
#include "support/LifecycleReads.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::Change;
using test::ChangeRecorder;
using test::JournalChanges;
using test::Kind;
using Handler = test::FakeVisibilityHandler<ILabelHandler>;

const std::wstring kId = L"label.Status";
const std::wstring kCaption = L"就绪";
const std::wstring kTooltip = L"状态";

OwnerPtr<LabelDefinition> MakeLabel() {
    return OwnerPtr<LabelDefinition>(new LabelDefinition(kId, kCaption, kTooltip));
}

TEST(LabelDefinitionTest, IsBuiltFromItsArgumentsAndAnnouncesItsCreation) {
    OwnerPtr<LabelDefinition> label = MakeLabel();
    EXPECT_EQ(label->GetId(), kId);
    EXPECT_EQ(label->GetCaption(), kCaption);
    EXPECT_EQ(label->GetTooltip(), kTooltip);
    EXPECT_EQ(label->GetType(), 7);
    EXPECT_TRUE(label->IsVisible());
    EXPECT_TRUE(label->IsEnabled());

    test::ExpectAnnouncedCreation(*label, L"ControlDefinitionChangeEvent");
}

TEST(LabelDefinitionTest, SetCaptionAnnouncesOnlyANewCaption) {
    OwnerPtr<LabelDefinition> label = MakeLabel();
    ChangeRecorder recorder(label->GetControlDefinitionChangeEvent());
    JournalProvider::ClearRecords();

    EXPECT_TRUE(label->SetCaption(kCaption));
    EXPECT_TRUE(recorder.changes.empty());

    EXPECT_TRUE(label->SetCaption(L"忙"));
    EXPECT_TRUE(label->SetCaption(L""));  // an empty caption is a caption like any other
    EXPECT_EQ(label->GetCaption(), L"");
    EXPECT_EQ(label->GetTooltip(), kTooltip);
    EXPECT_EQ(recorder.changes, (std::vector<Change>{Kind(6), Kind(6)}));
    EXPECT_EQ(JournalChanges(), (std::vector<Change>{Kind(6), Kind(6)}));
}

// The change event is declared first yet made last: kind 4 meets the state holder built.
TEST(LabelDefinitionTest, KindFourHandlersMeetTheStateHolder) {
    test::ReadAtCreation<LabelDefinition>(MakeLabel, [](LabelDefinition& label) {
        EXPECT_EQ(label.GetId(), kId);
        EXPECT_EQ(label.GetCaption(), kCaption);
        EXPECT_EQ(label.GetTooltip(), kTooltip);
        EXPECT_TRUE(label.IsVisible());
        EXPECT_TRUE(label.IsEnabled());
        EXPECT_EQ(label.GetControlDefinitionChangeEvent(), nullptr);
    });
}

// The handler and the state holder go before kind 5, in that order. The kind-5 handlers meet
// them emptied, not destroyed: neutral answers, and a label that takes no further change.
TEST(LabelDefinitionTest, KindFiveHandlersMeetEmptiedMembersAndNeutralAnswers) {
    std::vector<std::string> order;
    OwnerPtr<LabelDefinition> label = MakeLabel();
    Handler* pHandler = nullptr;
    label->SetControlHandler(Handler::Make(false, nullptr, &pHandler));
    pHandler->onDestroyed = [&] { order.push_back("handler destroyed"); };
    bool lateHandlerDestroyed = false;
    test::WarningLog warnings;

    test::ReadAtDestruction(label, [&](LabelDefinition& dying) {
        order.push_back("kind 5");
        EXPECT_EQ(dying.GetId(), L"");
        EXPECT_EQ(dying.GetCaption(), L"");
        EXPECT_EQ(dying.GetTooltip(), L"");
        EXPECT_FALSE(dying.IsVisible());
        EXPECT_FALSE(dying.IsEnabled());
        EXPECT_EQ(dying.GetType(), 7);
        EXPECT_FALSE(dying.BlockControlHandler(true));
        EXPECT_EQ(dying.GetControlDefinitionChangeEvent(), nullptr);
        EXPECT_FALSE(dying.SetCaption(L"late"));
        EXPECT_FALSE(dying.SetVisible(true));
        // Refused and destroyed at once: nothing would destroy it later.
        EXPECT_FALSE(dying.SetControlHandler(Handler::Make(true, &lateHandlerDestroyed)));
        EXPECT_TRUE(lateHandlerDestroyed);
    });

    EXPECT_EQ(order, (std::vector<std::string>{"handler destroyed", "kind 5"}));
    EXPECT_EQ(warnings.Count(), 0u);
}

// The handler's destructor runs inside the label's: what it reads or changes there meets the
// state holder still in place and the handler member already empty.
TEST(LabelDefinitionTest, TheHandlerMayReenterTheLabelFromItsDestructor) {
    ChangeRecorder recorder;
    OwnerPtr<LabelDefinition> label = MakeLabel();
    recorder.Listen(label->GetControlDefinitionChangeEvent());
    Handler* pHandler = nullptr;
    label->SetControlHandler(Handler::Make(false, nullptr, &pHandler));
    LabelDefinition* pLabel = label.get();
    bool seenVisible = false;
    pHandler->onDestroyed = [&] {
        seenVisible = pLabel->IsVisible();  // the flag again: no handler any more
        EXPECT_EQ(pLabel->GetId(), kId);
        EXPECT_TRUE(pLabel->SetCaption(L"关闭"));
    };
    recorder.changes.clear();

    label = nullptr;

    EXPECT_TRUE(seenVisible);
    EXPECT_EQ(recorder.Kinds(), (std::vector<int>{6, 5}));
}

TEST(LabelDefinitionTest, AHandlerMayDestroyTheLabelDuringSetCaption) {
    ChangeRecorder recorder;
    OwnerPtr<LabelDefinition> label = MakeLabel();
    recorder.Listen(label->GetControlDefinitionChangeEvent());
    recorder.RunOnce([&] { label = nullptr; });

    EXPECT_TRUE(label->SetCaption(L"忙"));

    EXPECT_FALSE(label);
    EXPECT_EQ(recorder.Kinds(), (std::vector<int>{6, 5}));
}

// --- The label's row of the definition suite (the contract is at the top of its header).

struct LabelKindTraits : test::VisibilityOnlyKindTraits<LabelDefinition, ILabelHandler> {
    static constexpr const char* kSetControlHandlerName =
        "velk::LabelDefinition::SetControlHandler";
    static constexpr const wchar_t* kEmptyHandlerMessage = L"pControlHandler为空";
    static constexpr bool kHandlerOutlivesKind5 = false;  // emptied before kind 5

    static OwnerPtr<Definition> Make() { return MakeLabel(); }

    static std::vector<test::EmittingCall<Definition>> EmittingCalls() {
        return {
            {"SetCaption", [](LabelDefinition& l) { return l.SetCaption(L"忙"); }, Kind(6), false}};
    }

    static std::string Read(IControlDefinition& definition) {
        auto* pLabel = dynamic_cast<LabelDefinition*>(&definition);
        return pLabel != nullptr ? ReadControl(*pLabel) : "not a label";
    }

    static std::string Kind4Read() {
        return "id label.Status caption 就绪 tooltip 状态 visible 1 enabled 1 change event none";
    }

    // The handler and the state holder are emptied: neutral answers.
    static std::string Kind5Read() {
        return "id  caption  tooltip  visible 0 enabled 0 change event none";
    }

    static std::vector<std::wstring> Kind5Warnings() { return {}; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Label, DefinitionKindSuite, LabelKindTraits);

}  // namespace
}  // namespace velk
