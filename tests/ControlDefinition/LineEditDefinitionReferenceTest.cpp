// The line edit reference: its row of the reference suite, and the forwarders the line edit
// interface does not have.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/LineEditDefinition.h"
#include "ControlDefinition/LineEditDefinitionReference.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "Event/LineEditEventArgs.h"
#include "TsValueValidator/NumberValidator.h"
#include "VelkDevService/StringUtil.h"
#include "interface/ILineEditEvent.h"
#include "interface/ILineEditEventArgs.h"
#include "interface/ILineEditEventHandler.h"
#include "interface/ILineEditHandler.h"
#include "interface/OwnerPtr.h"
#include "support/JournalListener.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using ::testing::ElementsAre;

// A control handler that tells when it is destroyed and logs its notifications into a road.
class TrackedLineEditHandler : public ILineEditHandler {
public:
    // Both pointers are borrowed and may be null: without a flag the destruction goes unreported,
    // without a road the notifications are dropped.
    TrackedLineEditHandler(bool* pDestroyed, test::Road* pRoad, bool visible)
        : m_pDestroyed(pDestroyed), m_pRoad(pRoad), m_visible(visible) {}
    // Writes through the borrowed flag, so the flag must still exist when the handler's owner lets
    // go of it.
    ~TrackedLineEditHandler() override {
        if (m_pDestroyed != nullptr) {
            *m_pDestroyed = true;
        }
    }

    bool IsVisible() override { return m_visible; }
    bool IsEnabled() override { return true; }
    // The arguments are read only when there is a road. After SetText(L"new") the entry is "notify
    // new".
    void Notify(LineEditEventArgs* pArgs) override {
        if (m_pRoad != nullptr) {
            m_pRoad->push_back("notify " + StringUtil::ToString(pArgs->GetText()));
        }
    }

    // The defaults give a visible handler that logs nothing. The caller gets it as the interface,
    // which is enough to destroy it properly because the destructor is virtual.
    static OwnerPtr<ILineEditHandler> Make(bool* pDestroyed, test::Road* pRoad = nullptr,
                                           bool visible = true) {
        return OwnerPtr<ILineEditHandler>(new TrackedLineEditHandler(pDestroyed, pRoad, visible));
    }

private:
    // Neither pointer is owned; whoever passes them keeps both alive for as long as the handler
    // lives.
    bool* m_pDestroyed;
    test::Road* m_pRoad;
    bool m_visible;
};

// A number validator that tells when it is destroyed.
class TrackedValidator : public NumberValidator<double> {
public:
    explicit TrackedValidator(bool* pDestroyed) : m_pDestroyed(pDestroyed) {}
    // Runs before the base validator's destructor, so the flag means that destruction has begun.
    ~TrackedValidator() override {
        if (m_pDestroyed != nullptr) {
            *m_pDestroyed = true;
        }
    }

    // Validates as a plain NumberValidator does; the flag is the sole addition. Null is accepted
    // for rows that need a validator but not its end.
    static OwnerPtr<ValidatorBase> Make(bool* pDestroyed) {
        return OwnerPtr<ValidatorBase>(new TrackedValidator(pDestroyed));
    }

private:
    bool* m_pDestroyed;
};

// Logs each line edit event it receives into a road; the twins' control handlers log there too.
class RecordingLineEditEventHandler : public ILineEditEventHandler {
public:
    // The road is kept by reference and must outlive this handler.
    explicit RecordingLineEditEventHandler(test::Road& road) : road(road) {}
    // Copies what it needs into a string at once and keeps no pointer to the arguments. A change
    // to "new" on edit.Width is logged as "event 1 edit.Width new".
    void On(ILineEditEventArgs* pArgs) override {
        road.push_back("event " + std::to_string(pArgs->GetType()) + " " +
                       StringUtil::ToString(pArgs->GetControlId()) + " " +
                       StringUtil::ToString(pArgs->GetText()));
    }

    // Public because MakeTwin hands its address to the control handler, so that events and
    // notifications land in one list and their relative order can be seen.
    test::Road& road;
};

// The line edit's traits for the reference suite (the contract is at the top of its header).
struct LineEditReferenceTraits {
    using Definition = LineEditDefinition;
    using Interface = ILineEditDefinition;
    using Reference = LineEditDefinitionReference;
    using Observer = RecordingLineEditEventHandler;
    // Plain strings, not checked against the Reference alias by the compiler; a renamed class or
    // source file has to be carried over by hand.
    static constexpr const char* kReferenceName = "velk::LineEditDefinitionReference";
    static constexpr const char* kReferenceSource = "LineEditDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_LineEdit;
    static constexpr bool kHasChangeEvent = true;

    // Uses the constructor that takes two numbers, whereas MakeTwin uses the one that takes an
    // input type.
    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new LineEditDefinition(id, L"宽度", 2.5, 1));
    }

    // The text does not depend on the operation. The forwarders outside the interface warn with
    // the same text, as the last test of this file expects.
    static std::wstring DeadMessage(const std::string& /*operation*/) {
        return L"m_pControlDefinition为空";
    }

    // Lists what each call answers when the line edit is gone. Calls that take ownership have rows
    // of their own kind, because they must also destroy what they were given.
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        using R = test::Rows<Interface>;
        return test::Concat(
            test::CommonOrphanedCalls<Interface>(),
            {
                R::Answers("BlockControlHandler", false,
                           [](Interface& r) { return r.BlockControlHandler(true); }),
                R::Answers("GetInputType", LEIT_Text,
                           [](Interface& r) { return r.GetInputType(); }),
                R::Answers("GetText", std::wstring(), [](Interface& r) { return r.GetText(); }),
                R::Answers("SetText", false, [](Interface& r) { return r.SetText(L"1"); }),
                R::Answers("IsEditing", false, [](Interface& r) { return r.IsEditing(); }),
                R::AnswersNothing("Clear", [](Interface& r) { r.Clear(); }),
                R::AnswersNothing("SelectAll", [](Interface& r) { r.SelectAll(); }),
                R::Answers("GetSelectedText", std::wstring(),
                           [](Interface& r) { return r.GetSelectedText(); }),
                R::Drops("SetControlHandler", false,
                         [](Interface& r, bool* pDestroyed) {
                             // Starts as true so that the expected false can only have come from
                             // the call.
                             bool answer = true;
                             // The comma reads the flag within the same full expression, while a
                             // temporary made for the argument may still be alive. Read in a later
                             // statement, the flag would be true even if the call had left the
                             // handler in its argument and the temporary's end had destroyed it.
                             const bool destroyed = (answer = r.SetControlHandler(
                                                         TrackedLineEditHandler::Make(pDestroyed)),
                                                     *pDestroyed);
                             return std::make_pair(answer, destroyed);
                         }),
                R::Drops("SetValidator", false,
                         [](Interface& r, bool* pDestroyed) {
                             bool answer = true;
                             // Read inside the expression for the same reason as the handler's
                             // flag: the validator must be destroyed by the call itself, not by
                             // the end of the statement.
                             const bool destroyed =
                                 (answer = r.SetValidator(TrackedValidator::Make(pDestroyed)),
                                  *pDestroyed);
                             return std::make_pair(answer, destroyed);
                         }),
                R::Answers("GetValidator", static_cast<ValidatorBase*>(nullptr),
                           [](Interface& r) { return r.GetValidator(); }),
                R::Answers("SetEnabled", false, [](Interface& r) { return r.SetEnabled(true); }),
                R::Answers("SetVisible", false, [](Interface& r) { return r.SetVisible(true); }),
                R::Answers("GetEvent", static_cast<ILineEditEvent*>(nullptr),
                           [](Interface& r) { return r.GetEvent(); }),
            });
    }

    // The text "abc" with "b" selected, a number validator, the observer on the line edit event
    // and a control handler logging into the observer's road.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer& observer) {
        // Order matters in this setup. The text goes in before the number validator, since "abc"
        // is not a number, and before the handler and the observer, so that setting it leaves no
        // event or notification in the road.
        OwnerPtr<LineEditDefinition> lineEdit(new LineEditDefinition(id, L"宽度", LEIT_Text));
        lineEdit->SetText(L"abc");
        // The second argument is a length, not an end position: start 1 and length 1 in "abc"
        // select "b".
        lineEdit->SetSelection(1, 1);
        lineEdit->SetValidator(OwnerPtr<ValidatorBase>(new NumberValidator<double>()));
        // The handler says it is visible, so the SetControlHandler row, which brings an invisible
        // one, really changes that answer.
        lineEdit->SetControlHandler(TrackedLineEditHandler::Make(nullptr, &observer.road));
        // The event gets a bare pointer; the observer stays the caller's.
        lineEdit->GetEvent()->Add(&observer);
        return lineEdit;
    }

    // Each row returns its answer as text, which lets calls of different return types share one
    // list. The second parameter is the line edit itself, needed only where a returned pointer has
    // to be compared with its own.
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        using L = LineEditDefinition;
        using I = ILineEditDefinition;
        // Captured by copy in the rows, which are still called after this function has returned.
        const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
        return test::Concat(
            test::CommonBoundCallsButType<I, L>(),
            {
                {"BlockControlHandler, then SetText",
                 [=](I& via, L&) {
                     return yes(via.BlockControlHandler(true)) + yes(via.SetText(L"7")) +
                            yes(via.BlockControlHandler(false));
                 }},
                {"GetInputType", [](I& via, L&) { return std::to_string(via.GetInputType()); }},
                {"GetText", [](I& via, L&) { return StringUtil::ToString(via.GetText()); }},
                {"SetText accepted", [=](I& via, L&) { return yes(via.SetText(L"12")); }},
                {"SetText refused", [=](I& via, L&) { return yes(via.SetText(L"xyz")); }},
                {"SetText unchanged", [=](I& via, L&) { return yes(via.SetText(L"abc")); }},
                {"IsEditing", [=](I& via, L&) { return yes(via.IsEditing()); }},
                {"Clear",
                 [](I& via, L&) {
                     // Nothing is returned, so the row gives an empty text and the effect has to
                     // be seen in StateOf and in the road.
                     via.Clear();
                     return std::string();
                 }},
                {"SelectAll",
                 [](I& via, L&) {
                     // Also without an answer; the selection it leaves is part of StateOf.
                     via.SelectAll();
                     return std::string();
                 }},
                {"GetSelectedText",
                 [](I& via, L&) { return StringUtil::ToString(via.GetSelectedText()); }},
                {"SetControlHandler",
                 [=](I& via, L&) {
                     // The new handler has no road, so notifications sent to it leave no entry,
                     // unlike those of the handler it replaces.
                     return yes(via.SetControlHandler(
                         TrackedLineEditHandler::Make(nullptr, nullptr, false)));
                 }},
                {"SetControlHandler, empty",
                 [=](I& via, L&) {
                     // An empty owner is passed on to the line edit, which refuses it with false.
                     return yes(via.SetControlHandler(OwnerPtr<ILineEditHandler>()));
                 }},
                {"SetValidator",
                 [=](I& via, L&) {
                     return yes(via.SetValidator(TrackedValidator::Make(nullptr))) +
                            yes(via.SetText(L"xyz"));
                 }},
                {"SetValidator, empty",
                 [=](I& via, L&) {
                     return yes(via.SetValidator(OwnerPtr<ValidatorBase>())) +
                            yes(via.SetText(L"xyz"));
                 }},
                {"GetValidator",
                 [](I& via, L& lineEdit) {
                     // The pointer is turned into a verdict because addresses differ from one line
                     // edit to the next and could not be compared as text. The null check keeps
                     // two missing validators from counting as a match.
                     return std::string(via.GetValidator() == lineEdit.GetValidator() &&
                                                via.GetValidator() != nullptr
                                            ? "its validator"
                                            : "another");
                 }},
                {"SetEnabled", [=](I& via, L&) { return yes(via.SetEnabled(false)); }},
                {"SetVisible", [=](I& via, L&) { return yes(via.SetVisible(true)); }},
                {"GetEvent",
                 [](I& via, L& lineEdit) {
                     // Compares addresses as well: the reference has to hand out the line edit's
                     // own event object, not a wrapper around it.
                     return std::string(via.GetEvent() == lineEdit.GetEvent() ? "its event"
                                                                              : "another");
                 }},
            });
    }

    // What a bound operation may have changed, read straight from the line edit.
    static std::string StateOf(LineEditDefinition& lineEdit) {
        // The validator is reduced to present or absent, since its address would differ between
        // two line edits in the same state. A fresh twin starts with "text abc start 1 selected b"
        // and ends with "validator 1".
        return "text " + StringUtil::ToString(lineEdit.GetText()) + " start " +
               std::to_string(lineEdit.GetSelectionStart()) + " selected " +
               StringUtil::ToString(lineEdit.GetSelectedText()) + " editing " +
               std::to_string(lineEdit.IsEditing()) + " visible " +
               std::to_string(lineEdit.IsVisible()) + " enabled " +
               std::to_string(lineEdit.IsEnabled()) + " validator " +
               std::to_string(lineEdit.GetValidator() != nullptr);
    }
};

// Runs the whole suite with these traits. A static member that the suite uses but the traits lack
// shows up as a compile error here.
INSTANTIATE_TYPED_TEST_SUITE_P(LineEdit, DefinitionReferenceSuite, LineEditReferenceTraits);

// --- What only the line edit reference shows.

class LineEditDefinitionReferenceTest : public ::testing::Test {
protected:
    // Appears in the journal and event entries the tests expect, so those texts must change with
    // it.
    const std::wstring kId = L"edit.Width";

    // Gives a line edit with the text "abc", no validator, and both kinds of listener on one road.
    OwnerPtr<LineEditDefinition> MakeLineEdit() {
        OwnerPtr<LineEditDefinition> lineEdit(new LineEditDefinition(kId, L"宽度", LEIT_Text));
        lineEdit->SetText(L"abc");
        lineEdit->SetControlHandler(TrackedLineEditHandler::Make(nullptr, &m_road));
        lineEdit->GetEvent()->Add(&m_eventHandler);
        // Setting the text has already been journalled by now. Emptying the road and the log last
        // leaves each test with just the entries of its own calls.
        m_road.clear();
        m_log.Clear();
        return lineEdit;
    }

    // Must stay declared before the event handler and the journal listener: members are built in
    // this order and destroyed in reverse, so the road exists for as long as those two refer to
    // it.
    test::Road m_road;
    RecordingLineEditEventHandler m_eventHandler{m_road};
    test::WarningLog m_log;
    test::JournalOnRoad m_journal{m_road};
};

TEST_F(LineEditDefinitionReferenceTest, SetTextActsExactlyAsADirectCall) {
    OwnerPtr<LineEditDefinition> target = MakeLineEdit();
    // Built from a bare pointer: the reference does not own the line edit, which remains with the
    // test.
    LineEditDefinitionReference reference(target.get());
    EXPECT_TRUE(reference.SetText(L"new"));
    // Fixes the order as well as the content: the journal comes first, then the line edit event,
    // and the control handler last. A second entry of a kind would mean that the reference had
    // announced the change too.
    EXPECT_THAT(m_road,
                ElementsAre("journal 6 edit.Width", "event 1 edit.Width new", "notify new"));
    EXPECT_EQ(target->GetText(), L"new");
    EXPECT_EQ(m_log.Count(), 0u);
}

TEST_F(LineEditDefinitionReferenceTest, AnEmptyHandlerGetsOnlyTheLineEditsWarning) {
    OwnerPtr<LineEditDefinition> target = MakeLineEdit();
    LineEditDefinitionReference reference(target.get());
    // The reference must not check the handler itself. If it did, a warning of its own would
    // replace or join the one expected here.
    EXPECT_FALSE(reference.SetControlHandler(OwnerPtr<ILineEditHandler>()));
    EXPECT_THAT(m_log.Messages(), ElementsAre(L"pControlState为空"));
    // The function name shows who warned: the line edit, not the reference.
    EXPECT_THAT(m_log.Functions(), ElementsAre("velk::LineEditDefinition::SetControlHandler"));
}

TEST_F(LineEditDefinitionReferenceTest, HandlerAndValidatorGoToTheLineEdit) {
    // Built directly, because MakeLineEdit would already have attached a handler that reports
    // nothing.
    OwnerPtr<LineEditDefinition> target(new LineEditDefinition(kId, L"宽度", LEIT_Text));
    LineEditDefinitionReference reference(target.get());
    bool handlerDestroyed = false;
    bool validatorDestroyed = false;
    EXPECT_TRUE(reference.SetControlHandler(TrackedLineEditHandler::Make(&handlerDestroyed)));
    EXPECT_TRUE(reference.SetValidator(TrackedValidator::Make(&validatorDestroyed)));
    EXPECT_NE(target->GetValidator(), nullptr);
    // Both flags are still false, so passing through the reference has moved the objects rather
    // than ended them.
    EXPECT_FALSE(handlerDestroyed);
    EXPECT_FALSE(validatorDestroyed);
    // This also has to happen before the test ends: the flags were declared after the line edit
    // and would be gone before it, while the two destructors write to them.
    target = nullptr;  // the line edit owned both
    EXPECT_TRUE(handlerDestroyed);
    EXPECT_TRUE(validatorDestroyed);
}

// The forwarders outside the interface: bound, each acts as the direct call; orphaned, each but
// GetLineEditDefinition warns from its own line and answers neutral.
TEST_F(LineEditDefinitionReferenceTest, TheForwardersOutsideTheInterfaceForwardOrWarn) {
    OwnerPtr<LineEditDefinition> target = MakeLineEdit();
    LineEditDefinitionReference reference(target.get());

    EXPECT_EQ(reference.GetLineEditDefinition(), target.get());
    // A length of -1 reaches to the end of the text: from position 1, "abc" gives "bc".
    reference.SetSelection(1, -1);
    EXPECT_EQ(reference.GetSelectionStart(), 1);
    EXPECT_EQ(target->GetSelectedText(), L"bc");
    // A start of -1 removes the selection, and the line edit then reports -1 as its start.
    reference.SetSelection(-1, 0);
    EXPECT_EQ(target->GetSelectionStart(), -1);
    EXPECT_TRUE(reference.SetIsEditing(true));
    EXPECT_TRUE(target->IsEditing());
    // One entry for each of the two selection changes and one for the editing flag. None of them
    // raises a line edit event or notifies the control handler, and the getters in between add
    // nothing.
    EXPECT_THAT(m_road, ElementsAre("journal 6 edit.Width", "journal 6 edit.Width",
                                    "journal 6 edit.Width"));
    EXPECT_EQ(m_log.Count(), 0u);

    target = nullptr;
    // Cleared after the destruction, so that whatever it recorded is not taken for the work of the
    // orphaned calls.
    m_road.clear();
    m_log.Clear();
    // The one forwarder that stays silent: null is its ordinary way of saying that the line edit
    // is gone.
    EXPECT_EQ(reference.GetLineEditDefinition(), nullptr);
    EXPECT_EQ(m_log.Count(), 0u);

    // A living line edit without a selection answers -1 too, so the warning is what tells the two
    // cases apart.
    EXPECT_EQ(reference.GetSelectionStart(), -1);
    // Returns nothing, so its warning is the only visible sign that the call was dropped.
    reference.SetSelection(-1, 0);
    EXPECT_FALSE(reference.SetIsEditing(true));
    EXPECT_THAT(m_log.Messages(),
                ElementsAre(L"m_pControlDefinition为空", L"m_pControlDefinition为空",
                            L"m_pControlDefinition为空"));
    // The three messages are identical; the function names tie each one to its call, in the order
    // the calls were made.
    EXPECT_THAT(m_log.Functions(),
                ElementsAre("velk::LineEditDefinitionReference::GetSelectionStart",
                            "velk::LineEditDefinitionReference::SetSelection",
                            "velk::LineEditDefinitionReference::SetIsEditing"));
    const auto warnings = m_log.Warnings();
    // A warning issued from one shared helper would carry the same line each time; different lines
    // mean the forwarders warn for themselves.
    EXPECT_NE(warnings[0].line, warnings[1].line);
    EXPECT_NE(warnings[1].line, warnings[2].line);
    for (const auto& warning : warnings) {
        // Only the end of the path is compared, since the directories before it depend on where
        // the build runs.
        EXPECT_TRUE(test::EndsWith(warning.file, "/LineEditDefinitionReference.cpp"))
            << warning.file;
    }
    // The dropped calls left no journal entry, event or notification.
    EXPECT_TRUE(m_road.empty());
}

}  // namespace
}  // namespace velk
