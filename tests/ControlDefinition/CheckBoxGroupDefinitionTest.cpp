/*
 * Pins down how a check-box group answers, warns and announces, and in which order its effects
 * reach listeners. A harness owns a real group and attaches a change recorder, a group-event
 * logger and a warning log; a fake control handler and the event logger write into one shared log,
 * so a test can compare the exact sequence of questions, notifications and destructions. Tables of
 * cases run plain operations on a fresh harness per case. Later tests let handlers replace
 * themselves, throw, delete a box or destroy the group in the middle of a call. The traits at the
 * end plug the group into the typed suite shared by definition kinds.
 */
#include "ControlDefinition/CheckBoxGroupDefinition.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/CheckBoxDefinition.h"
#include "ControlDefinition/DefinitionKindSuite.h"
#include "Event/CheckBoxGroupEventArgs.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "VelkDevService/StringUtil.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/ICheckBoxDefinition.h"
#include "interface/ICheckBoxGroupEvent.h"
#include "interface/ICheckBoxGroupEventArgs.h"
#include "interface/ICheckBoxGroupEventHandler.h"
#include "interface/ICheckBoxGroupHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"
#include "support/JournalListener.h"
#include "support/LifecycleReads.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::Change;
using test::JournalChanges;
using test::Kind;
using test::KindOf;
using Log = std::vector<std::string>;
using Messages = std::vector<std::wstring>;
using Names = std::vector<std::wstring>;

// Kind4Read below spells this identifier and the caption out in a literal, so a change to either
// constant has to be made there too.
const std::wstring kId = L"group.Options";
const std::wstring kCaption = L"选项";

// Log entries are narrow strings while names and identifiers are wide, so names pass through here
// before they are logged or compared in a log.
std::string Text(const std::wstring& text) {
    return StringUtil::ToString(text);
}

// A control handler with per-box answers (visible and enabled unless told otherwise) that logs
// every question and notification into a shared log, and can act from inside a question.
class FakeHandler : public ICheckBoxGroupHandler {
public:
    // The log is kept by reference and still written by the destructor, so it must outlive the
    // handler, which in turn lives as long as the group or call that owns it.
    FakeHandler(std::string label, Log& log) : m_label(std::move(label)), m_log(log) {}
    ~FakeHandler() override {
        // Logged before the hook runs, so whatever the hook causes to be logged comes after this
        // entry. ASecondHandlerReplacesTheFirstAfterTheAnnouncement depends on that order.
        m_log.push_back(m_label + " destroyed");
        if (onDestroyed) {
            onDestroyed();
        }
    }

    bool IsVisible(const std::wstring& name) override {
        // The question text carries no label: hooks compare against "IsVisible b", while the log
        // receives "new IsVisible b" for a handler labelled new.
        return Answer("IsVisible " + Text(name), visible, name);
    }
    bool IsEnabled(const std::wstring& name) override {
        return Answer("IsEnabled " + Text(name), enabled, name);
    }
    void Notify(CheckBoxGroupEventArgs* pArgs) override {
        const auto state = pArgs->GetCheckBoxState();
        m_log.push_back(m_label + " notify " + Text(state.first) + " " +
                        std::to_string(state.second));
        // Kept as an untyped address and never followed. Tests compare it with EventLog::seen to
        // prove that the event listeners and the control handler received the same argument
        // object.
        notified.push_back(pArgs);
    }

    std::map<std::wstring, bool> visible;  // missing: true
    std::map<std::wstring, bool> enabled;  // missing: true
    std::vector<const void*> notified;
    // Runs inside a question, after it was logged, with the question's text.
    std::function<void(const std::string&)> onQuestion;
    std::function<void()> onDestroyed;

private:
    // The hook may destroy this handler (with the group that owns it): nothing of it is read
    // after the hook ran.
    bool Answer(const std::string& question, const std::map<std::wstring, bool>& answers,
                const std::wstring& name) {
        const auto found = answers.find(name);
        // A name absent from the map answers true, so a test lists only the boxes that should
        // answer false. The result is taken before the hook runs, so a hook that edits the maps
        // affects later questions only.
        const bool answer = found == answers.end() || found->second;
        m_log.push_back(m_label + " " + question);
        if (onQuestion) {
            // The hook is called through a local copy because it may clear onQuestion or destroy
            // this handler. Either would otherwise destroy the callable while it is still running.
            const auto hook = onQuestion;
            hook(question);
        }
        return answer;
    }

    std::string m_label;
    Log& m_log;
};

// Logs every group event it receives.
class EventLog : public ICheckBoxGroupEventHandler {
public:
    EventLog(std::string label, Log& log) : m_label(std::move(label)), m_log(log) {}
    void On(ICheckBoxGroupEventArgs* pArgs) override {
        const auto state = pArgs->GetCheckBoxState();
        // For a box a that becomes checked from code, a logger labelled event writes "event 0 a 1
        // by code": label, event type, box name, new state, origin.
        m_log.push_back(m_label + " " + std::to_string(pArgs->GetType()) + " " + Text(state.first) +
                        " " + std::to_string(state.second) +
                        (pArgs->IsChangeByUser() ? " by user" : " by code"));
        seen.push_back(pArgs);
        events.push_back(pArgs->GetEvent());
        // Runs last, since the hook may destroy the group that is emitting; nothing of pArgs is
        // read afterwards. The hook is called in place, not through a copy as in FakeHandler, so
        // it must not reassign onEvent while it runs.
        if (onEvent) {
            onEvent();
        }
    }
    std::vector<const void*> seen;
    std::vector<const IEvent*> events;
    std::function<void()> onEvent;

private:
    std::string m_label;
    Log& m_log;
};

// The box of that name, or null.
const ICheckBoxDefinition* FindBox(const ICheckBoxGroupDefinition& group,
                                   const std::wstring& name) {
    // The boxes are searched by name in the group's current list, so the answer is good only until
    // that box is deleted. Tests that outlive a deletion hold a WeakPtr instead.
    return test::FindChild(group.GetAllCheckBoxes(), name);
}

// A group with a recorder on its change event and a logger on its group event. Everything that
// listens is declared before the group, so it still listens when the group announces its end.
class Harness {
public:
    // The listeners are attached once the group is complete, so the recorder does not see what was
    // announced during construction. Tests about creation go through ReadAtCreation or
    // ExpectAnnouncedCreation instead.
    Harness() : group(new CheckBoxGroupDefinition(kId, kCaption)) {
        recorder.Listen(group->GetControlDefinitionChangeEvent());
        group->GetEvent()->Add(&events);
    }

    // Boxes a (unchecked), b (checked), c (unchecked).
    Harness& WithBoxes() {
        // The boxes go in through the public call, so each one is announced and recorded. Tests
        // that compare records exactly therefore call Forget afterwards.
        group->AddCheckBox(L"a", L"A", L"tip a", CS_Unchecked);
        group->AddCheckBox(L"b", L"B", L"tip b", CS_Checked);
        group->AddCheckBox(L"c", L"C", L"tip c", CS_Unchecked);
        return *this;
    }

    // The group takes ownership; the returned pointer is valid only until the handler is replaced
    // or the group dies. Boxes already present are compared against the new handler during this
    // call, before the caller can fill its answer maps, so those questions are in the log and
    // answered true.
    FakeHandler* Install(const std::string& label) {
        auto* pHandler = new FakeHandler(label, log);
        group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pHandler));
        return pHandler;
    }

    // Clears the recorded changes, journal records, warnings and the shared log. It leaves
    // EventLog::seen and the installed hooks alone, as well as the by-user queries, which
    // SetCheckStateHasItsEffectsInOrder resets itself.
    Harness& Forget() {
        recorder.changes.clear();
        JournalProvider::ClearRecords();
        warnings.Clear();
        log.clear();
        return *this;
    }

    // The names come in display order, so comparing them checks the position of an inserted box as
    // well as its presence.
    Names BoxNames() const {
        Names names;
        for (const ICheckBoxDefinition* pBox : group->GetAllCheckBoxes()) {
            names.push_back(pBox->GetId());
        }
        return names;
    }

    const ICheckBoxDefinition* Box(const std::wstring& name) const { return FindBox(*group, name); }

    // Members are destroyed in reverse order, so the log goes last. The group, destroyed first,
    // still takes its handler along, and that handler writes its "destroyed" entry here.
    Log log;
    test::ChangeRecorder recorder;
    EventLog events{"event", log};
    test::WarningLog warnings;
    OwnerPtr<CheckBoxGroupDefinition> group;
};

TEST(CheckBoxGroupDefinitionTest, ANewGroupIsEmptyAndAnnouncesItsCreation) {
    Harness h;
    EXPECT_EQ(h.group->GetId(), kId);
    EXPECT_EQ(h.group->GetCaption(), kCaption);
    EXPECT_EQ(h.group->GetTooltip(), kCaption);
    EXPECT_EQ(h.group->GetType(), 9);
    // A group is visible through its boxes, so an empty one is not. Its enabled answer does not
    // depend on them and is true even here.
    EXPECT_FALSE(h.group->IsVisible());
    EXPECT_TRUE(h.group->IsEnabled());
    EXPECT_TRUE(h.group->GetAllCheckBoxes().empty());

    ASSERT_NE(h.group->GetEvent(), nullptr);
    EXPECT_EQ(h.group->GetEvent()->GetName(), L"CheckBoxGroupEvent");
    EXPECT_EQ(h.group->GetEvent()->GetSender(), h.group.get());
    test::ExpectAnnouncedCreation(*h.group, L"ControlDefinitionChangeEvent");
}

// The change event is made after the state holder and before the group event: its kind 4 meets
// a group that knows its identifier and has no group event yet.
TEST(CheckBoxGroupDefinitionTest, AtKindFourTheStateHolderExistsAndTheGroupEventDoesNot) {
    // The first lambda makes the group and the second reads it while the constructor is still
    // running, so getters for parts not yet made must answer null or an empty list.
    OwnerPtr<CheckBoxGroupDefinition> group = test::ReadAtCreation<CheckBoxGroupDefinition>(
        [] {
            return OwnerPtr<CheckBoxGroupDefinition>(new CheckBoxGroupDefinition(kId, kCaption));
        },
        [](CheckBoxGroupDefinition& g) {
            EXPECT_EQ(g.GetId(), kId);
            EXPECT_EQ(g.GetCaption(), kCaption);
            EXPECT_EQ(g.GetTooltip(), kCaption);
            EXPECT_EQ(g.GetEvent(), nullptr);
            EXPECT_EQ(g.GetControlDefinitionChangeEvent(), nullptr);  // still being made
            EXPECT_TRUE(g.GetAllCheckBoxes().empty());
            EXPECT_FALSE(g.IsVisible());
            EXPECT_TRUE(g.IsEnabled());
        });
    // The null seen at kind 4 was only a stage: once the constructor has returned, the group event
    // is there.
    EXPECT_NE(group->GetEvent(), nullptr);
}

// Kind 5 comes last: the handler, the boxes, the state holder and the group event are gone, and
// the group answers neutral values instead of touching them.
TEST(CheckBoxGroupDefinitionTest, AtKindFiveEveryOtherMemberIsGoneAndTheGroupAnswersNeutral) {
    Log order;
    OwnerPtr<CheckBoxGroupDefinition> group(new CheckBoxGroupDefinition(kId, kCaption));
    // The box is checked, which is state 1, so the 0 read at kind 5 cannot be its real state and
    // must be the neutral answer.
    group->AddCheckBox(L"a", L"A", L"", CS_Checked);
    auto* pHandler = new FakeHandler("handler", order);
    group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pHandler));
    // A weak pointer shows whether the box is still alive without keeping it so. It must read null
    // by the time kind 5 is announced.
    const WeakPtr<const ICheckBoxDefinition> box(group->GetAllCheckBoxes()[0]);
    // Installing the handler asked it about box a. Those entries are dropped so that the log holds
    // only the order of destruction.
    order.clear();
    test::WarningLog warnings;

    test::ReadAtDestruction(group, [&](CheckBoxGroupDefinition& g) {
        order.push_back("kind 5");
        EXPECT_EQ(box.Get(), nullptr);
        EXPECT_EQ(g.GetId(), L"");
        EXPECT_EQ(g.GetCaption(), L"");
        EXPECT_EQ(g.GetTooltip(), L"");
        EXPECT_TRUE(g.GetAllCheckBoxes().empty());
        EXPECT_FALSE(g.IsVisible());
        EXPECT_EQ(g.GetEvent(), nullptr);
        EXPECT_EQ(g.GetControlDefinitionChangeEvent(), nullptr);
        // Preset to true, so reading false afterwards proves that the failed lookup wrote the flag
        // rather than left it alone.
        bool found = true;
        EXPECT_EQ(g.GetCheckState(L"a", &found), 0);
        EXPECT_FALSE(found);
    });

    EXPECT_EQ(order, (Log{"handler destroyed", "kind 5"}));
    // One warning for the whole read: it comes from the lookup of a by name. The other getters
    // answer neutral values without warning.
    EXPECT_EQ(warnings.Messages(), Messages{L"CheckBoxGroup内没有要找的名字"});
}

// What a kind-5 handler adds to the group is destroyed with it, and nothing is announced. A
// handler handed over then is refused and destroyed at once, unasked, as from the first statement
// of the destructor on.
TEST(CheckBoxGroupDefinitionTest, WhatAKindFiveHandlerAddsGoesWithTheGroup) {
    Log log;
    OwnerPtr<CheckBoxGroupDefinition> group(new CheckBoxGroupDefinition(kId, kCaption));
    test::ReadAtDestruction(group, [&](CheckBoxGroupDefinition& g) {
        // The group still accepts boxes at this point, and the state change below finds the new
        // box by its name. Only a control handler is turned away.
        EXPECT_TRUE(g.AddCheckBox(L"late", L"L", L"", CS_Checked));
        EXPECT_FALSE(g.SetControlHandler(
            OwnerPtr<ICheckBoxGroupHandler>(new FakeHandler("late handler", log))));
        EXPECT_EQ(log, Log{"late handler destroyed"});
        EXPECT_TRUE(g.SetCheckState(L"late", CS_Unchecked));
    });
    // The same single entry after the group is gone: the refused handler was destroyed once,
    // inside the call, and the group kept nothing of it.
    EXPECT_EQ(log, Log{"late handler destroyed"});
}

TEST(CheckBoxGroupDefinitionTest, BlockControlHandlerAnswersThePreviousFlagAndEmitsNothing) {
    Harness h;
    h.Forget();
    // The flag starts as false and each call answers the value it replaces, so setting true, true,
    // false, false answers false, true, true, false.
    EXPECT_FALSE(h.group->BlockControlHandler(true));
    EXPECT_TRUE(h.group->BlockControlHandler(true));
    EXPECT_TRUE(h.group->BlockControlHandler(false));
    EXPECT_FALSE(h.group->BlockControlHandler(false));
    EXPECT_TRUE(h.recorder.changes.empty());
    EXPECT_TRUE(JournalChanges().empty());
}

// One row of the operation table. The group comes in by reference, so a row works on whatever
// fresh group the loop made for it.
struct OperationCase {
    const char* name;
    std::function<bool(CheckBoxGroupDefinition&)> operation;
    bool result;
    Messages warnings;
    // Checked only when the row expects a warning. It is the qualified name of the public method
    // called, so an operation that warned from a shared helper under another name would fail.
    std::string function;  // of the warning, if any
    // The one record expected, if any; `concerned` names the box it carries as its definition.
    std::vector<Change> records;
    std::wstring concerned;
    Names boxes;
};

// Boxes a, b (checked), c without a handler. Every operation: its answer, its warning from its
// own name, its records on the change event and in the journal, the boxes it leaves.
TEST(CheckBoxGroupDefinitionTest, EachOperationAnswersWarnsAndAnnouncesAsItsOwn) {
    const Names abc = {L"a", L"b", L"c"};
    const Messages none;
    const std::string add = "velk::CheckBoxGroupDefinition::AddCheckBox";
    const std::string insert = "velk::CheckBoxGroupDefinition::InsertCheckBox";
    // Names are compared exactly: B may be added beside b, and A is not found as a reference. An
    // insert records the index the new box takes, so x before c in a, b, c gives 2 and a, b, x, c;
    // a delete records the index the box had, 1 for b. Repeating a value is silent in all three
    // setters, but SetCheckState answers true and SetEnabled and SetVisible answer false.
    const OperationCase cases[] = {
        {"AddCheckBox",
         [](auto& g) { return g.AddCheckBox(L"d", L"D", L"", CS_Checked); },
         true,
         none,
         "",
         {Kind(0)},
         L"d",
         {L"a", L"b", L"c", L"d"}},
        {"AddCheckBox, a name differing in case",
         [](auto& g) { return g.AddCheckBox(L"B", L"D", L"", CS_Checked); },
         true,
         none,
         "",
         {Kind(0)},
         L"B",
         {L"a", L"b", L"c", L"B"}},
        {"AddCheckBox, a taken name",
         [](auto& g) { return g.AddCheckBox(L"b", L"D", L"", CS_Checked); },
         false,
         {L"CheckBoxGroup内CheckBox名字必须唯一"},
         add,
         {},
         L"",
         abc},
        {"InsertCheckBox before the first",
         [](auto& g) { return g.InsertCheckBox(L"a", L"x", L"X", L"", CS_Unchecked); },
         true,
         none,
         "",
         {Kind(1, 0)},
         L"x",
         {L"x", L"a", L"b", L"c"}},
        {"InsertCheckBox before the last",
         [](auto& g) { return g.InsertCheckBox(L"c", L"x", L"X", L"", CS_Unchecked); },
         true,
         none,
         "",
         {Kind(1, 2)},
         L"x",
         {L"a", L"b", L"x", L"c"}},
        {"InsertCheckBox, a taken name",
         [](auto& g) { return g.InsertCheckBox(L"a", L"c", L"X", L"", CS_Unchecked); },
         false,
         {L"CheckBoxGroup内CheckBox名字必须唯一"},
         insert,
         {},
         L"",
         abc},
        {"InsertCheckBox, a taken name and a missing reference: only the name",
         [](auto& g) { return g.InsertCheckBox(L"zz", L"c", L"X", L"", CS_Unchecked); },
         false,
         {L"CheckBoxGroup内CheckBox名字必须唯一"},
         insert,
         {},
         L"",
         abc},
        {"InsertCheckBox, a missing reference",
         [](auto& g) { return g.InsertCheckBox(L"A", L"x", L"X", L"", CS_Unchecked); },
         false,
         {L"CheckBoxGroup内没有找到插入参考的名字"},
         insert,
         {},
         L"",
         abc},
        {"DeleteCheckBox",
         [](auto& g) { return g.DeleteCheckBox(L"b"); },
         true,
         none,
         "",
         {Kind(2, 1)},
         L"",
         {L"a", L"c"}},
        {"DeleteCheckBox, a missing name",
         [](auto& g) { return g.DeleteCheckBox(L"B"); },
         false,
         {L"CheckBoxGroup内没找到要删除的名字"},
         "velk::CheckBoxGroupDefinition::DeleteCheckBox",
         {},
         L"",
         abc},
        {"DeleteAllCheckBoxes",
         [](auto& g) {
             // The call returns nothing, so the row supplies true itself to fit the common
             // signature.
             g.DeleteAllCheckBoxes();
             return true;
         },
         true,
         none,
         "",
         {Kind(3)},
         L"",
         {}},
        {"SetCheckState, a new state: the box's name",
         [](auto& g) { return g.SetCheckState(L"b", CS_Unchecked); },
         true,
         none,
         "",
         {Kind(6, Change().index, L"b")},
         L"",
         abc},
        {"SetCheckState, the state it has: true, silent",
         [](auto& g) { return g.SetCheckState(L"b", CS_Checked); },
         true,
         none,
         "",
         {},
         L"",
         abc},
        {"SetCheckState, a missing name",
         [](auto& g) { return g.SetCheckState(L"zz", CS_Checked); },
         false,
         {L"CheckBoxGroup内没有要找的名字"},
         "velk::CheckBoxGroupDefinition::SetCheckState",
         {},
         L"",
         abc},
        {"SetEnabled, a new value: no field",
         [](auto& g) { return g.SetEnabled(L"a", false); },
         true,
         none,
         "",
         {Kind(6)},
         L"",
         abc},
        {"SetEnabled, the value it answers: false, silent",
         [](auto& g) { return g.SetEnabled(L"a", true); },
         false,
         none,
         "",
         {},
         L"",
         abc},
        {"SetEnabled, a missing name",
         [](auto& g) { return g.SetEnabled(L"zz", false); },
         false,
         {L"CheckBoxGroup内没有要找的名字"},
         "velk::CheckBoxGroupDefinition::SetEnabled",
         {},
         L"",
         abc},
        {"SetVisible, a new value: no field",
         [](auto& g) { return g.SetVisible(L"c", false); },
         true,
         none,
         "",
         {Kind(6)},
         L"",
         abc},
        {"SetVisible, the value it answers: false, silent",
         [](auto& g) { return g.SetVisible(L"c", true); },
         false,
         none,
         "",
         {},
         L"",
         abc},
        {"SetVisible, a missing name",
         [](auto& g) { return g.SetVisible(L"zz", false); },
         false,
         {L"CheckBoxGroup内没有要找的名字"},
         "velk::CheckBoxGroupDefinition::SetVisible",
         {},
         L"",
         abc},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // The three additions would otherwise appear in the records and the journal, ahead of the
        // one the row expects.
        h.WithBoxes().Forget();

        EXPECT_EQ(c.operation(*h.group), c.result);

        EXPECT_EQ(h.warnings.Messages(), c.warnings);
        if (!c.warnings.empty()) {
            EXPECT_EQ(h.warnings.Functions(), std::vector<std::string>{c.function});
        }
        // The table cannot know the address of a box that the operation creates. The expected
        // record is copied and its definition filled in once the box can be looked up, so a row
        // that names a concerned box must also list a record.
        std::vector<Change> expected = c.records;
        if (!c.concerned.empty()) {
            ASSERT_NE(h.Box(c.concerned), nullptr);
            expected[0].pDefinition = h.Box(c.concerned);
        }
        // The same list is required from the change event and from the journal, so a record that
        // reaches only one of them fails.
        EXPECT_EQ(h.recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);
        EXPECT_EQ(h.BoxNames(), c.boxes);
    }
}

TEST(CheckBoxGroupDefinitionTest, DeleteAllCheckBoxesAnnouncesAlsoOnAnEmptyGroup) {
    Harness h;
    h.Forget();
    h.group->DeleteAllCheckBoxes();
    // Kind 3 is announced even with nothing to remove, unlike the setters, which stay silent when
    // nothing changes.
    EXPECT_EQ(h.recorder.changes, std::vector<Change>{Kind(3)});
    EXPECT_EQ(JournalChanges(), std::vector<Change>{Kind(3)});
}

// The deleted box is out of reach when kind 2 is announced.
TEST(CheckBoxGroupDefinitionTest, ADeletedBoxIsGoneByTheAnnouncement) {
    Harness h;
    h.WithBoxes().Forget();
    // The box is held weakly, so the hook can check that it was destroyed, not merely taken off
    // the list, before kind 2 went out.
    const WeakPtr<const ICheckBoxDefinition> deleted(h.Box(L"b"));
    h.recorder.onChange = [&](IControlDefinitionChangeEventArgs&) {
        EXPECT_EQ(deleted.Get(), nullptr);
        EXPECT_EQ(h.BoxNames(), (Names{L"a", L"c"}));
    };
    EXPECT_TRUE(h.group->DeleteCheckBox(L"b"));
    // The hook refers to the local weak pointer, which dies before the harness. The group's end is
    // announced to the same recorder, so a hook left in place would run then on a dead variable.
    h.recorder.onChange = nullptr;
    EXPECT_EQ(h.recorder.Kinds(), std::vector<int>{2});
}

TEST(CheckBoxGroupDefinitionTest, GetCheckStateAnswersTheStateOrZeroWithAWarning) {
    Harness h;
    h.WithBoxes().Forget();
    bool found = false;
    EXPECT_EQ(h.group->GetCheckState(L"b", &found), CS_Checked);
    EXPECT_TRUE(found);
    // The found flag is optional: a null pointer is accepted for a name that exists, and further
    // down for one that does not.
    EXPECT_EQ(h.group->GetCheckState(L"a", nullptr), CS_Unchecked);
    EXPECT_EQ(h.warnings.Count(), 0u);

    // Only the case differs from the existing b, and that already counts as missing: 0, found set
    // to false and a warning.
    EXPECT_EQ(h.group->GetCheckState(L"B", &found), 0);
    EXPECT_FALSE(found);
    found = true;
    EXPECT_EQ(h.group->GetCheckState(L"zz", nullptr), 0);
    EXPECT_EQ(h.warnings.Messages(),
              (Messages{L"CheckBoxGroup内没有要找的名字", L"CheckBoxGroup内没有要找的名字"}));
    EXPECT_EQ(h.warnings.Functions()[0], "velk::CheckBoxGroupDefinition::GetCheckState");
    EXPECT_TRUE(JournalChanges().empty());
}

TEST(CheckBoxGroupDefinitionTest, ABoxAnswersFromItsOwnFlagsIndependently) {
    Harness h;
    h.WithBoxes();
    const ICheckBoxDefinition* pBox = h.Box(L"b");
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetCaption(), L"B");
    EXPECT_EQ(pBox->GetTooltip(), L"tip b");
    EXPECT_EQ(pBox->GetType(), 10);
    EXPECT_EQ(pBox->GetCheckState(), CS_Checked);
    // A box answers false both times, whereas the group's second call would answer the flag set by
    // the first. The cast is needed because the group hands out its boxes as const.
    EXPECT_FALSE(const_cast<ICheckBoxDefinition*>(pBox)->BlockControlHandler(true));
    EXPECT_FALSE(const_cast<ICheckBoxDefinition*>(pBox)->BlockControlHandler(true));

    EXPECT_TRUE(h.group->SetEnabled(L"b", false));
    EXPECT_FALSE(pBox->IsEnabled());
    EXPECT_TRUE(pBox->IsVisible());  // disabling leaves it visible
    EXPECT_TRUE(h.group->SetEnabled(L"b", true));
    EXPECT_TRUE(pBox->IsEnabled());
    // Enabled was switched back on first, so hiding the box is now the only difference, and the
    // enabled answer has to stay true.
    EXPECT_TRUE(h.group->SetVisible(L"b", false));
    EXPECT_FALSE(pBox->IsVisible());
    EXPECT_TRUE(pBox->IsEnabled());

    const ICheckBoxDefinition* pInserted = nullptr;
    ASSERT_TRUE(h.group->InsertCheckBox(L"a", L"i", L"I", L"tip i", CS_PartiallyChecked));
    pInserted = h.Box(L"i");
    ASSERT_NE(pInserted, nullptr);
    EXPECT_EQ(pInserted->GetTooltip(), L"tip i");
    EXPECT_EQ(pInserted->GetCheckState(), CS_PartiallyChecked);
}

TEST(CheckBoxGroupDefinitionTest, ABoxRefusesAnEmptyHandler) {
    // A box on its own, outside any group. After the refusal it has no handler, so it still
    // answers from its own flag, which starts as visible.
    CheckBoxDefinition box(L"a", L"A", L"", CS_Unchecked);
    test::WarningLog warnings;
    EXPECT_FALSE(box.SetControlHandler(nullptr));
    EXPECT_EQ(warnings.Messages(), Messages{L"pControlHandler为空"});
    EXPECT_EQ(warnings.Functions(),
              std::vector<std::string>{"velk::CheckBoxDefinition::SetControlHandler"});
    EXPECT_TRUE(box.IsVisible());
}

// Visible as soon as one box, in display order, answers visible; the later ones are not asked.
TEST(CheckBoxGroupDefinitionTest, TheGroupIsVisibleWhileOneBoxIs) {
    Harness h;
    h.WithBoxes();
    EXPECT_TRUE(h.group->IsVisible());
    // Without a handler the boxes' flags decide. Hiding a and b leaves c to keep the group
    // visible, and hiding c makes the answer false.
    h.group->SetVisible(L"a", false);
    h.group->SetVisible(L"b", false);
    EXPECT_TRUE(h.group->IsVisible());
    h.group->SetVisible(L"c", false);
    EXPECT_FALSE(h.group->IsVisible());

    FakeHandler* pHandler = h.Install("handler");
    // All three flags are false by now, yet the group becomes visible: once a handler is
    // installed, the existing boxes answer through it. It says no for a and yes for b, so c never
    // appears in the log.
    pHandler->visible = {{L"a", false}, {L"b", true}};
    h.log.clear();
    EXPECT_TRUE(h.group->IsVisible());
    EXPECT_EQ(h.log, (Log{"handler IsVisible a", "handler IsVisible b"}));
}

// One combination of the blocked flag and the by-user answer that is registered for the group's
// identifier.
struct CheckStateOrderCase {
    bool blocked;
    bool byUser;
};

// Journal, change handlers, group event handlers, then the control handler unless blocked; the
// changed-by-user answer is asked with the group's identifier, after the change handlers ran.
TEST(CheckBoxGroupDefinitionTest, SetCheckStateHasItsEffectsInOrder) {
    const CheckStateOrderCase cases[] = {{false, false}, {true, false}, {false, true}};
    for (const CheckStateOrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.blocked ? "blocked" : "not blocked") +
                     (c.byUser ? ", by user" : ", by code"));
        Harness h;
        h.WithBoxes();
        FakeHandler* pHandler = h.Install("control");
        // A second recorder on the change event and a second logger on the group event show that
        // all listeners of the first run before any of the second, in the order they were added.
        test::ChangeRecorder second(h.group->GetControlDefinitionChangeEvent());
        EventLog secondEvents("event 2", h.log);
        h.group->GetEvent()->Add(&secondEvents);
        h.group->BlockControlHandler(c.blocked);
        GUiBaseInterfaceProvider::Reset();  // forgets the queries of the case before
        GUiBaseInterfaceProvider::SetDefinitionChangeByUser(kId, c.byUser);
        // Box a gets the opposite answer, so asking with the box's name instead of the group's
        // identifier would turn the logged origin around and fail the comparison.
        GUiBaseInterfaceProvider::SetDefinitionChangeByUser(L"a", !c.byUser);
        h.Forget();
        // The journal writes into the same log as the other listeners, which makes its place in
        // the sequence comparable: its entry must come first.
        JournalProvider::SetListener(
            [&](const JournalRecord& record) { h.log.push_back(test::JournalLine(record)); });
        h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
            h.log.push_back("change 1 " + Text(args.GetControlId()));
            // No by-user query may have been made while change handlers run. The question is asked
            // afterwards, when the group event is prepared.
            EXPECT_TRUE(GUiBaseInterfaceProvider::GetChangeByUserQueries().empty());
            EXPECT_EQ(h.group->GetCheckState(L"a", nullptr), CS_Checked);  // stored before
        };
        second.onChange = [&](IControlDefinitionChangeEventArgs&) { h.log.push_back("change 2"); };

        EXPECT_TRUE(h.group->SetCheckState(L"a", CS_Checked));
        // The listener is held by the static JournalProvider and refers to this harness, so it
        // must be removed before the harness goes. The two hooks are cleared for the same reason:
        // the group's end is announced too, and they would run again.
        JournalProvider::SetListener(nullptr);
        h.recorder.onChange = nullptr;
        second.onChange = nullptr;

        const std::string who = c.byUser ? " by user" : " by code";
        // For the case not blocked and by code this reads: journal, first and second change
        // handler, first and second event logger, then "control notify a 1". The blocked case ends
        // one entry earlier.
        Log expected = {"journal 6 a", "change 1 a", "change 2", "event 0 a 1" + who,
                        "event 2 0 a 1" + who};
        if (!c.blocked) {
            expected.push_back("control notify a 1");
        }
        EXPECT_EQ(h.log, expected);
        // Exactly one query, with the group's identifier: the origin is asked once and shared by
        // all listeners, not asked again for each.
        EXPECT_EQ(GUiBaseInterfaceProvider::GetChangeByUserQueries(), Names{kId});
        ASSERT_EQ(h.events.seen.size(), 1u);
        EXPECT_EQ(h.events.events[0], h.group->GetEvent());
        // The addresses are compared: both loggers and the control handler get the same argument
        // object, not equal copies.
        EXPECT_EQ(secondEvents.seen, h.events.seen);
        if (!c.blocked) {
            EXPECT_EQ(pHandler->notified, h.events.seen);
        }
        EXPECT_EQ(h.warnings.Count(), 0u);
    }
}

TEST(CheckBoxGroupDefinitionTest, AnUnchangedCheckStateDoesNothingAtAll) {
    Harness h;
    h.WithBoxes();
    h.Install("control");
    h.Forget();
    // Box b is already checked. The answer true means that the box has the requested state, not
    // that something changed, so the silence has to be checked separately.
    EXPECT_TRUE(h.group->SetCheckState(L"b", CS_Checked));
    EXPECT_TRUE(h.log.empty());
    EXPECT_TRUE(h.recorder.changes.empty());
    EXPECT_TRUE(JournalChanges().empty());
    EXPECT_TRUE(GUiBaseInterfaceProvider::GetChangeByUserQueries().empty());
}

// The caller's name may refer to a string a change handler changes or frees: the group event and
// the control handler still hear of the box whose state changed.
TEST(CheckBoxGroupDefinitionTest, SetCheckStateNamesTheBoxEvenIfTheCallersNameChanges) {
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed" : "overwritten");
        Harness h;
        h.WithBoxes();
        FakeHandler* pHandler = h.Install("control");
        h.Forget();
        // The name lives on the heap, so the hook can really free it while the call is still
        // running, not just change its contents.
        auto pName = std::make_unique<std::wstring>(L"a");
        h.recorder.RunOnce([&] {
            if (freed) {
                pName.reset();
            } else {
                *pName = L"a name the group has never held";
            }
        });

        // The string is handed over without a copy on this side, so the hook alters or frees the
        // very object the call may still refer to. The entries that follow must nevertheless name
        // a.
        EXPECT_TRUE(h.group->SetCheckState(*pName, CS_Checked));

        EXPECT_EQ(h.log, (Log{"event 0 a 1 by code", "control notify a 1"}));
        EXPECT_EQ(pHandler->notified, h.events.seen);
        // A state change carries the box's name as its field and no index, since no box moved.
        EXPECT_EQ(h.recorder.changes,
                  (std::vector<Change>{Kind(6, ControlDefinitionChangeEventArgs::kNoIndex, L"a")}));
    }
}

// One set of answers for the new handler, with the exact questions expected before the comparison
// stops and whether a change is announced.
struct HandlerCase {
    const char* name;
    std::map<std::wstring, bool> visible;
    std::map<std::wstring, bool> enabled;
    Log questions;
    bool announced;
};

// Boxes a, b, c answering visible and enabled from their flags. The new handler is asked box by
// box, visibility first, until one answer differs; every box gets its pointer all the same.
TEST(CheckBoxGroupDefinitionTest, SetControlHandlerAsksUntilAnAnswerDiffersAndAnnouncesOnce) {
    // In the second case a matches on both answers, then b answers not visible where its flag says
    // visible, and the asking ends there. That c would differ too is never discovered and makes no
    // second announcement.
    const HandlerCase cases[] = {
        {"no answer differs",
         {},
         {},
         {"new IsVisible a", "new IsEnabled a", "new IsVisible b", "new IsEnabled b",
          "new IsVisible c", "new IsEnabled c"},
         false},
        {"b's visibility differs",
         {{L"b", false}},
         {{L"c", false}},
         {"new IsVisible a", "new IsEnabled a", "new IsVisible b"},
         true},
        {"a's enablement differs",
         {},
         {{L"a", false}},
         {"new IsVisible a", "new IsEnabled a"},
         true},
        {"only c differs",
         {},
         {{L"c", false}},
         {"new IsVisible a", "new IsEnabled a", "new IsVisible b", "new IsEnabled b",
          "new IsVisible c", "new IsEnabled c"},
         true},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WithBoxes().Forget();
        // The answers are filled in before the handler is handed over, because the questions are
        // asked inside SetControlHandler. Install would be too late for that.
        auto* pNew = new FakeHandler("new", h.log);
        pNew->visible = c.visible;
        pNew->enabled = c.enabled;

        EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pNew)));

        EXPECT_EQ(h.log, c.questions);
        // At most one record of kind 6, without a field, however many answers differ: it speaks
        // for the group, not for a particular box.
        const std::vector<Change> expected =
            c.announced ? std::vector<Change>{Kind(6)} : std::vector<Change>{};
        EXPECT_EQ(h.recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);

        // Every box answers through the new handler now.
        h.log.clear();
        for (const ICheckBoxDefinition* pBox : h.group->GetAllCheckBoxes()) {
            pBox->IsVisible();
        }
        EXPECT_EQ(h.log, (Log{"new IsVisible a", "new IsVisible b", "new IsVisible c"}));
    }
}

TEST(CheckBoxGroupDefinitionTest, SetControlHandlerOnAnEmptyGroupTakesTheHandlerSilently) {
    // Declared outside the inner block so that it survives the harness and can still take the
    // handler's last entry. The group event is logged in the harness's own log, so this one holds
    // handler entries only.
    Log log;
    {
        Harness h;
        h.Forget();
        auto* pHandler = new FakeHandler("handler", log);
        EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pHandler)));
        EXPECT_TRUE(h.recorder.changes.empty());
        EXPECT_TRUE(log.empty());

        // A box added afterwards answers from its own flags.
        ASSERT_TRUE(h.group->AddCheckBox(L"a", L"A", L"", CS_Unchecked));
        ASSERT_TRUE(h.group->SetVisible(L"a", false));
        EXPECT_FALSE(h.Box(L"a")->IsVisible());
        EXPECT_TRUE(log.empty());

        // The group notifies it: it holds it.
        ASSERT_TRUE(h.group->SetCheckState(L"a", CS_Checked));
        EXPECT_EQ(log, Log{"handler notify a 1"});
    }
    // The handler was owned by the group even though it had no box to answer for when it was
    // installed, so it dies with the group.
    EXPECT_EQ(log.back(), "handler destroyed");
}

TEST(CheckBoxGroupDefinitionTest, SetControlHandlerRefusesAnEmptyHandlerAndKeepsThePreviousOne) {
    Harness h;
    h.WithBoxes();
    h.Install("previous");
    h.Forget();

    EXPECT_FALSE(h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>()));

    EXPECT_EQ(h.warnings.Messages(), Messages{L"pControlHandler为空"});
    EXPECT_EQ(h.warnings.Functions(),
              std::vector<std::string>{"velk::CheckBoxGroupDefinition::SetControlHandler"});
    EXPECT_TRUE(h.recorder.changes.empty());
    EXPECT_TRUE(h.log.empty());
    // A real question shows that the refusal left box a connected to the previous handler, which
    // the missing log entries alone would not prove.
    h.Box(L"a")->IsEnabled();
    EXPECT_EQ(h.log, Log{"previous IsEnabled a"});
}

// The former answers come through the previous handler; the previous handler is destroyed after
// the announcement, when no box points at it any more.
TEST(CheckBoxGroupDefinitionTest, ASecondHandlerReplacesTheFirstAfterTheAnnouncement) {
    Harness h;
    h.WithBoxes();
    FakeHandler* pFirst = h.Install("first");
    // The old handler hides b and the new one shows it. For each box the old answers are taken
    // first, then the new ones. At b the visibility differs, so the second handler is not asked
    // whether b is enabled, nor anything about c, while the first still answers for c.
    pFirst->visible = {{L"b", false}};
    h.Forget();
    auto* pSecond = new FakeHandler("second", h.log);
    h.recorder.onChange = [&](IControlDefinitionChangeEventArgs&) {
        h.log.push_back("kind 6");
        // Box c was never compared through the second handler, yet it must already answer through
        // it when the announcement arrives.
        h.Box(L"c")->IsVisible();
    };
    // Every box is asked while the first handler is being destroyed. The answers must come from
    // the second handler, since a box still pointing at the first would be using a dying object.
    pFirst->onDestroyed = [&] {
        for (const ICheckBoxDefinition* pBox : h.group->GetAllCheckBoxes()) {
            pBox->IsEnabled();
        }
    };

    EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pSecond)));
    // The hook asks box c, which no longer exists when the group announces its end, so it must not
    // still be installed then.
    h.recorder.onChange = nullptr;

    EXPECT_EQ(h.log, (Log{"first IsVisible a", "first IsEnabled a", "second IsVisible a",
                          "second IsEnabled a", "first IsVisible b", "first IsEnabled b",
                          "second IsVisible b", "first IsVisible c", "first IsEnabled c", "kind 6",
                          "second IsVisible c", "first destroyed", "second IsEnabled a",
                          "second IsEnabled b", "second IsEnabled c"}));
}

// --- Re-entrant handlers: each leaves every box pointing at the handler the group owns.

TEST(CheckBoxGroupDefinitionTest, ASetControlHandlerFromTheAnnouncementWinsAndNothingDangles) {
    Harness h;
    h.WithBoxes().Forget();
    auto* pOuter = new FakeHandler("outer", h.log);
    // The false answer for a differs from the box's flag and so forces an announcement, without
    // which the hook below would not run.
    pOuter->visible = {{L"a", false}};
    h.recorder.RunOnce([&] {
        auto* pInner = new FakeHandler("inner", h.log);
        // The inner handler gives the same answers as the outer one it replaces, so its
        // installation announces nothing and the recorder ends with a single kind 6.
        pInner->visible = {{L"a", false}};
        EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pInner)));
    });

    EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pOuter)));

    EXPECT_EQ(h.recorder.Kinds(), std::vector<int>{6});
    EXPECT_EQ(h.log.back(), "outer destroyed");
    h.log.clear();
    for (const ICheckBoxDefinition* pBox : h.group->GetAllCheckBoxes()) {
        pBox->IsVisible();
    }
    // The visibility questions above show where the boxes point, and this notification shows whom
    // the group itself holds. Both must be the inner handler.
    ASSERT_TRUE(h.group->SetCheckState(L"a", CS_Checked));
    EXPECT_EQ(h.log, (Log{"inner IsVisible a", "inner IsVisible b", "inner IsVisible c",
                          "event 0 a 1 by code", "inner notify a 1"}));
}

TEST(CheckBoxGroupDefinitionTest, ASetControlHandlerFromTheNewHandlersAnswerLosesToTheOuterOne) {
    Harness h;
    h.WithBoxes();
    h.Install("old");
    h.Forget();
    auto* pOuter = new FakeHandler("outer", h.log);
    pOuter->onQuestion = [&](const std::string& question) {
        // The inner call starts in the middle of the outer one, when a is done, b already points
        // at the outer handler and c still points at the old one.
        if (question != "IsVisible b") {
            return;
        }
        // The inner call asks about b through this same handler again. Without clearing the hook
        // first, that question would start yet another installation, and so on without end.
        pOuter->onQuestion = nullptr;
        EXPECT_TRUE(h.group->SetControlHandler(
            OwnerPtr<ICheckBoxGroupHandler>(new FakeHandler("inner", h.log))));
    };

    // When the inner call returns, the outer one goes on with b's enabled question. It finds c
    // connected to the inner handler and takes c's former answers from there, then replaces the
    // inner handler, which is why that one is destroyed last.
    EXPECT_TRUE(h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pOuter)));

    // The inner call asked the boxes through the outer handler (a, b) and the old one (c).
    EXPECT_EQ(
        h.log,
        (Log{"old IsVisible a",   "old IsEnabled a",   "outer IsVisible a", "outer IsEnabled a",
             "old IsVisible b",   "old IsEnabled b",   "outer IsVisible b", "outer IsVisible a",
             "outer IsEnabled a", "inner IsVisible a", "inner IsEnabled a", "outer IsVisible b",
             "outer IsEnabled b", "inner IsVisible b", "inner IsEnabled b", "old IsVisible c",
             "old IsEnabled c",   "inner IsVisible c", "inner IsEnabled c", "old destroyed",
             "outer IsEnabled b", "inner IsVisible c", "inner IsEnabled c", "outer IsVisible c",
             "outer IsEnabled c", "inner destroyed"}));
    h.log.clear();
    for (const ICheckBoxDefinition* pBox : h.group->GetAllCheckBoxes()) {
        pBox->IsVisible();
    }
    EXPECT_EQ(h.log, (Log{"outer IsVisible a", "outer IsVisible b", "outer IsVisible c"}));
}

// A handler that throws once a box points at it: the group owns it before the exception goes
// on, so no box is left with a destroyed handler.
TEST(CheckBoxGroupDefinitionTest, AThrowingNewHandlerIsOwnedByTheGroupAllTheSame) {
    Harness h;
    h.WithBoxes();
    h.Install("old");
    h.Forget();
    auto* pNew = new FakeHandler("new", h.log);
    // By this question a and b point at the new handler, so simply destroying it on the way out
    // would leave both with a dead pointer.
    pNew->onQuestion = [&](const std::string& question) {
        if (question == "IsVisible b") {
            throw std::runtime_error("handler fails");
        }
    };

    EXPECT_THROW(h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pNew)),
                 std::runtime_error);

    EXPECT_EQ(h.log.back(), "old destroyed");
    EXPECT_TRUE(h.recorder.changes.empty());
    // Cleared so that asking b below does not throw again.
    pNew->onQuestion = nullptr;
    h.log.clear();
    for (const ICheckBoxDefinition* pBox : h.group->GetAllCheckBoxes()) {
        pBox->IsVisible();
    }
    // Box c is included although the comparison never reached it: the boxes not yet visited are
    // switched over before the exception leaves.
    EXPECT_EQ(h.log, (Log{"new IsVisible a", "new IsVisible b", "new IsVisible c"}));
    // Ends the group early to show that it really owns the new handler, not merely points at it.
    h.group = nullptr;
    EXPECT_EQ(h.log.back(), "new destroyed");
}

// Before any box points at the new handler nothing has changed: the old one stays.
TEST(CheckBoxGroupDefinitionTest, AThrowingOldHandlerLeavesTheGroupAsItWas) {
    Harness h;
    h.WithBoxes();
    FakeHandler* pOld = h.Install("old");
    h.Forget();
    // Throws on the very first question, the old answer about a, so no box has been switched yet
    // and the new handler is simply destroyed along with the failed call.
    pOld->onQuestion = [](const std::string&) { throw std::runtime_error("handler fails"); };

    EXPECT_THROW(
        h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(new FakeHandler("new", h.log))),
        std::runtime_error);

    EXPECT_EQ(h.log, (Log{"old IsVisible a", "new destroyed"}));
    pOld->onQuestion = nullptr;
    h.log.clear();
    h.Box(L"c")->IsVisible();
    EXPECT_EQ(h.log, Log{"old IsVisible c"});
}

TEST(CheckBoxGroupDefinitionTest, AnAnnouncementThatThrowsLeavesTheNewHandlerInstalled) {
    Harness h;
    h.WithBoxes();
    h.Install("old");
    h.Forget();
    auto* pNew = new FakeHandler("new", h.log);
    // Makes a's answer differ, so that there is an announcement for the throwing change handler to
    // interrupt.
    pNew->visible = {{L"a", false}};
    h.recorder.RunOnce([] { throw std::runtime_error("change handler fails"); });

    EXPECT_THROW(h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pNew)),
                 std::runtime_error);

    EXPECT_EQ(h.log.back(), "old destroyed");
    h.log.clear();
    // Box b was not asked anything after a had differed, yet it answers through the new handler
    // even though the call ended in an exception.
    h.Box(L"b")->IsVisible();
    EXPECT_EQ(h.log, Log{"new IsVisible b"});
}

struct DestroyingHandlerCase {
    const char* name;
    std::string question;  // the question whose answer destroys the group; empty: the announcement
    Log log;
};

TEST(CheckBoxGroupDefinitionTest, AHandlerThatDestroysTheGroupDuringSetControlHandler) {
    // The order of the last two entries tells who owned what. During a question the group still
    // holds the old handler and the call holds the new one, so old goes first. By the announcement
    // the group has taken the new handler and the call keeps the old one, so new goes first.
    const DestroyingHandlerCase cases[] = {
        {"the new handler's answer",
         "new IsVisible b",
         {"old IsVisible a", "old IsEnabled a", "new IsVisible a", "new IsEnabled a",
          "old IsVisible b", "old IsEnabled b", "new IsVisible b", "old destroyed",
          "new destroyed"}},
        {"the old handler's answer",
         "old IsVisible b",
         {"old IsVisible a", "old IsEnabled a", "new IsVisible a", "new IsEnabled a",
          "old IsVisible b", "old destroyed", "new destroyed"}},
        {"the announcement",
         "",
         {"old IsVisible a", "old IsEnabled a", "new IsVisible a", "new IsEnabled a",
          "old IsVisible b", "old IsEnabled b", "new IsVisible b", "old IsVisible c",
          "old IsEnabled c", "new destroyed", "old destroyed"}},
    };
    for (const DestroyingHandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WithBoxes();
        FakeHandler* pOld = h.Install("old");
        h.Forget();
        auto* pNew = new FakeHandler("new", h.log);
        // Hiding b makes the answers differ, which the announcement case needs to have an
        // announcement at all.
        pNew->visible = {{L"b", false}};
        const auto destroyOn = [&](const std::string& label) {
            // The label and the question are copied into the hook, because it runs after destroyOn
            // has returned. For the announcement case the question is empty and matches nothing,
            // so both handlers merely answer.
            return [&h, label, question = c.question](const std::string& asked) {
                if (label + " " + asked == question) {
                    h.group = nullptr;
                }
            };
        };
        pOld->onQuestion = destroyOn("old");
        pNew->onQuestion = destroyOn("new");
        if (c.question.empty()) {
            h.recorder.RunOnce([&] { h.group = nullptr; });
        }

        // The call goes through a plain pointer because h.group is set to null while the call is
        // running. The pointer must not be used once it returns.
        CheckBoxGroupDefinition* pGroup = h.group.get();
        // The answer is true although the group is gone: the handler had been accepted, and the
        // result must come from something other than the destroyed group.
        EXPECT_TRUE(pGroup->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(pNew)));

        EXPECT_FALSE(h.group);
        EXPECT_EQ(h.log, c.log);
        ASSERT_FALSE(JournalProvider::GetRecords().empty());
        // Nothing was journalled after the record of the group's end, so the interrupted call did
        // not go on to announce a change.
        EXPECT_EQ(JournalProvider::GetRecords().back().kind, CDCT_EventDestroyed);
    }
}

// An answer that deletes the box it is about: that box is skipped, the others are asked.
TEST(CheckBoxGroupDefinitionTest, ABoxDeletedDuringSetControlHandlerIsSkipped) {
    Harness h;
    h.WithBoxes();
    FakeHandler* pOld = h.Install("old");
    h.Forget();
    pOld->onQuestion = [&](const std::string& question) {
        if (question == "IsVisible b") {
            EXPECT_TRUE(h.group->DeleteCheckBox(L"b"));
        }
    };
    EXPECT_TRUE(
        h.group->SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>(new FakeHandler("new", h.log))));
    // After "old IsVisible b" there is no further entry about b: neither its old enabled answer
    // nor any new answer is taken, and the walk goes on with c.
    EXPECT_EQ(h.log,
              (Log{"old IsVisible a", "old IsEnabled a", "new IsVisible a", "new IsEnabled a",
                   "old IsVisible b", "old IsVisible c", "old IsEnabled c", "new IsVisible c",
                   "new IsEnabled c", "old destroyed"}));
    // Only the deletion is announced. The remaining answers agree, and the vanished box does not
    // count as a difference.
    EXPECT_EQ(h.recorder.Kinds(), std::vector<int>{2});
    EXPECT_EQ(h.BoxNames(), (Names{L"a", L"c"}));
}

// One operation during which a handler destroys the group, and the answer the caller must still
// receive.
struct DestroyingCase {
    const char* name;
    std::function<bool(CheckBoxGroupDefinition&)> operation;
    bool result;
    bool fromGroupEvent;  // else from the change event
};

// A handler that deletes the group inside an operation: the operation answers at once and
// touches nothing of it again; the control handler is not notified.
TEST(CheckBoxGroupDefinitionTest, AHandlerMayDestroyTheGroupDuringAnEmission) {
    const DestroyingCase cases[] = {
        {"SetCheckState, change handler", [](auto& g) { return g.SetCheckState(L"a", CS_Checked); },
         true, false},
        {"SetCheckState, group event handler",
         [](auto& g) { return g.SetCheckState(L"a", CS_Checked); }, true, true},
        {"AddCheckBox", [](auto& g) { return g.AddCheckBox(L"d", L"D", L"", CS_Checked); }, true,
         false},
        {"InsertCheckBox",
         [](auto& g) { return g.InsertCheckBox(L"b", L"x", L"X", L"", CS_Checked); }, true, false},
        {"DeleteCheckBox", [](auto& g) { return g.DeleteCheckBox(L"b"); }, true, false},
        {"DeleteAllCheckBoxes",
         [](auto& g) {
             g.DeleteAllCheckBoxes();
             return true;
         },
         true, false},
        {"SetEnabled", [](auto& g) { return g.SetEnabled(L"a", false); }, true, false},
        {"SetVisible", [](auto& g) { return g.SetVisible(L"a", false); }, true, false},
    };
    for (const DestroyingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.group->AddCheckBox(L"a", L"A", L"", CS_Unchecked);
        h.group->AddCheckBox(L"b", L"B", L"", CS_Unchecked);
        h.Install("control");
        h.Forget();
        // Counts the runs of the hook, so a case in which nothing was emitted cannot pass
        // unnoticed.
        int destroyed = 0;
        if (c.fromGroupEvent) {
            h.events.onEvent = [&] {
                ++destroyed;
                h.group = nullptr;
            };
        } else {
            h.recorder.RunOnce([&] {
                ++destroyed;
                h.group = nullptr;
            });
        }

        CheckBoxGroupDefinition* pGroup = h.group.get();
        EXPECT_EQ(c.operation(*pGroup), c.result);

        EXPECT_EQ(destroyed, 1);
        EXPECT_FALSE(h.group);
        EXPECT_EQ(h.log.back(), "control destroyed");
        // The control handler would be notified only after the group event, so a notification here
        // would mean that the call went on after the group was gone.
        for (const std::string& entry : h.log) {
            EXPECT_EQ(entry.find("notify"), std::string::npos) << entry;
        }
        // If a change handler destroyed the group, the group event is not raised any more. If the
        // event handler did it, that one event has been seen.
        EXPECT_EQ(h.events.seen.size(), c.fromGroupEvent ? 1u : 0u);
    }
}

// The handler's answer to SetEnabled or SetVisible may delete the box or the group: then there
// is nothing left to change and nothing is announced.
TEST(CheckBoxGroupDefinitionTest, AnAnswerThatDeletesTheBoxOrTheGroupChangesNothing) {
    for (const bool groupGoes : {false, true}) {
        for (const bool visibility : {false, true}) {
            SCOPED_TRACE(std::string(groupGoes ? "group" : "box") +
                         (visibility ? ", SetVisible" : ", SetEnabled"));
            Harness h;
            h.WithBoxes();
            FakeHandler* pHandler = h.Install("control");
            h.Forget();
            pHandler->onQuestion = [&](const std::string&) {
                // Done before anything is deleted: setting h.group to null destroys the handler
                // too, and pHandler could not be used afterwards.
                pHandler->onQuestion = nullptr;
                if (groupGoes) {
                    h.group = nullptr;
                } else {
                    EXPECT_TRUE(h.group->DeleteCheckBox(L"b"));
                }
            };
            CheckBoxGroupDefinition* pGroup = h.group.get();

            // False here means that nothing was changed, the same answer as for a value the box
            // already has.
            EXPECT_FALSE(visibility ? pGroup->SetVisible(L"b", false)
                                    : pGroup->SetEnabled(L"b", false));

            // The single record belongs to what the hook did, kind 5 for the group's end or kind 2
            // for the deletion. A kind 6 would mean that the setter had gone on.
            const std::vector<int> kinds = groupGoes ? std::vector<int>{5} : std::vector<int>{2};
            EXPECT_EQ(h.recorder.Kinds(), kinds);
        }
    }
}

// --- The check-box group's row of the definition suite (the contract is at the top of its
// header). The control is box a.

struct CheckBoxGroupKindTraits {
    using Definition = CheckBoxGroupDefinition;
    using Handler = ICheckBoxGroupHandler;
    using Observer = test::EventWatchOf<ICheckBoxGroupEventHandler, ICheckBoxGroupEventArgs>;
    static constexpr const char* kSetControlHandlerName =
        "velk::CheckBoxGroupDefinition::SetControlHandler";
    static constexpr const wchar_t* kEmptyHandlerMessage = L"pControlHandler为空";
    static constexpr bool kAsksEnabled = true;
    static constexpr bool kHandlerOutlivesKind5 = false;  // every member goes before kind 5
    // The group has no single visible or enabled setting to write, so the suite's calls for these
    // go to this one box.
    static constexpr const wchar_t* kControlKey = L"a";

    // The one box a, unchecked.
    static OwnerPtr<Definition> Make() {
        OwnerPtr<CheckBoxGroupDefinition> group(new CheckBoxGroupDefinition(kId, kCaption));
        group->AddCheckBox(kControlKey, L"A", L"tip a", CS_Unchecked);
        return group;
    }

    static OwnerPtr<Handler> MakeHandler(test::HandlerScript& script) {
        return OwnerPtr<Handler>(
            new test::ScriptedGroupHandler<Handler, CheckBoxGroupEventArgs>(script));
    }

    static void Watch(Definition& group, Observer& observer) { group.GetEvent()->Add(&observer); }

    static bool IsVisible(const Definition& group) {
        // Reads the box and not the group, whose own enabled answer stays true even when it is
        // empty. A deleted box gives false rather than a null access.
        const ICheckBoxDefinition* pBox = FindBox(group, kControlKey);
        return pBox != nullptr && pBox->IsVisible();
    }
    static bool IsEnabled(const Definition& group) {
        const ICheckBoxDefinition* pBox = FindBox(group, kControlKey);
        return pBox != nullptr && pBox->IsEnabled();
    }
    static bool SetVisible(Definition& group, bool visible) {
        return group.SetVisible(kControlKey, visible);
    }
    static bool SetEnabled(Definition& group, bool enabled) {
        return group.SetEnabled(kControlKey, enabled);
    }

    // Carries no field, because SetVisible and SetEnabled announce their change without one.
    // SetCheckState differs and has its own record with the name a in EmittingCalls.
    static Change StateChanged() { return Kind(CDCT_StateChanged); }

    static std::vector<test::EmittingCall<Definition>> EmittingCalls() {
        using G = CheckBoxGroupDefinition;
        constexpr int kNoIndex = ControlDefinitionChangeEventArgs::kNoIndex;
        // The group starts with box a alone, so the insertion before it and its deletion both
        // carry index 0. The two calls that create a box also supply a lookup, since the box's
        // address is known only after the call. The flag is true for SetCheckState, which raises
        // the group event as well.
        return {
            {"AddCheckBox", [](G& g) { return g.AddCheckBox(L"d", L"D", L"", CS_Checked); },
             Kind(0), false, [](G& g) -> const IControlDefinition* { return FindBox(g, L"d"); }},
            {"InsertCheckBox",
             [](G& g) { return g.InsertCheckBox(L"a", L"x", L"X", L"", CS_Checked); }, Kind(1, 0),
             false, [](G& g) -> const IControlDefinition* { return FindBox(g, L"x"); }},
            {"DeleteCheckBox", [](G& g) { return g.DeleteCheckBox(L"a"); }, Kind(2, 0), false},
            {"DeleteAllCheckBoxes",
             [](G& g) {
                 g.DeleteAllCheckBoxes();
                 return true;
             },
             Kind(3), false},
            {"SetCheckState", [](G& g) { return g.SetCheckState(L"a", CS_Checked); },
             Kind(6, kNoIndex, L"a"), true},
        };
    }

    // The boxes with their states and answers, then box a asked for by name.
    static std::string Read(IControlDefinition& definition) {
        // The read also happens while the group is being built or torn down. The cast works there
        // because the object counts as a CheckBoxGroupDefinition while that class's own
        // constructor or destructor runs.
        auto* pGroup = dynamic_cast<CheckBoxGroupDefinition*>(&definition);
        if (pGroup == nullptr) {
            return "not a check-box group";
        }
        std::string boxes;
        for (const ICheckBoxDefinition* pBox : pGroup->GetAllCheckBoxes()) {
            // A box gives its name, state, visibility and enablement: a checked, visible and
            // enabled a reads "a:1:1:1,".
            boxes += Text(pBox->GetId()) + ":" + std::to_string(pBox->GetCheckState()) + ":" +
                     std::to_string(pBox->IsVisible()) + ":" + std::to_string(pBox->IsEnabled()) +
                     ",";
        }
        bool found = false;
        // Asked by name even when the box is missing. That is deliberate: the lookup then answers
        // 0 with found false and logs the warning listed in Kind5Warnings.
        const CheckState state = pGroup->GetCheckState(kControlKey, &found);
        // Null at kinds 4 and 5, so the name is read only if the event exists.
        const ICheckBoxGroupEvent* pEvent = pGroup->GetEvent();
        return "id " + Text(pGroup->GetId()) + " caption " + Text(pGroup->GetCaption()) +
               " boxes " + boxes + " visible " + std::to_string(pGroup->IsVisible()) + " enabled " +
               std::to_string(pGroup->IsEnabled()) + " a " + std::to_string(state) + " found " +
               std::to_string(found) + " event " +
               (pEvent != nullptr ? Text(pEvent->GetName()) : "none") + " change event " +
               (pGroup->GetControlDefinitionChangeEvent() != nullptr ? "held" : "none");
    }

    // The state holder is built, the group event not yet, no box added.
    static std::string Kind4Read() {
        // The two blanks after "boxes" enclose the empty box list. The literal has to match what
        // Read builds character for character.
        return "id group.Options caption 选项 boxes  visible 0 enabled 1 a 0 found 0 event none "
               "change event none";
    }

    // Every other member is gone: neutral answers.
    static std::string Kind5Read() {
        // Differs from the kind 4 text only in the identifier and caption, which are empty because
        // the state holder that supplied them is gone.
        return "id  caption  boxes  visible 0 enabled 1 a 0 found 0 event none change event none";
    }

    // Box a is asked for by name and no longer found.
    static std::vector<std::wstring> Kind5Warnings() { return {L"CheckBoxGroup内没有要找的名字"}; }
};

// Runs the shared definition suite on the group by way of the traits above, so the names and
// signatures in them have to fit what that suite uses.
INSTANTIATE_TYPED_TEST_SUITE_P(CheckBoxGroup, DefinitionKindSuite, CheckBoxGroupKindTraits);

}  // namespace
}  // namespace velk
