#include "ControlDefinition/LabelDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkJournalInterface/JournalProvider.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"
#include "support/FakeVisibilityHandler.h"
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

Change WithDefinition(Change change, const IControlDefinition* pDefinition) {
    change.pDefinition = pDefinition;
    return change;
}

TEST(LabelDefinitionTest, IsBuiltFromItsArgumentsAndAnnouncesItsCreation) {
    OwnerPtr<LabelDefinition> label = MakeLabel();
    EXPECT_EQ(label->GetId(), kId);
    EXPECT_EQ(label->GetCaption(), kCaption);
    EXPECT_EQ(label->GetTooltip(), kTooltip);
    EXPECT_EQ(label->GetType(), 7);
    EXPECT_TRUE(label->IsVisible());
    EXPECT_TRUE(label->IsEnabled());

    IControlDefinitionChangeEvent* pEvent = label->GetControlDefinitionChangeEvent();
    ASSERT_NE(pEvent, nullptr);
    EXPECT_EQ(pEvent->GetName(), L"ControlDefinitionChangeEvent");
    EXPECT_EQ(pEvent->GetSender(), label.get());
    EXPECT_EQ(JournalChanges(), std::vector<Change>{WithDefinition(Kind(4), label.get())});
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
    int read = 0;
    JournalProvider::SetListener([&](const JournalRecord& record) {
        const auto* pLabel = dynamic_cast<const LabelDefinition*>(record.pDefinition);
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->GetId(), kId);
        EXPECT_EQ(pLabel->GetCaption(), kCaption);
        EXPECT_EQ(pLabel->GetTooltip(), kTooltip);
        EXPECT_TRUE(pLabel->IsVisible());
        EXPECT_TRUE(pLabel->IsEnabled());
        EXPECT_EQ(pLabel->GetControlDefinitionChangeEvent(), nullptr);
        ++read;
    });
    OwnerPtr<LabelDefinition> label = MakeLabel();
    JournalProvider::SetListener(nullptr);
    EXPECT_EQ(read, 1);
}

// The handler and the state holder go before kind 5, in that order. The kind-5 handlers meet
// them emptied, not destroyed: neutral answers, and a label that takes no further change.
TEST(LabelDefinitionTest, KindFiveHandlersMeetEmptiedMembersAndNeutralAnswers) {
    std::vector<std::string> order;
    ChangeRecorder lastWords;
    OwnerPtr<LabelDefinition> label = MakeLabel();
    Handler* pHandler = nullptr;
    label->SetControlHandler(Handler::Make(false, nullptr, &pHandler));
    pHandler->onDestroyed = [&] { order.push_back("handler destroyed"); };
    lastWords.Listen(label->GetControlDefinitionChangeEvent());
    const IControlDefinition* pLabel = label.get();
    const WeakPtr<LabelDefinition> link(label.get());
    bool lateHandlerDestroyed = false;
    lastWords.onChange = [&](IControlDefinitionChangeEventArgs& args) {
        ASSERT_EQ(args.GetType(), CDCT_EventDestroyed);
        order.push_back("kind 5");
        EXPECT_EQ(link.Get(), pLabel);
        auto* pDefinition = dynamic_cast<LabelDefinition*>(args.GetDefinition());
        ASSERT_NE(pDefinition, nullptr);
        EXPECT_EQ(pDefinition->GetId(), L"");
        EXPECT_EQ(pDefinition->GetCaption(), L"");
        EXPECT_EQ(pDefinition->GetTooltip(), L"");
        EXPECT_FALSE(pDefinition->IsVisible());
        EXPECT_FALSE(pDefinition->IsEnabled());
        EXPECT_EQ(pDefinition->GetType(), 7);
        EXPECT_FALSE(pDefinition->BlockControlHandler(true));
        EXPECT_EQ(pDefinition->GetControlDefinitionChangeEvent(), nullptr);
        EXPECT_FALSE(pDefinition->SetCaption(L"late"));
        EXPECT_FALSE(pDefinition->SetVisible(true));
        // Refused and destroyed at once: nothing would destroy it later.
        EXPECT_FALSE(pDefinition->SetControlHandler(Handler::Make(true, &lateHandlerDestroyed)));
        EXPECT_TRUE(lateHandlerDestroyed);
    };
    JournalProvider::ClearRecords();
    test::WarningLog warnings;

    label = nullptr;

    EXPECT_EQ(order, (std::vector<std::string>{"handler destroyed", "kind 5"}));
    EXPECT_EQ(lastWords.changes, std::vector<Change>{WithDefinition(Kind(5), pLabel)});
    EXPECT_EQ(JournalChanges(), std::vector<Change>{WithDefinition(Kind(5), pLabel)});
    EXPECT_EQ(warnings.Count(), 0u);
    EXPECT_EQ(link.Get(), nullptr);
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

}  // namespace
}  // namespace velk
