// What the label and the progress bar do alike: a control handler that is only asked about
// visibility, a SetVisible that announces also an unchanged flag, nothing to block. Run for each
// kind over the same cases.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ControlDefinition/LabelDefinition.h"
#include "ControlDefinition/LabelDefinitionReference.h"
#include "ControlDefinition/ProgressBarDefinition.h"
#include "ControlDefinition/ProgressBarDefinitionReference.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "support/ChangeRecorder.h"
#include "support/FakeVisibilityHandler.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::Change;
using test::ChangeRecorder;
using test::JournalChanges;
using test::Kind;

struct LabelKind {
    using Definition = LabelDefinition;
    using Handler = ILabelHandler;
    using Reference = LabelDefinitionReference;
    static constexpr const char* kSetControlHandler = "velk::LabelDefinition::SetControlHandler";
    static OwnerPtr<Definition> Make() {
        return OwnerPtr<Definition>(new LabelDefinition(L"label.Status", L"就绪", L"状态"));
    }
};

struct ProgressBarKind {
    using Definition = ProgressBarDefinition;
    using Handler = IProgressBarHandler;
    using Reference = ProgressBarDefinitionReference;
    static constexpr const char* kSetControlHandler =
        "velk::ProgressBarDefinition::SetControlHandler";
    static OwnerPtr<Definition> Make() {
        return OwnerPtr<Definition>(new ProgressBarDefinition(L"bar.Load", L"载入", L"进度", 120));
    }
};

template <class Kind>
class VisibilityHandlerKindsTest : public ::testing::Test {
protected:
    using Definition = typename Kind::Definition;
    using Handler = test::FakeVisibilityHandler<typename Kind::Handler>;

    VisibilityHandlerKindsTest() : definition(Kind::Make()) {
        recorder.Listen(definition->GetControlDefinitionChangeEvent());
    }

    // Installs a handler with a fixed answer and forgets what that announced.
    Handler* Install(bool visible, bool* pDestroyed = nullptr) {
        Handler* pHandler = nullptr;
        EXPECT_TRUE(definition->SetControlHandler(Handler::Make(visible, pDestroyed, &pHandler)));
        Forget();
        return pHandler;
    }

    void Forget() {
        recorder.changes.clear();
        JournalProvider::ClearRecords();
        warnings.Clear();
    }

    // Declared before the definition, so it still listens when kind 5 comes.
    ChangeRecorder recorder;
    OwnerPtr<Definition> definition;
    test::WarningLog warnings;
};

using Kinds = ::testing::Types<LabelKind, ProgressBarKind>;
TYPED_TEST_SUITE(VisibilityHandlerKindsTest, Kinds);

TYPED_TEST(VisibilityHandlerKindsTest, SetVisibleAnnouncesEveryCallAlsoAnUnchangedFlag) {
    this->Forget();
    EXPECT_TRUE(this->definition->SetVisible(true));
    EXPECT_TRUE(this->definition->IsVisible());
    EXPECT_TRUE(this->definition->SetVisible(false));
    EXPECT_FALSE(this->definition->IsVisible());
    EXPECT_TRUE(this->definition->SetVisible(false));
    const std::vector<Change> three = {Kind(6), Kind(6), Kind(6)};
    EXPECT_EQ(this->recorder.changes, three);
    EXPECT_EQ(JournalChanges(), three);
    EXPECT_TRUE(this->definition->IsEnabled());  // nothing changes it
}

// While a handler is set, the stored flag still changes and is announced, yet IsVisible answers
// the handler; IsEnabled never asks it.
TYPED_TEST(VisibilityHandlerKindsTest, AHandlerDecidesVisibilityButNotEnablement) {
    auto* pHandler = this->Install(false);
    EXPECT_FALSE(this->definition->IsVisible());
    EXPECT_TRUE(this->definition->SetVisible(true));
    EXPECT_FALSE(this->definition->IsVisible());
    EXPECT_EQ(this->recorder.changes, std::vector<Change>{Kind(6)});

    const int asked = pHandler->asked;
    EXPECT_TRUE(this->definition->IsEnabled());
    EXPECT_EQ(pHandler->asked, asked);
}

TYPED_TEST(VisibilityHandlerKindsTest, BlockControlHandlerAnswersFalseAndChangesNothing) {
    this->Install(true);
    for (const bool block : {true, true, false}) {
        EXPECT_FALSE(this->definition->BlockControlHandler(block));
    }
    EXPECT_TRUE(this->recorder.changes.empty());
    EXPECT_TRUE(this->definition->IsVisible());
}

struct HandlerCase {
    const char* name;
    std::optional<bool> previousHandler;  // its visible answer
    bool flag;                            // the stored visible flag
    bool newHandler;
    bool announced;
};

// The answer noted beforehand is the definition's own: the previous handler's if one is set, else
// the flag. Only a changed visible answer is announced, with one kind 6 record.
TYPED_TEST(VisibilityHandlerKindsTest, SetControlHandlerAnnouncesOnlyAChangedVisibleAnswer) {
    using Handler = typename TestFixture::Handler;
    const HandlerCase cases[] = {
        {"same as the flag", std::nullopt, true, true, false},
        {"differs from the flag", std::nullopt, true, false, true},
        {"same as a false flag", std::nullopt, false, false, false},
        {"the previous handler's answer, not the flag", false, true, false, false},
        {"differs from the previous handler", false, false, true, true},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        this->definition = TypeParam::Make();
        this->recorder.Listen(this->definition->GetControlDefinitionChangeEvent());
        this->definition->SetVisible(c.flag);
        bool previousDestroyed = false;
        if (c.previousHandler) {
            this->Install(*c.previousHandler, &previousDestroyed);
        }
        this->Forget();

        bool newDestroyed = false;
        Handler* pNew = nullptr;
        EXPECT_TRUE(
            this->definition->SetControlHandler(Handler::Make(c.newHandler, &newDestroyed, &pNew)));

        const std::vector<Change> expected =
            c.announced ? std::vector<Change>{Kind(6)} : std::vector<Change>{};
        EXPECT_EQ(this->recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);
        EXPECT_EQ(pNew->asked, 1);
        EXPECT_EQ(previousDestroyed, c.previousHandler.has_value());
        EXPECT_FALSE(newDestroyed);
        EXPECT_EQ(this->definition->IsVisible(), c.newHandler);
        EXPECT_EQ(this->warnings.Count(), 0u);
        this->definition = nullptr;  // before the flags go
        EXPECT_TRUE(newDestroyed);
    }
}

TYPED_TEST(VisibilityHandlerKindsTest, AnEmptyHandlerIsRefusedAndThePreviousOneKept) {
    bool destroyed = false;
    this->Install(false, &destroyed);

    EXPECT_FALSE(this->definition->SetControlHandler(OwnerPtr<typename TypeParam::Handler>()));

    EXPECT_EQ(this->warnings.Messages(), std::vector<std::wstring>{L"pControlHandler为空"});
    EXPECT_EQ(this->warnings.Functions(), std::vector<std::string>{TypeParam::kSetControlHandler});
    EXPECT_TRUE(this->recorder.changes.empty());
    EXPECT_TRUE(JournalChanges().empty());
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(this->definition->IsVisible());  // still the previous handler's answer
}

// The handler is owned: destroyed when replaced (checked above) and with its definition, also
// when it was handed over through a reference.
TYPED_TEST(VisibilityHandlerKindsTest, TheHandlerGoesWithItsDefinition) {
    using Handler = typename TestFixture::Handler;
    bool destroyed = false;
    this->Install(true, &destroyed);
    this->definition = nullptr;
    EXPECT_TRUE(destroyed);

    this->definition = TypeParam::Make();
    typename TypeParam::Reference reference(this->definition.get());
    destroyed = false;
    EXPECT_TRUE(reference.SetControlHandler(Handler::Make(false, &destroyed)));
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(this->definition->IsVisible());
    this->definition = nullptr;
    EXPECT_TRUE(destroyed);
}

// Whoever destroys the definition in the middle of an operation (a change handler, the new
// handler when asked, the old handler's destructor), the operation returns true without touching
// it again, and the destruction is the last thing announced.
TYPED_TEST(VisibilityHandlerKindsTest, AnOperationSurvivesTheDestructionOfItsDefinition) {
    using Definition = typename TestFixture::Definition;
    using Handler = typename TestFixture::Handler;
    const auto destroyOnNextChange = [](auto& definition, ChangeRecorder& recorder) {
        recorder.RunOnce([&] { definition = nullptr; });
    };
    const std::function<void(OwnerPtr<Definition>&, ChangeRecorder&)> cases[] = {
        [&](auto& d, auto& r) {  // SetVisible, from its announcement
            destroyOnNextChange(d, r);
            EXPECT_TRUE(d->SetVisible(false));
        },
        [&](auto& d, auto& r) {  // SetControlHandler, from its announcement
            destroyOnNextChange(d, r);
            EXPECT_TRUE(d->SetControlHandler(Handler::Make(false)));
        },
        [](auto& d, auto&) {  // SetControlHandler, from the new handler's answer
            Handler* pNew = nullptr;
            auto handler = Handler::Make(false, nullptr, &pNew);
            pNew->onAsked = [&] { d = nullptr; };
            EXPECT_TRUE(d->SetControlHandler(std::move(handler)));
        },
        [](auto& d, auto&) {  // SetControlHandler, from the replaced handler's destructor
            Handler* pOld = nullptr;
            d->SetControlHandler(Handler::Make(true, nullptr, &pOld));
            pOld->onDestroyed = [&] { d = nullptr; };
            EXPECT_TRUE(d->SetControlHandler(Handler::Make(false)));
        },
    };
    int i = 0;
    for (const auto& run : cases) {
        SCOPED_TRACE("case " + std::to_string(i++));
        ChangeRecorder recorder;
        OwnerPtr<Definition> definition = TypeParam::Make();
        recorder.Listen(definition->GetControlDefinitionChangeEvent());
        JournalProvider::ClearRecords();

        run(definition, recorder);

        EXPECT_FALSE(definition);
        ASSERT_FALSE(recorder.changes.empty());
        EXPECT_EQ(recorder.changes.back().kind, CDCT_EventDestroyed);
        EXPECT_EQ(JournalChanges().back().kind, CDCT_EventDestroyed);
    }
}

}  // namespace
}  // namespace velk
