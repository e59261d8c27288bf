/*
 * Checks that a progress bar keeps what it is given, announces a change only when a value differs,
 * and can still be read at both ends of its life. MakeBar supplies a bar with known defaults; the
 * tests then listen to its change event with a ChangeRecorder, or read the bar from inside its
 * creation and destruction announcements. The journal is static and not tied to one bar, so it is
 * cleared before a setter's records are compared. The traits at the end describe the same bar to
 * the common definition suite.
 */
#include "ControlDefinition/ProgressBarDefinition.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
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
using Handler = test::FakeVisibilityHandler<IProgressBarHandler>;

// The texts in Kind4Read and Kind5Read below repeat these values and the width literally, so a
// change here has to be made there too.
const std::wstring kId = L"bar.Load";
const std::wstring kCaption = L"载入";
const std::wstring kTooltip = L"进度";
constexpr int kWidth = 120;

// The caller owns the bar. It starts at value 0 with its text shown, and the "unchanged" cases
// below depend on that.
OwnerPtr<ProgressBarDefinition> MakeBar(int width = kWidth) {
    return OwnerPtr<ProgressBarDefinition>(
        new ProgressBarDefinition(kId, kCaption, kTooltip, width));
}

TEST(ProgressBarDefinitionTest, IsBuiltFromItsArgumentsAndAnnouncesItsCreation) {
    OwnerPtr<ProgressBarDefinition> bar = MakeBar();
    EXPECT_EQ(bar->GetId(), kId);
    EXPECT_EQ(bar->GetCaption(), kCaption);
    EXPECT_EQ(bar->GetTooltip(), kTooltip);
    EXPECT_EQ(bar->GetType(), 8);
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_TRUE(bar->GetTextVisible());
    EXPECT_EQ(bar->GetWidth(), kWidth);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_TRUE(bar->IsEnabled());

    test::ExpectAnnouncedCreation(*bar, L"ControlDefinitionChangeEvent");

    // The constructor takes the width as it comes, with no clamping: 0, -5 and INT_MIN are read
    // back exactly.
    for (const int width : {0, -5, INT_MIN}) {
        EXPECT_EQ(MakeBar(width)->GetWidth(), width);
    }
}

// One row of the setter table. Setter and getter are wrapped in std::function so that the int and
// bool properties can share it; the text flag is read as 1 or 0 to fit the int value.
struct ValueCase {
    const char* name;
    std::function<bool(ProgressBarDefinition&)> set;
    std::function<int(ProgressBarDefinition&)> get;
    int value;
    // True if the first call has to produce one change of kind 6, false if it has to produce none.
    bool announced;
};

// Value, text flag and width compare first: an unchanged value is a success without an
// announcement; any other value, out of every range included, is stored and announced.
TEST(ProgressBarDefinitionTest, ValueTextFlagAndWidthAnnounceOnlyANewValue) {
    // The inner lambda copies v, because it is called long after this outer one has returned.
    const auto setValue = [](int v) {
        return [v](ProgressBarDefinition& b) { return b.SetValue(v); };
    };
    const auto setWidth = [](int v) {
        return [v](ProgressBarDefinition& b) { return b.SetWidth(v); };
    };
    const auto setText = [](bool v) {
        return [v](ProgressBarDefinition& b) { return b.SetTextVisible(v); };
    };
    const auto value = [](ProgressBarDefinition& b) { return b.GetValue(); };
    const auto width = [](ProgressBarDefinition& b) { return b.GetWidth(); };
    const auto text = [](ProgressBarDefinition& b) { return b.GetTextVisible() ? 1 : 0; };
    // The "unchanged" rows repeat what MakeBar sets up: value 0, text shown, width 120. The
    // extreme ints are there because the setters have no range check.
    const ValueCase cases[] = {
        {"SetValue, unchanged", setValue(0), value, 0, false},
        {"SetValue", setValue(42), value, 42, true},
        {"SetValue, negative", setValue(-1), value, -1, true},
        {"SetValue, largest", setValue(INT_MAX), value, INT_MAX, true},
        {"SetValue, smallest", setValue(INT_MIN), value, INT_MIN, true},
        {"SetTextVisible, unchanged", setText(true), text, 1, false},
        {"SetTextVisible", setText(false), text, 0, true},
        {"SetWidth, unchanged", setWidth(kWidth), width, kWidth, false},
        {"SetWidth, zero", setWidth(0), width, 0, true},
        {"SetWidth, negative", setWidth(-3), width, -3, true},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bar for each row, so that a row starts from the defaults and not from what the
        // previous one stored.
        OwnerPtr<ProgressBarDefinition> bar = MakeBar();
        // Listening starts after construction and the journal is emptied next, so the creation
        // announcement appears in neither list.
        ChangeRecorder recorder(bar->GetControlDefinitionChangeEvent());
        JournalProvider::ClearRecords();

        EXPECT_TRUE(c.set(*bar));

        EXPECT_EQ(c.get(*bar), c.value);
        // SetValue(42) on a bar at 0 expects the single entry Kind(6); SetValue(0) expects an
        // empty list.
        const std::vector<Change> expected =
            c.announced ? std::vector<Change>{Kind(6)} : std::vector<Change>{};
        EXPECT_EQ(recorder.changes, expected);
        // The journal has to hold the same sequence as the listener saw: an announcement reaches
        // both or neither.
        EXPECT_EQ(JournalChanges(), expected);
        EXPECT_TRUE(c.set(*bar));  // unchanged now
        // The repeated call succeeds but adds nothing: after SetValue(42) twice there is still one
        // entry.
        EXPECT_EQ(recorder.changes, expected);
    }
}

// The change event is declared before the value, the text flag and the width: made in the body,
// it announces kind 4 once they are stored.
TEST(ProgressBarDefinitionTest, KindFourHandlersMeetTheWholeBar) {
    // The bar is built inside the helper, since the reads have to run while its constructor is
    // still at work.
    test::ReadAtCreation<ProgressBarDefinition>([] { return MakeBar(); },
                                                [](ProgressBarDefinition& bar) {
                                                    EXPECT_EQ(bar.GetId(), kId);
                                                    EXPECT_EQ(bar.GetValue(), 0);
                                                    EXPECT_TRUE(bar.GetTextVisible());
                                                    EXPECT_EQ(bar.GetWidth(), kWidth);
                                                    EXPECT_TRUE(bar.IsVisible());
                                                    // The event is already announcing, but the bar can't
                                                    // hand it out yet, so code called at kind 4 must not
                                                    // rely on this getter.
                                                    EXPECT_EQ(bar.GetControlDefinitionChangeEvent(),
                                                              nullptr);
                                                });
}

// Kind 5 comes while the handler and the state holder still exist; the handler goes after it.
TEST(ProgressBarDefinitionTest, KindFiveHandlersMeetTheHandlerAndTheStateHolder) {
    // Declared before the bar so that it outlives it: the handler's callback below writes to it
    // while the bar is being torn down.
    std::vector<std::string> order;
    OwnerPtr<ProgressBarDefinition> bar = MakeBar();
    // 70 and hidden text differ from the defaults, so the reads at kind 5 show stored state and
    // not values that were reset.
    bar->SetValue(70);
    bar->SetTextVisible(false);
    // A borrowed pointer, filled in by Make. The bar owns the handler, so it is valid only until
    // the bar lets the handler go.
    Handler* pHandler = nullptr;
    bar->SetControlHandler(Handler::Make(false, nullptr, &pHandler));
    pHandler->onDestroyed = [&] { order.push_back("handler destroyed"); };

    test::ReadAtDestruction(bar, [&](ProgressBarDefinition& dying) {
        order.push_back("kind 5");
        EXPECT_EQ(dying.GetId(), kId);
        EXPECT_EQ(dying.GetCaption(), kCaption);
        EXPECT_EQ(dying.GetTooltip(), kTooltip);
        EXPECT_FALSE(dying.IsVisible());  // asked of the handler
        EXPECT_TRUE(dying.IsEnabled());
        EXPECT_EQ(dying.GetValue(), 70);
        EXPECT_FALSE(dying.GetTextVisible());
        EXPECT_EQ(dying.GetWidth(), kWidth);
        // As at kind 4, the getter gives nothing although the event is still announcing.
        EXPECT_EQ(dying.GetControlDefinitionChangeEvent(), nullptr);
    });

    // Comparing the whole list settles the order and also that both steps happened exactly once.
    EXPECT_EQ(order, (std::vector<std::string>{"kind 5", "handler destroyed"}));
}

// A handler that destroys the bar inside the announcement of a value: the setter returns true
// without touching it again.
TEST(ProgressBarDefinitionTest, AHandlerMayDestroyTheBarDuringAnAnnouncement) {
    // The arguments 5, false and 7 differ from the defaults 0, true and 120. An unchanged value
    // would not be announced, and the bar would then never be destroyed.
    const std::function<bool(ProgressBarDefinition&)> operations[] = {
        [](ProgressBarDefinition& b) { return b.SetValue(5); },
        [](ProgressBarDefinition& b) { return b.SetTextVisible(false); },
        [](ProgressBarDefinition& b) { return b.SetWidth(7); },
    };
    for (const auto& operation : operations) {
        // Declared ahead of the bar, so it is still alive for the kind 5 that the bar sends on its
        // way out.
        ChangeRecorder recorder;
        OwnerPtr<ProgressBarDefinition> bar = MakeBar();
        // Attached only now, after the creation, which keeps kind 4 out of the list compared
        // below.
        recorder.Listen(bar->GetControlDefinitionChangeEvent());
        // Emptying the owner destroys the bar while its setter is still on the call stack.
        recorder.RunOnce([&] { bar = nullptr; });

        // The reference behind *bar dangles once the call returns; after this, only the result and
        // the emptied owner may be used.
        EXPECT_TRUE(operation(*bar));

        EXPECT_FALSE(bar);
        // Kind 6 comes first because the destruction is started from within its delivery; kind 5
        // follows from the destructor.
        EXPECT_EQ(recorder.Kinds(), (std::vector<int>{6, 5}));
    }
}

// --- The progress bar's row of the definition suite (the contract is at the top of its header).

struct ProgressBarKindTraits
    : test::VisibilityOnlyKindTraits<ProgressBarDefinition, IProgressBarHandler> {
    static constexpr const char* kSetControlHandlerName =
        "velk::ProgressBarDefinition::SetControlHandler";
    static constexpr const wchar_t* kEmptyHandlerMessage = L"pControlHandler为空";
    static constexpr bool kHandlerOutlivesKind5 = true;  // declared before the change event

    // At the value 70.
    static OwnerPtr<Definition> Make() {
        // The 70 is set after the constructor has finished. That is why Kind4Read has value 0 and
        // Kind5Read has value 70.
        OwnerPtr<ProgressBarDefinition> bar = MakeBar();
        bar->SetValue(70);
        return bar;
    }

    // From the state Make leaves, 70 with text shown at width 120, these arguments are new values,
    // so the setters get past their comparison and announce.
    static std::vector<test::EmittingCall<Definition>> EmittingCalls() {
        using B = ProgressBarDefinition;
        return {
            {"SetValue", [](B& b) { return b.SetValue(42); }, Kind(6), false},
            {"SetTextVisible", [](B& b) { return b.SetTextVisible(false); }, Kind(6), false},
            {"SetWidth", [](B& b) { return b.SetWidth(7); }, Kind(6), false},
        };
    }

    // Works on the base interface, hence the cast. A definition of another type yields a text that
    // matches no expected one, instead of a null dereference. The word order must agree with the
    // two literals below.
    static std::string Read(IControlDefinition& definition) {
        auto* pBar = dynamic_cast<ProgressBarDefinition*>(&definition);
        if (pBar == nullptr) {
            return "not a progress bar";
        }
        return ReadControl(*pBar) + " value " + std::to_string(pBar->GetValue()) + " text " +
               std::to_string(pBar->GetTextVisible()) + " width " +
               std::to_string(pBar->GetWidth());
    }

    static std::string Kind4Read() {
        return "id bar.Load caption 载入 tooltip 进度 visible 1 enabled 1 change event none value "
               "0 "
               "text 1 width 120";
    }

    // The handler and the state holder still exist.
    static std::string Kind5Read() {
        // The value is the 70 from Make, while text and width are still the constructor's. A new
        // bar without a handler reads visible 1; the 0 is the handler's answer.
        return "id bar.Load caption 载入 tooltip 进度 visible 0 enabled 1 change event none value "
               "70 text 1 width 120";
    }

    // What Read asks for is still in place at kind 5, so no warning is expected.
    static std::vector<std::wstring> Kind5Warnings() { return {}; }
};

// Adds the bar to the shared suite under this prefix, on top of the tests written out above.
INSTANTIATE_TYPED_TEST_SUITE_P(ProgressBar, DefinitionKindSuite, ProgressBarKindTraits);

}  // namespace
}  // namespace velk
