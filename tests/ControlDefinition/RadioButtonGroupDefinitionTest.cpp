// The radio-button group, its buttons, its event arguments and its state-change flag.
#include "ControlDefinition/RadioButtonGroupDefinition.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ControlDefinition/RadioButtonDefinition.h"
#include "Event/RadioButtonGroupEventArgs.h"
#include "Event/RadioButtonGroupStateChangeFlag.h"
#include "VelkDevService/StringUtil.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/IRadioButtonGroupEvent.h"
#include "interface/IRadioButtonGroupEventArgs.h"
#include "interface/IRadioButtonGroupEventHandler.h"
#include "interface/IRadioButtonGroupHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"
#include "support/JournalListener.h"
#include "support/LifecycleReads.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::Change;
using test::ChangeRecorder;
using test::JournalChanges;
using test::Kind;

using Ids = std::vector<std::wstring>;
using Log = std::vector<std::string>;
using Messages = std::vector<std::wstring>;

const std::wstring kId = L"radio.Units";
const std::wstring kCaption = L"单位制";
constexpr int kNoIndex = ControlDefinitionChangeEventArgs::kNoIndex;

std::string Narrow(const std::wstring& text) {
    return StringUtil::ToString(text);
}

// A change of kind 0 or 1 concerning the new button `pButton`.
Change ChildChange(int kind, const IControlDefinition* pButton, int index = kNoIndex) {
    Change change = Kind(kind, index);
    change.pDefinition = pButton;
    return change;
}

// A control handler with answers per button (true where none is given) that logs every question
// and notification, and tells when it is destroyed. Callbacks may re-enter the group.
class FakeGroupHandler : public IRadioButtonGroupHandler {
public:
    FakeGroupHandler(std::string name, Log* pLog) : m_name(std::move(name)), m_pLog(pLog) {}
    ~FakeGroupHandler() override {
        Write("destroyed");
        if (pDestroyed != nullptr) {
            *pDestroyed = true;
        }
        if (onDestroyed) {
            onDestroyed();
        }
    }

    bool IsVisible(const std::wstring& id) override { return Answer("IsVisible", id, hidden); }
    bool IsEnabled(const std::wstring& id) override { return Answer("IsEnabled", id, disabled); }
    void Notify(RadioButtonGroupEventArgs* pArgs) override {
        Write("notify " + Narrow(pArgs->GetRadioButtonId()) +
              (pArgs->IsChangeByUser() ? " by user" : ""));
        lastNotified = pArgs;
    }

    std::map<std::wstring, bool> hidden;    // id -> true: IsVisible answers false
    std::map<std::wstring, bool> disabled;  // id -> true: IsEnabled answers false
    std::function<void(const std::string& question, const std::wstring& id)> onQuestion;
    std::function<void()> onDestroyed;
    bool* pDestroyed = nullptr;
    const void* lastNotified = nullptr;

private:
    // The callback may destroy this handler (with the group that owns it): it runs from a copy,
    // after the answer was taken, and nothing of the handler is touched after it.
    bool Answer(const std::string& question, const std::wstring& id,
                const std::map<std::wstring, bool>& negated) {
        Write(question + " " + Narrow(id));
        const auto it = negated.find(id);
        const bool answer = it == negated.end() || !it->second;
        if (onQuestion) {
            const auto callback = onQuestion;
            callback(question, id);
        }
        return answer;
    }

    void Write(const std::string& entry) {
        if (m_pLog != nullptr) {
            m_pLog->push_back(m_name + " " + entry);
        }
    }

    std::string m_name;
    Log* m_pLog;
};

// Logs every group event it receives.
class GroupEventRecorder : public IRadioButtonGroupEventHandler {
public:
    GroupEventRecorder(std::string name, Log* pLog) : m_name(std::move(name)), m_pLog(pLog) {}
    void On(IRadioButtonGroupEventArgs* pArgs) override {
        m_pLog->push_back(m_name + " " + std::to_string(pArgs->GetType()) + " " +
                          Narrow(pArgs->GetRadioButtonId()) +
                          (pArgs->IsChangeByUser() ? " by user" : ""));
        pLastArgs = pArgs;
        pLastEvent = pArgs->GetEvent();
        if (onEvent) {
            onEvent();
        }
    }
    const void* pLastArgs = nullptr;
    const IEvent* pLastEvent = nullptr;
    std::function<void()> onEvent;

private:
    std::string m_name;
    Log* m_pLog;
};

// A group with a change recorder and an event recorder, declared before it so that they still
// listen when it announces its destruction.
class Harness {
public:
    Harness() : group(new RadioButtonGroupDefinition(kId, kCaption)) {
        recorder.Listen(group->GetControlDefinitionChangeEvent());
        group->GetEvent()->Add(&events);
    }

    // Buttons a, b, c; a current.
    Harness& WithButtons(const Ids& ids = {L"a", L"b", L"c"}) {
        for (const std::wstring& id : ids) {
            group->AddRadioButton(id, L"caption " + id, L"tooltip " + id);
        }
        return *this;
    }

    // A handler the group owns, logging into `log` under `name`.
    FakeGroupHandler* Install(const std::string& name) {
        auto* pHandler = new FakeGroupHandler(name, &log);
        group->SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>(pHandler));
        return pHandler;
    }

    Harness& Forget() {
        recorder.changes.clear();
        log.clear();
        JournalProvider::ClearRecords();
        warnings.Clear();
        return *this;
    }

    Ids ButtonIds() const {
        Ids ids;
        for (const IRadioButtonDefinition* pButton : group->GetAllRadioButtons()) {
            ids.push_back(pButton->GetId());
        }
        return ids;
    }

    const IRadioButtonDefinition* Button(const std::wstring& id) const {
        for (const IRadioButtonDefinition* pButton : group->GetAllRadioButtons()) {
            if (pButton->GetId() == id) {
                return pButton;
            }
        }
        return nullptr;
    }

    // An empty group answers with a warning.
    std::wstring Current() const { return group->GetCurrentRadioButton(); }

    Log log;
    test::WarningLog warnings;
    ChangeRecorder recorder;
    GroupEventRecorder events{"event", &log};
    OwnerPtr<RadioButtonGroupDefinition> group;
};

TEST(RadioButtonGroupDefinitionTest, ANewGroupHasNoButtonsAndAnnouncesItsCreation) {
    Harness h;
    EXPECT_EQ(h.group->GetId(), kId);
    EXPECT_EQ(h.group->GetCaption(), kCaption);
    EXPECT_EQ(h.group->GetTooltip(), kCaption);
    EXPECT_EQ(h.group->GetType(), 11);
    EXPECT_FALSE(h.group->IsVisible());
    EXPECT_TRUE(h.group->IsEnabled());
    EXPECT_TRUE(h.group->GetAllRadioButtons().empty());

    ASSERT_NE(h.group->GetEvent(), nullptr);
    EXPECT_EQ(h.group->GetEvent()->GetName(), L"RadioButtonGroupEvent");
    EXPECT_EQ(h.group->GetEvent()->GetSender(), h.group.get());
    test::ExpectAnnouncedCreation(*h.group, L"ControlDefinitionChangeEvent");

    h.warnings.Clear();
    EXPECT_EQ(h.group->GetCurrentRadioButton(), L"");
    EXPECT_EQ(h.warnings.Messages(), Messages{L"RadioButtonGroup内没有要找的名字"});
    EXPECT_EQ(h.warnings.Functions(),
              std::vector<std::string>{"velk::RadioButtonGroupDefinition::GetCurrentRadioButton"});

    h.Forget();
    h.group->DeleteAllRadioButtons();  // announced also on an empty group
    EXPECT_EQ(h.recorder.changes, std::vector<Change>{Kind(3)});
}

TEST(RadioButtonGroupDefinitionTest, BlockControlHandlerAnswersThePreviousFlag) {
    Harness h;
    h.WithButtons().Forget();
    EXPECT_FALSE(h.group->BlockControlHandler(true));
    EXPECT_TRUE(h.group->BlockControlHandler(true));
    EXPECT_TRUE(h.group->BlockControlHandler(false));
    EXPECT_FALSE(h.group->BlockControlHandler(false));
    EXPECT_TRUE(h.recorder.changes.empty());
    EXPECT_TRUE(JournalChanges().empty());
}

TEST(RadioButtonGroupDefinitionTest, KindFourMeetsTheStateHolderButNoGroupEvent) {
    OwnerPtr<RadioButtonGroupDefinition> group = test::ReadAtCreation<RadioButtonGroupDefinition>(
        [] {
            return OwnerPtr<RadioButtonGroupDefinition>(
                new RadioButtonGroupDefinition(kId, kCaption));
        },
        [](RadioButtonGroupDefinition& g) {
            EXPECT_EQ(g.GetId(), kId);
            EXPECT_EQ(g.GetCaption(), kCaption);
            EXPECT_EQ(g.GetTooltip(), kCaption);
            EXPECT_FALSE(g.IsVisible());
            EXPECT_TRUE(g.IsEnabled());
            EXPECT_TRUE(g.GetAllRadioButtons().empty());
            EXPECT_EQ(g.GetEvent(), nullptr);
        });
    EXPECT_NE(group->GetEvent(), nullptr);
}

// The members go in reverse order of declaration, the change event last: its kind-5 handlers
// find the group alive with every other member emptied, the control handler already destroyed.
TEST(RadioButtonGroupDefinitionTest, KindFiveFindsEveryOtherMemberEmptied) {
    Log order;
    Harness h;
    h.WithButtons();
    h.Install("handler")->onDestroyed = [&] { order.push_back("handler destroyed"); };
    const WeakPtr<const IRadioButtonDefinition> button(h.Button(L"b"));
    const WeakPtr<const IRadioButtonGroupEvent> groupEvent(h.group->GetEvent());

    test::ReadAtDestruction(h.group, [&](RadioButtonGroupDefinition& g) {
        order.push_back("kind 5");
        EXPECT_EQ(button.Get(), nullptr);
        EXPECT_EQ(groupEvent.Get(), nullptr);
        EXPECT_EQ(g.GetId(), L"");
        EXPECT_EQ(g.GetCaption(), L"");
        EXPECT_EQ(g.GetTooltip(), L"");
        EXPECT_FALSE(g.IsVisible());
        EXPECT_TRUE(g.IsEnabled());
        EXPECT_TRUE(g.GetAllRadioButtons().empty());
        EXPECT_EQ(g.GetEvent(), nullptr);
        EXPECT_EQ(g.GetCurrentRadioButton(), L"");
    });

    EXPECT_EQ(order, (Log{"handler destroyed", "kind 5"}));
}

struct RecordCase {
    const char* name;
    std::function<bool(RadioButtonGroupDefinition&)> operation;
    // The record, given the group after the operation (for the new button's address).
    std::function<Change(const Harness&)> expected;
};

// Buttons a, b, c with a current. Every state-change record carries the button current at that
// moment, also when another button's state changed; no definition, no index.
TEST(RadioButtonGroupDefinitionTest, EachOperationEmitsOneRecordWithItsOwnFields) {
    const RecordCase cases[] = {
        {"AddRadioButton",
         [](RadioButtonGroupDefinition& g) { return g.AddRadioButton(L"d", L"D", L"d tip"); },
         [](const Harness& h) { return ChildChange(0, h.Button(L"d")); }},
        {"InsertRadioButton",
         [](RadioButtonGroupDefinition& g) {
             return g.InsertRadioButton(L"b", L"x", L"X", L"x tip");
         },
         [](const Harness& h) { return ChildChange(1, h.Button(L"x"), 1); }},
        {"DeleteRadioButton",
         [](RadioButtonGroupDefinition& g) { return g.DeleteRadioButton(L"b"); },
         [](const Harness&) { return Kind(2, 1); }},
        {"DeleteAllRadioButtons",
         [](RadioButtonGroupDefinition& g) {
             g.DeleteAllRadioButtons();
             return true;
         },
         [](const Harness&) { return Kind(3); }},
        {"SetCurrentRadioButton",
         [](RadioButtonGroupDefinition& g) { return g.SetCurrentRadioButton(L"c"); },
         [](const Harness&) { return Kind(6, kNoIndex, L"c"); }},
        {"SetEnabled of another button",
         [](RadioButtonGroupDefinition& g) { return g.SetEnabled(L"b", false); },
         [](const Harness&) { return Kind(6, kNoIndex, L"a"); }},
        {"SetVisible of another button",
         [](RadioButtonGroupDefinition& g) { return g.SetVisible(L"c", false); },
         [](const Harness&) { return Kind(6, kNoIndex, L"a"); }},
        {"SetControlHandler hiding another button",
         [](RadioButtonGroupDefinition& g) {
             auto* pHandler = new FakeGroupHandler("h", nullptr);
             pHandler->hidden[L"b"] = true;
             return g.SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>(pHandler));
         },
         [](const Harness&) { return Kind(6, kNoIndex, L"a"); }},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WithButtons().Forget();

        EXPECT_TRUE(c.operation(*h.group));

        const std::vector<Change> expected{c.expected(h)};
        EXPECT_EQ(h.recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);
        ASSERT_EQ(JournalProvider::GetRecords().size(), 1u);
        EXPECT_EQ(JournalProvider::GetRecords()[0].pEvent,
                  h.group->GetControlDefinitionChangeEvent());
        EXPECT_EQ(h.warnings.Count(), 0u);
    }
}

struct RefusalCase {
    const char* name;
    std::function<bool(RadioButtonGroupDefinition&)> operation;
    bool result;
    std::wstring warning;  // empty: none
    std::string function;
};

// Buttons a, b, c with a current: a refused operation warns with its own text (or not at all),
// changes nothing and emits nothing. The two texts for a missing name differ.
TEST(RadioButtonGroupDefinitionTest, RefusalsWarnWithTheirOwnTextsAndChangeNothing) {
    const std::wstring taken = L"RadioButtonGroup内RadioButton名字必须唯一";
    const std::wstring sought = L"RadioButtonGroup内没有要找的名字";
    const std::wstring soughtInList = L"m_radioButtonDefinitions内没有要找的名字";
    const std::string group = "velk::RadioButtonGroupDefinition::";
    const RefusalCase cases[] = {
        {"AddRadioButton, taken",
         [](RadioButtonGroupDefinition& g) { return g.AddRadioButton(L"b", L"B2", L""); }, false,
         taken, group + "AddRadioButton"},
        {"InsertRadioButton, taken and a missing reference: only the taken one",
         [](RadioButtonGroupDefinition& g) { return g.InsertRadioButton(L"zz", L"b", L"", L""); },
         false, taken, group + "InsertRadioButton"},
        {"InsertRadioButton, missing reference",
         [](RadioButtonGroupDefinition& g) { return g.InsertRadioButton(L"zz", L"x", L"", L""); },
         false, L"RadioButtonGroup内没有找到插入参考的名字", group + "InsertRadioButton"},
        {"DeleteRadioButton, missing",
         [](RadioButtonGroupDefinition& g) { return g.DeleteRadioButton(L"zz"); }, false,
         L"RadioButtonGroup内没找到要删除的名字", group + "DeleteRadioButton"},
        {"DeleteRadioButton, other letter case",
         [](RadioButtonGroupDefinition& g) { return g.DeleteRadioButton(L"B"); }, false,
         L"RadioButtonGroup内没找到要删除的名字", group + "DeleteRadioButton"},
        {"SetCurrentRadioButton, missing",
         [](RadioButtonGroupDefinition& g) { return g.SetCurrentRadioButton(L"zz"); }, false,
         sought, group + "SetCurrentRadioButton"},
        {"SetCurrentRadioButton, the current one",
         [](RadioButtonGroupDefinition& g) { return g.SetCurrentRadioButton(L"a"); }, true, L"",
         ""},
        {"SetEnabled, missing",
         [](RadioButtonGroupDefinition& g) { return g.SetEnabled(L"zz", false); }, false,
         soughtInList, group + "SetEnabled"},
        {"SetVisible, missing",
         [](RadioButtonGroupDefinition& g) { return g.SetVisible(L"zz", false); }, false,
         soughtInList, group + "SetVisible"},
        {"SetEnabled, unchanged",
         [](RadioButtonGroupDefinition& g) { return g.SetEnabled(L"b", true); }, false, L"", ""},
        {"SetVisible, unchanged",
         [](RadioButtonGroupDefinition& g) { return g.SetVisible(L"b", true); }, false, L"", ""},
        {"SetControlHandler, empty",
         [](RadioButtonGroupDefinition& g) {
             return g.SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>());
         },
         false, L"pControlHandler为空", group + "SetControlHandler"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WithButtons().Forget();

        EXPECT_EQ(c.operation(*h.group), c.result);

        if (c.warning.empty()) {
            EXPECT_EQ(h.warnings.Count(), 0u);
        } else {
            EXPECT_EQ(h.warnings.Messages(), Messages{c.warning});
            EXPECT_EQ(h.warnings.Functions(), std::vector<std::string>{c.function});
        }
        EXPECT_TRUE(h.recorder.changes.empty());
        EXPECT_TRUE(JournalChanges().empty());
        EXPECT_TRUE(h.log.empty());
        EXPECT_EQ(h.ButtonIds(), (Ids{L"a", L"b", L"c"}));
        EXPECT_EQ(h.Current(), L"a");
        EXPECT_TRUE(h.Button(L"b")->IsVisible());
        EXPECT_TRUE(h.Button(L"b")->IsEnabled());
    }
}

TEST(RadioButtonGroupDefinitionTest, IdentifiersDifferingInLetterCaseAreDifferentButtons) {
    Harness h;
    EXPECT_TRUE(h.group->AddRadioButton(L"a", L"", L""));
    EXPECT_TRUE(h.group->AddRadioButton(L"A", L"", L""));
    EXPECT_TRUE(h.group->DeleteRadioButton(L"A"));
    EXPECT_EQ(h.ButtonIds(), Ids{L"a"});
    EXPECT_EQ(h.warnings.Count(), 0u);
}

TEST(RadioButtonGroupDefinitionTest, ButtonsKeepTheirOwnCaptionTooltipAndKind) {
    Harness h;
    h.WithButtons();
    const IRadioButtonDefinition* pButton = h.Button(L"b");
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->GetCaption(), L"caption b");
    EXPECT_EQ(pButton->GetTooltip(), L"tooltip b");
    EXPECT_EQ(pButton->GetType(), 12);
    EXPECT_EQ(h.group->GetAllRadioButtons().size(), 3u);
}

// The first button added becomes current only after its announcement; a deleted current button
// gives way to the first remaining one; inserting never touches the current button.
TEST(RadioButtonGroupDefinitionTest, TheCurrentButtonFollowsAddInsertAndDelete) {
    Harness h;
    std::vector<std::wstring> currentDuringAdd;
    h.recorder.RunOnce([&] { currentDuringAdd.push_back(h.Current()); });
    ASSERT_TRUE(h.group->AddRadioButton(L"a", L"", L""));
    EXPECT_EQ(currentDuringAdd, std::vector<std::wstring>{L""});
    EXPECT_EQ(h.Current(), L"a");
    ASSERT_TRUE(h.group->AddRadioButton(L"b", L"", L""));
    EXPECT_EQ(h.Current(), L"a");

    h.Forget();
    ASSERT_TRUE(h.group->InsertRadioButton(L"a", L"c", L"", L""));
    EXPECT_EQ(h.ButtonIds(), (Ids{L"c", L"a", L"b"}));
    EXPECT_EQ(h.recorder.changes, std::vector<Change>{ChildChange(1, h.Button(L"c"), 0)});
    EXPECT_EQ(h.Current(), L"a");

    h.Forget();
    ASSERT_TRUE(h.group->DeleteRadioButton(L"b"));  // not current: a stays
    EXPECT_EQ(h.Current(), L"a");
    ASSERT_TRUE(h.group->DeleteRadioButton(L"a"));
    EXPECT_EQ(h.Current(), L"c");
    EXPECT_EQ(h.recorder.changes, (std::vector<Change>{Kind(2, 2), Kind(2, 1)}));
    ASSERT_TRUE(h.group->DeleteRadioButton(L"c"));
    EXPECT_EQ(h.Current(), L"");

    ASSERT_TRUE(h.group->AddRadioButton(L"d", L"", L""));
    EXPECT_EQ(h.Current(), L"d");
    h.group->DeleteAllRadioButtons();
    EXPECT_TRUE(h.group->GetAllRadioButtons().empty());
    h.warnings.Clear();
    EXPECT_EQ(h.Current(), L"");
    EXPECT_EQ(h.warnings.Messages(), Messages{L"RadioButtonGroup内没有要找的名字"});
}

// Journal first, then the change handlers, then the group event's handlers, then the control
// handler unless it is blocked; each in the order of adding, all with one set of arguments.
TEST(RadioButtonGroupDefinitionTest, SetCurrentRadioButtonHasItsEffectsInOrder) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "not blocked");
        Harness h;
        h.WithButtons();
        FakeGroupHandler* pControl = h.Install("control");
        h.group->BlockControlHandler(blocked);
        ChangeRecorder second(h.group->GetControlDefinitionChangeEvent());
        GroupEventRecorder secondEvent("event 2", &h.log);
        h.group->GetEvent()->Add(&secondEvent);
        h.Forget();
        JournalProvider::SetListener(
            [&](const JournalRecord& r) { h.log.push_back(test::JournalLine(r)); });
        h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& a) {
            h.log.push_back("change 1 " + Narrow(a.GetControlId()));
        };
        second.onChange = [&](IControlDefinitionChangeEventArgs& a) {
            h.log.push_back("change 2 " + Narrow(a.GetControlId()));
        };

        EXPECT_TRUE(h.group->SetCurrentRadioButton(L"c"));
        JournalProvider::SetListener(nullptr);

        Log expected{"journal 6 c", "change 1 c", "change 2 c", "event 0 c", "event 2 0 c"};
        if (!blocked) {
            expected.push_back("control notify c");
        }
        EXPECT_EQ(h.log, expected);
        EXPECT_EQ(h.events.pLastEvent, h.group->GetEvent());
        EXPECT_EQ(pControl->lastNotified, blocked ? nullptr : h.events.pLastArgs);
        EXPECT_EQ(h.Current(), L"c");
    }
}

// A flag made with true marks the changes made while it lives; its destruction clears the one
// flag the library keeps, also for a flag made before it.
TEST(RadioButtonGroupDefinitionTest, TheStateChangeFlagMarksChangesWhileItLives) {
    static_assert(!std::is_copy_constructible_v<RadioButtonGroupStateChangeFlag>);
    static_assert(!std::is_copy_assignable_v<RadioButtonGroupStateChangeFlag>);
    Harness h;
    h.WithButtons();
    h.Install("control");
    h.Forget();

    EXPECT_FALSE(RadioButtonGroupStateChangeFlag::IsChangeByUser());
    {
        RadioButtonGroupStateChangeFlag byUser(true);
        EXPECT_TRUE(RadioButtonGroupStateChangeFlag::IsChangeByUser());
        ASSERT_TRUE(h.group->SetCurrentRadioButton(L"b"));
    }
    EXPECT_FALSE(RadioButtonGroupStateChangeFlag::IsChangeByUser());
    ASSERT_TRUE(h.group->SetCurrentRadioButton(L"c"));
    {
        RadioButtonGroupStateChangeFlag byCode;
        EXPECT_FALSE(RadioButtonGroupStateChangeFlag::IsChangeByUser());
    }
    {
        RadioButtonGroupStateChangeFlag outer(true);
        { RadioButtonGroupStateChangeFlag inner(true); }
        EXPECT_FALSE(RadioButtonGroupStateChangeFlag::IsChangeByUser());  // they do not nest
        ASSERT_TRUE(h.group->SetCurrentRadioButton(L"a"));
    }
    EXPECT_EQ(h.log, (Log{"event 0 b by user", "control notify b by user", "event 0 c",
                          "control notify c", "event 0 a", "control notify a"}));
}

TEST(RadioButtonGroupDefinitionTest, EventArgumentsKeepWhatTheyWereBuiltWith) {
    RadioButtonGroupEventArgs args(RBGET_CurrentRadioButtonChanged, L"b");
    EXPECT_EQ(args.GetType(), 0);
    EXPECT_EQ(args.GetRadioButtonId(), L"b");
    EXPECT_FALSE(args.IsChangeByUser());
    EXPECT_EQ(args.GetEvent(), nullptr);
    EXPECT_TRUE(args.SetChangeByUserFlag(true));
    EXPECT_TRUE(args.IsChangeByUser());
}

TEST(RadioButtonGroupDefinitionTest, AButtonAnswersFromItsFlagsUntilItHasAHandler) {
    test::WarningLog warnings;
    RadioButtonDefinition button(L"b", L"B", L"b tip");
    EXPECT_EQ(button.GetType(), 12);
    EXPECT_TRUE(button.BlockControlHandler(false));
    EXPECT_TRUE(button.BlockControlHandler(true));

    EXPECT_TRUE(button.SetVisible(false));
    EXPECT_FALSE(button.IsVisible());
    EXPECT_TRUE(button.IsEnabled());
    EXPECT_TRUE(button.SetEnabled(false));
    EXPECT_TRUE(button.SetVisible(true));
    EXPECT_TRUE(button.IsVisible());
    EXPECT_FALSE(button.IsEnabled());

    EXPECT_FALSE(button.SetControlHandler(nullptr));
    EXPECT_EQ(warnings.Messages(), Messages{L"pControlHandler为空"});
    EXPECT_EQ(warnings.Functions(),
              std::vector<std::string>{"velk::RadioButtonDefinition::SetControlHandler"});

    Log log;
    FakeGroupHandler handler("h", &log);
    handler.hidden[L"b"] = true;
    EXPECT_TRUE(button.SetControlHandler(&handler));
    EXPECT_FALSE(button.IsVisible());
    EXPECT_TRUE(button.IsEnabled());  // the handler's answer, not the flag
    EXPECT_EQ(log, (Log{"h IsVisible b", "h IsEnabled b"}));
}

TEST(RadioButtonGroupDefinitionTest, TheGroupIsVisibleAsSoonAsOneButtonIs) {
    Harness h;
    h.WithButtons();
    FakeGroupHandler* pHandler = h.Install("h");
    pHandler->hidden = {{L"a", true}, {L"b", false}, {L"c", true}};
    h.Forget();
    EXPECT_TRUE(h.group->IsVisible());
    EXPECT_EQ(h.log, (Log{"h IsVisible a", "h IsVisible b"}));

    pHandler->hidden[L"b"] = true;
    EXPECT_FALSE(h.group->IsVisible());
    EXPECT_TRUE(h.group->IsEnabled());
}

struct HandlerCase {
    const char* name;
    std::map<std::wstring, bool> hiddenFlags;  // the buttons' own flags
    bool previousHandler;                      // one hiding b, else none
    std::map<std::wstring, bool> newHidden;
    std::map<std::wstring, bool> newDisabled;
    Log questions;  // asked of the new handler
    bool announced;
};

// The new handler is asked button by button, visibility first, until one answer differs from
// what the button answered before; at most one announcement follows.
TEST(RadioButtonGroupDefinitionTest, SetControlHandlerAsksUntilTheFirstDifference) {
    const HandlerCase cases[] = {
        {"same answers",
         {},
         false,
         {},
         {},
         {"new IsVisible a", "new IsEnabled a", "new IsVisible b", "new IsEnabled b",
          "new IsVisible c", "new IsEnabled c"},
         false},
        {"the first button's visibility differs",
         {},
         false,
         {{L"a", true}},
         {},
         {"new IsVisible a"},
         true},
        {"the second button's enabled state differs",
         {},
         false,
         {},
         {{L"b", true}},
         {"new IsVisible a", "new IsEnabled a", "new IsVisible b", "new IsEnabled b"},
         true},
        {"compared with the flags",
         {{L"b", true}},
         false,
         {{L"b", true}},
         {},
         {"new IsVisible a", "new IsEnabled a", "new IsVisible b", "new IsEnabled b",
          "new IsVisible c", "new IsEnabled c"},
         false},
        {"compared with the previous handler, not the flags",
         {},
         true,
         {{L"b", true}},
         {},
         {"new IsVisible a", "new IsEnabled a", "new IsVisible b", "new IsEnabled b",
          "new IsVisible c", "new IsEnabled c"},
         false},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log newQuestions;  // before the group, which destroys the handler writing into it
        Harness h;
        h.WithButtons();
        for (const auto& [id, hidden] : c.hiddenFlags) {
            h.group->SetVisible(id, !hidden);
        }
        bool previousDestroyed = false;
        if (c.previousHandler) {
            FakeGroupHandler* pPrevious = h.Install("previous");
            pPrevious->hidden[L"b"] = true;
            pPrevious->pDestroyed = &previousDestroyed;
        }
        h.Forget();
        auto* pNew = new FakeGroupHandler("new", &newQuestions);
        pNew->hidden = c.newHidden;
        pNew->disabled = c.newDisabled;

        EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>(pNew)));

        EXPECT_EQ(newQuestions, c.questions);
        const std::vector<Change> expected =
            c.announced ? std::vector<Change>{Kind(6, kNoIndex, L"a")} : std::vector<Change>{};
        EXPECT_EQ(h.recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);
        EXPECT_EQ(previousDestroyed, c.previousHandler);

        // Every button answers through the new handler, also those it was not asked about.
        newQuestions.clear();
        EXPECT_TRUE(h.Button(L"c")->IsEnabled());
        EXPECT_EQ(newQuestions, Log{"new IsEnabled c"});
    }
}

TEST(RadioButtonGroupDefinitionTest, SetControlHandlerOnAnEmptyGroupAsksNothing) {
    Log questions;  // before the group, which destroys the handler writing into it
    Harness h;
    h.Forget();
    auto* pHandler = new FakeGroupHandler("h", &questions);
    EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>(pHandler)));
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(h.recorder.changes.empty());

    // A button added afterwards answers from its own flags.
    ASSERT_TRUE(h.group->AddRadioButton(L"a", L"", L""));
    pHandler->hidden[L"a"] = true;
    EXPECT_TRUE(h.Button(L"a")->IsVisible());
    EXPECT_TRUE(questions.empty());
}

// The old handler goes only after the announcement, when every button already points at the new
// one; a button added later answers from its own flags until the next handler.
TEST(RadioButtonGroupDefinitionTest, ReplacingAHandlerDestroysTheOldOneLast) {
    Harness h;
    h.WithButtons();
    FakeGroupHandler* pOld = h.Install("old");
    Log answersAtOldsEnd;
    pOld->onDestroyed = [&] {
        for (const IRadioButtonDefinition* pButton : h.group->GetAllRadioButtons()) {
            answersAtOldsEnd.push_back(pButton->IsVisible() ? "visible" : "hidden");
        }
    };
    h.Forget();
    h.recorder.onChange = [&](IControlDefinitionChangeEventArgs&) { h.log.push_back("kind 6"); };
    auto* pNew = new FakeGroupHandler("new", nullptr);
    pNew->hidden = {{L"a", true}, {L"b", true}, {L"c", true}};

    EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>(pNew)));

    EXPECT_EQ(h.log,
              (Log{"old IsVisible a", "old IsEnabled a", "old IsVisible b", "old IsEnabled b",
                   "old IsVisible c", "old IsEnabled c", "kind 6", "old destroyed"}));
    EXPECT_EQ(answersAtOldsEnd, (Log{"hidden", "hidden", "hidden"}));

    ASSERT_TRUE(h.group->AddRadioButton(L"d", L"", L""));
    pNew->hidden[L"d"] = true;
    EXPECT_TRUE(h.Button(L"d")->IsVisible());
    EXPECT_FALSE(h.Button(L"a")->IsVisible());
}

// The comparison uses the button's answer, which comes from its handler once it has one; the
// flag is stored all the same and shows once the button answers without a handler.
TEST(RadioButtonGroupDefinitionTest, SetEnabledComparesWithTheHandlersAnswer) {
    Harness h;
    h.WithButtons();
    FakeGroupHandler* pHandler = h.Install("h");
    pHandler->disabled[L"b"] = true;
    h.Forget();

    EXPECT_FALSE(h.group->SetEnabled(L"b", false));  // the handler already says so
    EXPECT_TRUE(h.recorder.changes.empty());
    EXPECT_TRUE(h.group->SetEnabled(L"b", true));  // the flag was true already: still announced
    EXPECT_EQ(h.recorder.changes, std::vector<Change>{Kind(6, kNoIndex, L"a")});
    EXPECT_FALSE(h.Button(L"b")->IsEnabled());

    h.Forget();
    EXPECT_TRUE(h.group->SetVisible(L"c", false));
    EXPECT_TRUE(h.Button(L"c")->IsVisible());  // still the handler's answer
    EXPECT_EQ(h.recorder.changes, std::vector<Change>{Kind(6, kNoIndex, L"a")});
}

// --- Handlers that re-enter the group.

struct DestroyingCase {
    const char* name;
    std::function<bool(RadioButtonGroupDefinition&)> operation;
    bool result;
    bool fromGroupEvent;  // else from the change event
};

// A handler that destroys the group inside an operation: the operation returns at once and
// touches nothing of the group again.
TEST(RadioButtonGroupDefinitionTest, AHandlerMayDestroyTheGroupDuringAnEmission) {
    const auto hidingHandler = [] {
        auto* pHandler = new FakeGroupHandler("other", nullptr);
        pHandler->hidden[L"a"] = true;
        return OwnerPtr<IRadioButtonGroupHandler>(pHandler);
    };
    const DestroyingCase cases[] = {
        {"SetCurrentRadioButton, change handler",
         [](RadioButtonGroupDefinition& g) { return g.SetCurrentRadioButton(L"b"); }, true, false},
        {"SetCurrentRadioButton, group event handler",
         [](RadioButtonGroupDefinition& g) { return g.SetCurrentRadioButton(L"b"); }, true, true},
        {"AddRadioButton",
         [](RadioButtonGroupDefinition& g) { return g.AddRadioButton(L"d", L"", L""); }, true,
         false},
        {"InsertRadioButton",
         [](RadioButtonGroupDefinition& g) { return g.InsertRadioButton(L"a", L"x", L"", L""); },
         true, false},
        {"DeleteRadioButton",
         [](RadioButtonGroupDefinition& g) { return g.DeleteRadioButton(L"a"); }, true, false},
        {"DeleteAllRadioButtons",
         [](RadioButtonGroupDefinition& g) {
             g.DeleteAllRadioButtons();
             return true;
         },
         true, false},
        {"SetEnabled", [](RadioButtonGroupDefinition& g) { return g.SetEnabled(L"b", false); },
         true, false},
        {"SetVisible", [](RadioButtonGroupDefinition& g) { return g.SetVisible(L"b", false); },
         true, false},
        {"SetControlHandler",
         [&](RadioButtonGroupDefinition& g) { return g.SetControlHandler(hidingHandler()); }, true,
         false},
    };
    for (const DestroyingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WithButtons();
        bool controlDestroyed = false;
        FakeGroupHandler* pControl = h.Install("control");
        pControl->pDestroyed = &controlDestroyed;
        h.Forget();
        int destroyedAt = 0;
        if (c.fromGroupEvent) {
            h.events.onEvent = [&] {
                ++destroyedAt;
                h.group = nullptr;
            };
        } else {
            h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
                if (args.GetType() != CDCT_EventDestroyed) {
                    ++destroyedAt;
                    h.group = nullptr;
                }
            };
        }

        EXPECT_EQ(c.operation(*h.group), c.result);

        EXPECT_EQ(destroyedAt, 1);
        EXPECT_FALSE(h.group);
        EXPECT_TRUE(controlDestroyed);
        for (const std::string& entry : h.log) {
            EXPECT_EQ(entry.find("notify"), std::string::npos) << entry;
        }
        if (!c.fromGroupEvent) {
            for (const std::string& entry : h.log) {
                EXPECT_EQ(entry.rfind("event", 0), std::string::npos) << entry;
            }
        }
        ASSERT_FALSE(JournalProvider::GetRecords().empty());
        EXPECT_EQ(JournalProvider::GetRecords().back().kind, CDCT_EventDestroyed);
    }
}

// AddRadioButton makes the new button current only if it is still held after its announcement,
// so the current identifier always names a held button or is empty.
TEST(RadioButtonGroupDefinitionTest, AButtonDeletedDuringItsAnnouncementDoesNotBecomeCurrent) {
    Harness h;
    h.recorder.RunOnce([&] { EXPECT_TRUE(h.group->DeleteRadioButton(L"a")); });
    EXPECT_TRUE(h.group->AddRadioButton(L"a", L"", L""));
    EXPECT_TRUE(h.group->GetAllRadioButtons().empty());
    EXPECT_EQ(h.Current(), L"");

    // Deleted and replaced by another: the other became current on its own.
    h.recorder.RunOnce([&] {
        EXPECT_TRUE(h.group->DeleteRadioButton(L"b"));
        EXPECT_TRUE(h.group->AddRadioButton(L"z", L"", L""));
    });
    EXPECT_TRUE(h.group->AddRadioButton(L"b", L"", L""));
    EXPECT_EQ(h.ButtonIds(), Ids{L"z"});
    EXPECT_EQ(h.Current(), L"z");

    // Deleted and added again under its identifier: the new button, held, is current.
    h.group->DeleteAllRadioButtons();
    h.recorder.RunOnce([&] {
        EXPECT_TRUE(h.group->DeleteRadioButton(L"c"));
        EXPECT_TRUE(h.group->AddRadioButton(L"c", L"", L""));
    });
    EXPECT_TRUE(h.group->AddRadioButton(L"c", L"", L""));
    EXPECT_EQ(h.ButtonIds(), Ids{L"c"});
    EXPECT_EQ(h.Current(), L"c");
}

struct LeftWithoutCurrentCase {
    const char* name;
    // Run by the change handler of the first button's announcement; inserts b before a.
    std::function<void(Harness&)> insert;
    bool deleteNewButton;  // then deletes a
    Ids buttons;
};

// A handler of the first button's announcement changes the buttons before that one becomes
// current: each add or insert ends with a current button while the group has any, the first
// remaining one standing in, with no record of its own.
TEST(RadioButtonGroupDefinitionTest, AnAddOrInsertNeverLeavesButtonsWithoutACurrentOne) {
    const LeftWithoutCurrentCase cases[] = {
        {"InsertThenDeleteTheNewButton",
         [](Harness& h) { EXPECT_TRUE(h.group->InsertRadioButton(L"a", L"b", L"", L"")); }, true,
         Ids{L"b"}},
        {"InsertWhoseAnnouncementDeletesTheNewButton",
         [](Harness& h) {
             h.recorder.RunOnce([&h] { EXPECT_TRUE(h.group->DeleteRadioButton(L"a")); });
             EXPECT_TRUE(h.group->InsertRadioButton(L"a", L"b", L"", L""));
         },
         false, Ids{L"b"}},
        {"InsertOnly",
         [](Harness& h) { EXPECT_TRUE(h.group->InsertRadioButton(L"a", L"b", L"", L"")); }, false,
         Ids{L"b", L"a"}},
    };
    for (const LeftWithoutCurrentCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.Forget();
        const IControlDefinition* pAdded = nullptr;
        std::wstring currentAfterInsert;
        h.recorder.RunOnce([&] {
            pAdded = h.recorder.changes.back().pDefinition;
            c.insert(h);
            currentAfterInsert = h.Current();
            if (c.deleteNewButton) {
                EXPECT_TRUE(h.group->DeleteRadioButton(L"a"));
            }
        });
        ASSERT_TRUE(h.group->AddRadioButton(L"a", L"", L""));

        EXPECT_EQ(currentAfterInsert, L"b");
        EXPECT_EQ(h.ButtonIds(), c.buttons);
        EXPECT_EQ(h.Current(), L"b");
        EXPECT_EQ(h.warnings.Messages(), Messages{});
        std::vector<Change> expected{ChildChange(0, pAdded), ChildChange(1, h.Button(L"b"), 0)};
        if (c.buttons.size() == 1) {
            expected.push_back(Kind(2, 1));
        }
        EXPECT_EQ(h.recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);
    }
}

TEST(RadioButtonGroupDefinitionTest, ASetEnabledWhoseQuestionDeletesTheButtonChangesNothing) {
    for (const bool destroyGroup : {false, true}) {
        SCOPED_TRACE(destroyGroup ? "the group destroyed" : "the button deleted");
        Harness h;
        h.WithButtons();
        FakeGroupHandler* pHandler = h.Install("h");
        h.Forget();
        pHandler->onQuestion = [&](const std::string&, const std::wstring& id) {
            pHandler->onQuestion = nullptr;
            if (destroyGroup) {
                h.group = nullptr;
            } else {
                h.group->DeleteRadioButton(id);
            }
        };
        h.recorder.changes.clear();

        EXPECT_FALSE(h.group->SetEnabled(L"b", false));

        if (destroyGroup) {
            EXPECT_EQ(h.recorder.Kinds(), std::vector<int>{CDCT_EventDestroyed});
        } else {
            EXPECT_EQ(h.recorder.changes, std::vector<Change>{Kind(2, 1)});
            EXPECT_EQ(h.ButtonIds(), (Ids{L"a", L"c"}));
            EXPECT_TRUE(h.Button(L"c")->IsEnabled());
        }
    }
}

// A change handler that sets another handler while the first replacement announces itself: the
// buttons end up pointing at the last one, and each replaced handler is destroyed once.
TEST(RadioButtonGroupDefinitionTest, SetControlHandlerMayBeCalledAgainFromItsAnnouncement) {
    Harness h;
    h.WithButtons();
    h.Install("first");
    h.Forget();
    auto* pSecond = new FakeGroupHandler("second", &h.log);
    pSecond->hidden[L"a"] = true;
    auto* pThird = new FakeGroupHandler("third", &h.log);
    pThird->disabled[L"a"] = true;
    h.recorder.RunOnce([&] {
        EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>(pThird)));
    });

    EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>(pSecond)));

    EXPECT_EQ(
        h.log,
        (Log{"first IsVisible a", "first IsEnabled a", "second IsVisible a", "first IsVisible b",
             "first IsEnabled b", "first IsVisible c", "first IsEnabled c", "second IsVisible a",
             "second IsEnabled a", "third IsVisible a", "second IsVisible b", "second IsEnabled b",
             "second IsVisible c", "second IsEnabled c", "second destroyed", "first destroyed"}));
    EXPECT_EQ(h.recorder.changes,
              (std::vector<Change>{Kind(6, kNoIndex, L"a"), Kind(6, kNoIndex, L"a")}));
    h.log.clear();
    EXPECT_FALSE(h.Button(L"a")->IsEnabled());
    EXPECT_TRUE(h.Button(L"c")->IsVisible());
    EXPECT_EQ(h.log, (Log{"third IsEnabled a", "third IsVisible c"}));
}

// Buttons a, b, c with a handler "old" installed and a handler "new" ready to replace it, both
// telling when they are destroyed and logging on the harness.
class Replacement {
public:
    explicit Replacement(Harness& h) {
        h.WithButtons();
        pOld = h.Install("old");
        pOld->pDestroyed = &oldDestroyed;
        h.Forget();
        pNew = new FakeGroupHandler("new", &h.log);
        pNew->pDestroyed = &newDestroyed;
        opNew = OwnerPtr<IRadioButtonGroupHandler>(pNew);
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    // A handler not yet destroyed still lives, and may outlive these flags with the group.
    ~Replacement() {
        if (!oldDestroyed) {
            pOld->pDestroyed = nullptr;
        }
        if (!newDestroyed) {
            pNew->pDestroyed = nullptr;
        }
    }

    bool oldDestroyed = false;
    bool newDestroyed = false;
    FakeGroupHandler* pOld = nullptr;
    FakeGroupHandler* pNew = nullptr;
    OwnerPtr<IRadioButtonGroupHandler> opNew;
};

struct QuestionCase {
    const char* name;
    bool askedOfTheOld;  // else of the new handler
    std::function<void(Harness&)> action;
    Ids remaining;  // empty: the group is gone
};

// A question to the old or the new handler that destroys the group or deletes a button: the
// operation answers true at once, or goes on over the buttons that remain.
TEST(RadioButtonGroupDefinitionTest, AQuestionDuringSetControlHandlerMayChangeTheGroup) {
    const QuestionCase cases[] = {
        {"the old handler destroys the group", true, [](Harness& h) { h.group = nullptr; }, {}},
        {"the new handler destroys the group", false, [](Harness& h) { h.group = nullptr; }, {}},
        {"the old handler deletes the button asked about", true,
         [](Harness& h) { h.group->DeleteRadioButton(L"a"); }, Ids{L"b", L"c"}},
        {"the new handler deletes a later button", false,
         [](Harness& h) { h.group->DeleteRadioButton(L"c"); }, Ids{L"a", L"b"}},
    };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        Replacement r(h);
        FakeGroupHandler* pAsked = c.askedOfTheOld ? r.pOld : r.pNew;
        pAsked->onQuestion = [&, pAsked](const std::string&, const std::wstring&) {
            pAsked->onQuestion = nullptr;
            c.action(h);
        };

        EXPECT_TRUE(h.group->SetControlHandler(std::move(r.opNew)));

        EXPECT_TRUE(r.oldDestroyed);
        if (c.remaining.empty()) {
            EXPECT_FALSE(h.group);
            EXPECT_TRUE(r.newDestroyed);
            continue;
        }
        EXPECT_FALSE(r.newDestroyed);
        ASSERT_EQ(h.ButtonIds(), c.remaining);
        h.log.clear();
        Log expected;
        for (const IRadioButtonDefinition* pButton : h.group->GetAllRadioButtons()) {
            EXPECT_TRUE(pButton->IsVisible());
            expected.push_back("new IsVisible " + Narrow(pButton->GetId()));
        }
        EXPECT_EQ(h.log, expected);  // every remaining button asks the new handler
    }
}

// A handler whose answer throws: the exception passes, and the group keeps the new handler that
// some buttons already point at, so none of them is left with a destroyed one.
TEST(RadioButtonGroupDefinitionTest, AThrowingAnswerLeavesNoButtonWithADestroyedHandler) {
    for (const bool oldThrows : {false, true}) {
        SCOPED_TRACE(oldThrows ? "the old handler throws" : "the new handler throws");
        Harness h;
        Replacement r(h);
        FakeGroupHandler* pThrowing = oldThrows ? r.pOld : r.pNew;
        // The old handler throws when asked about b (a already points at the new one); the new
        // one when asked about a, which points at it by then.
        const std::wstring thrownAt = oldThrows ? L"b" : L"a";
        pThrowing->onQuestion = [&, pThrowing](const std::string&, const std::wstring& id) {
            if (id == thrownAt) {
                pThrowing->onQuestion = nullptr;
                throw std::runtime_error("answer fails");
            }
        };

        EXPECT_THROW(h.group->SetControlHandler(std::move(r.opNew)), std::runtime_error);

        EXPECT_TRUE(r.oldDestroyed);
        EXPECT_FALSE(r.newDestroyed);
        EXPECT_TRUE(h.recorder.changes.empty());
        h.log.clear();
        for (const IRadioButtonDefinition* pButton : h.group->GetAllRadioButtons()) {
            EXPECT_TRUE(pButton->IsVisible());
        }
        EXPECT_EQ(h.log, (Log{"new IsVisible a", "new IsVisible b", "new IsVisible c"}));
        h.group = nullptr;
        EXPECT_TRUE(r.newDestroyed);
    }
}

}  // namespace
}  // namespace velk
