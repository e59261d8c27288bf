/*
 * Checks a line edit by running one operation at a time and comparing what reaches four outlets:
 * the change event, the journal, the line edit event and the control handler. Harness builds the
 * line edit with recorders on these outlets; a typical test sets up through it, calls Forget to
 * drop what the set-up emitted, acts, and compares Change, Fired and State values with its
 * expectations. Further tests destroy or re-enter the line edit from inside handlers and
 * validators, or read it while it is being built or destroyed. The journal and its listener are
 * reached through static functions and so are shared between tests: records are cleared before
 * acting, and a listener is unset before the locals it refers to go. At the end LineEditKindTraits
 * hands the same class to the typed suite for definition kinds.
 */
#include "ControlDefinition/LineEditDefinition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/DefinitionKindSuite.h"
#include "ControlDefinition/LineEditDefinitionReference.h"
#include "Event/LineEditEvent.h"
#include "Event/LineEditEventArgs.h"
#include "Event/LineEditTextChangeFlag.h"
#include "TsValueValidator/NumberValidator.h"
#include "TsValueValidator/ValidatorBase.h"
#include "TsValueValidator/ValueValidatorProvider.h"
#include "VelkDevService/StringUtil.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/Any.h"
#include "interface/ILineEditEvent.h"
#include "interface/ILineEditEventArgs.h"
#include "interface/ILineEditEventHandler.h"
#include "interface/ILineEditHandler.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"
#include "support/CommaDecimalLocale.h"
#include "support/MockHandlers.h"
#include "support/WarningLog.h"

namespace velk {

// Reaches the line edit's number tests, which no operation of the library calls.
class LineEditDefinitionTestAccess {
public:
    static bool IsIntValue(LineEditDefinition& lineEdit, const std::wstring& text) {
        return lineEdit.IsIntValue(text);
    }
    static bool IsDoubleValue(LineEditDefinition& lineEdit, const std::wstring& text) {
        return lineEdit.IsDoubleValue(text);
    }
};

namespace {

using test::Change;
using test::ChangeRecorder;
using test::JournalChanges;
using test::Kind;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

// Kind4Read and Kind5Read spell this identifier out inside their expected texts, so a change here
// has to be made there too.
const std::wstring kId = L"edit.Width";
// Also the expected tooltip: neither constructor takes one, and the construction test finds the
// caption in its place.
const std::wstring kCaption = L"宽度";
// Fills the index position of Kind so that the identifier can follow it in kStateWithId, while the
// record still counts as having no index.
constexpr int kNoIndex = ControlDefinitionChangeEventArgs::kNoIndex;

using Changes = std::vector<Change>;
using Messages = std::vector<std::wstring>;

// Change kind 6 with the line edit's identifier, and with no field set.
const Change kStateWithId = Kind(6, kNoIndex, kId);
// Expected from SetVisible, SetEnabled and SetControlHandler. Changes of the text, the selection
// or the editing state are expected as kStateWithId instead, so the two constants are not
// interchangeable.
const Change kState = Kind(6);

// What one line edit event (or control-handler notification) carried.
struct Fired {
    // Differs from the 1 that TextChanged expects, so a Fired nobody filled in cannot pass for a
    // text change.
    int type = -1;
    std::wstring controlId;
    std::wstring text;
    bool byUser = false;
    // This address and the one below serve identity checks alone; the arguments may be gone by the
    // time a test looks at the record, so neither pointer is to be followed.
    const IEvent* pEvent = nullptr;
    const void* pArgs = nullptr;

    // Leaves pEvent and pArgs out, because TextChanged builds its expectations with null pointers
    // and would otherwise match no recorded value. The one test that cares about identity compares
    // the pointers itself.
    bool operator==(const Fired& other) const {
        return type == other.type && controlId == other.controlId && text == other.text &&
               byUser == other.byUser;
    }
};

// Found by GoogleTest through argument-dependent lookup, so it must stay in the namespace of
// Fired. It prints just the fields that take part in the comparison.
void PrintTo(const Fired& fired, std::ostream* os) {
    *os << "{type " << fired.type << ", id " << StringUtil::ToString(fired.controlId) << ", text "
        << StringUtil::ToString(fired.text) << ", by user " << fired.byUser << "}";
}

// Copies the identifier and the text, since the arguments need not live beyond the emission, and
// keeps just the addresses of the event and of the arguments.
Fired FiredOf(const ILineEditEventArgs& args) {
    return {args.GetType(),  args.GetControlId(),
            args.GetText(),  args.IsTextChangeByUser(),
            args.GetEvent(), &args};
}

// The 1 is what arguments built with LEET_TextChanged answer as their type; the arguments test at
// the end compares the two.
Fired TextChanged(const std::wstring& text, bool byUser = false) {
    return {1, kId, text, byUser, nullptr, nullptr};
}

using MockLineEditEventHandler = test::MockEventHandler<ILineEditEventHandler, ILineEditEventArgs>;
using MockLineEditHandler = test::MockControlHandler<ILineEditHandler, LineEditEventArgs>;

// A line edit with recorders on both its events. The recorders are declared before the line edit,
// so they still listen when it announces its destruction.
class Harness {
public:
    // The recorders are attached before the first text is set, so that SetText is itself recorded
    // and Forget has to follow. No validator and no control handler exist yet, which means the
    // starting text is neither refused nor notified.
    explicit Harness(const std::wstring& text = L"abc")
        : lineEdit(new LineEditDefinition(kId, kCaption, LEIT_Text)) {
        // Listens from the start, but the creation record has been emitted by now: the line edit
        // was built in the initializer list, before this body runs.
        recorder.Listen(lineEdit->GetControlDefinitionChangeEvent());
        // The action captures this, so a Harness must stay where it was built; a copy or a move
        // would leave the mock writing into the old object.
        ON_CALL(eventHandler, On).WillByDefault([this](ILineEditEventArgs* p) {
            fired.push_back(FiredOf(*p));
        });
        // The event gets a plain pointer to a member. The member is declared before lineEdit and
        // so outlives the event that calls it.
        lineEdit->GetEvent()->Add(&eventHandler);
        lineEdit->SetText(text);
        Forget();
    }

    // A control handler with fixed answers whose notifications are recorded; the line edit owns
    // it.
    MockLineEditHandler* InstallControlHandler(bool visible = true, bool enabled = true) {
        // The returned pointer is good until the line edit is destroyed or takes another handler.
        // Installing can itself announce a change, namely when the handler's answers differ from
        // the line edit's present ones, so tests that count records call Forget afterwards.
        MockLineEditHandler* pHandler = MockLineEditHandler::MakeNice(
            visible, enabled, [this](LineEditEventArgs* p) { notified.push_back(FiredOf(*p)); });
        lineEdit->SetControlHandler(OwnerPtr<ILineEditHandler>(pHandler));
        return pHandler;
    }

    // A validator that answers `accepts` to every input; the line edit owns it.
    ValidatorBase* InstallValidator(bool accepts) {
        // The number check of this class plays no part here: the forced answer replaces it, which
        // is why texts such as "new" can pass a validator meant for doubles.
        auto* pValidator = new NumberValidator<double>();
        pValidator->SetForcedInputAnswer(accepts);
        lineEdit->SetValidator(OwnerPtr<ValidatorBase>(pValidator));
        return pValidator;
    }

    // Empties the recorders and the shared journal together. Leaving one out would let set-up
    // records, or in the journal those of an earlier case, appear among the results of the
    // operation under test.
    Harness& Forget() {
        recorder.changes.clear();
        fired.clear();
        notified.clear();
        JournalProvider::ClearRecords();
        warnings.Clear();
        return *this;
    }

    ChangeRecorder recorder;
    // Written by callbacks that capture this, possibly while the line edit is being destroyed, so
    // both vectors have to stay above lineEdit in the declaration order.
    std::vector<Fired> fired;
    std::vector<Fired> notified;
    test::WarningLog warnings;
    NiceMock<MockLineEditEventHandler> eventHandler;
    // Must remain the last member: members are destroyed in reverse order, so the line edit goes
    // first, while the mock, the warning log and the vectors it may still reach exist.
    OwnerPtr<LineEditDefinition> lineEdit;
};

struct ConstructionCase {
    const char* name;
    // Answers a plain new object; the loop takes ownership by wrapping it in an OwnerPtr at once.
    std::function<LineEditDefinition*()> make;
    LineEditInputType inputType;
    std::wstring text;
    int decimals;
};

// Builds each case while a journal listener reads the half-built object, then reads the finished
// one. Comparing the two shows which members exist when the creation is announced.
TEST(LineEditDefinitionTest, BothConstructorsBuildTheFieldAndAnnounceItOnceBuilt) {
    // In the INT_MAX case 3.25 already has 2 decimals, so 1072 zeros bring the text to 1074, while
    // GetDecimals still answers INT_MAX. The last case shows what the constructor without a value
    // starts from: an empty text and 3 decimals.
    const ConstructionCase cases[] = {
        {"value, 2 decimals", [] { return new LineEditDefinition(kId, kCaption, 3.14159, 2); },
         LEIT_Double, StringUtil::ToWString(3.14159, 2), 2},
        {"value, 4 decimals", [] { return new LineEditDefinition(kId, kCaption, 3.14159, 4); },
         LEIT_Double, StringUtil::ToWString(3.14159, 4), 4},
        {"value, 0 decimals", [] { return new LineEditDefinition(kId, kCaption, -7.0, 0); },
         LEIT_Double, L"-7", 0},
        // The text stops at the 1074 decimals a double has; the count is kept as given.
        {"value, INT_MAX decimals",
         [] { return new LineEditDefinition(kId, kCaption, 3.25, INT_MAX); }, LEIT_Double,
         L"3.25" + std::wstring(1072, L'0'), INT_MAX},
        {"input type", [] { return new LineEditDefinition(kId, kCaption, LEIT_Integer); },
         LEIT_Integer, L"", 3},
    };
    for (const ConstructionCase& c : cases) {
        SCOPED_TRACE(c.name);
        JournalProvider::ClearRecords();  // the line edit of the case before announced its end
        // What a journal listener finds at kind 4: every member but the change event is built.
        std::vector<std::string> atCreation;
        // The cast to the concrete class succeeds although the constructor is still running,
        // because an object has its own dynamic type as soon as its bases are built.
        JournalProvider::SetListener([&](const JournalRecord& record) {
            auto* pLineEdit = dynamic_cast<LineEditDefinition*>(
                const_cast<IControlDefinition*>(record.pDefinition));
            // A failing ASSERT leaves just this lambda, not the test; the missing entries then
            // show up in the comparison of atCreation below.
            ASSERT_NE(pLineEdit, nullptr);
            atCreation.push_back("text " + StringUtil::ToString(pLineEdit->GetText()));
            atCreation.push_back("decimals " + std::to_string(pLineEdit->GetDecimals()));
            atCreation.push_back("input " + std::to_string(pLineEdit->GetInputType()));
            atCreation.push_back(pLineEdit->GetEvent() != nullptr ? "event" : "no event");
            // The getter is expected to answer null at this moment, so a kind-4 listener cannot
            // add itself to the change event through it.
            atCreation.push_back(pLineEdit->GetControlDefinitionChangeEvent() != nullptr
                                     ? "change event"
                                     : "no change event");
        });
        OwnerPtr<LineEditDefinition> lineEdit(c.make());
        // Unset before atCreation goes out of scope, since the listener refers to it, and before
        // the line edit's own destruction writes a further record.
        JournalProvider::SetListener(nullptr);

        // The text is in place before the announcement, so the value constructor does not need a
        // later change record to deliver it.
        EXPECT_EQ(atCreation, (std::vector<std::string>{"text " + StringUtil::ToString(c.text),
                                                        "decimals " + std::to_string(c.decimals),
                                                        "input " + std::to_string(c.inputType),
                                                        "event", "no change event"}));
        EXPECT_EQ(lineEdit->GetInputType(), c.inputType);
        EXPECT_EQ(lineEdit->GetText(), c.text);
        EXPECT_EQ(lineEdit->GetDecimals(), c.decimals);
        EXPECT_EQ(lineEdit->GetId(), kId);
        EXPECT_EQ(lineEdit->GetCaption(), kCaption);
        EXPECT_EQ(lineEdit->GetTooltip(), kCaption);
        EXPECT_EQ(lineEdit->GetType(), 6);
        EXPECT_TRUE(lineEdit->IsVisible());
        EXPECT_TRUE(lineEdit->IsEnabled());
        EXPECT_FALSE(lineEdit->IsEditing());
        // -1 stands for no selection; 0 would be a start in front of the first character.
        EXPECT_EQ(lineEdit->GetSelectionStart(), -1);
        EXPECT_EQ(lineEdit->GetSelectedText(), L"");
        EXPECT_EQ(lineEdit->GetValidator(), nullptr);

        ASSERT_NE(lineEdit->GetEvent(), nullptr);
        EXPECT_EQ(lineEdit->GetEvent()->GetName(), L"LineEditEvent");
        EXPECT_EQ(lineEdit->GetEvent()->GetSender(), lineEdit.get());
        ASSERT_NE(lineEdit->GetControlDefinitionChangeEvent(), nullptr);
        EXPECT_EQ(lineEdit->GetControlDefinitionChangeEvent()->GetName(),
                  L"LineEditDefineChangeEvent");
        EXPECT_EQ(lineEdit->GetControlDefinitionChangeEvent()->GetSender(), lineEdit.get());

        // One record in all: the text made from a value produces no kind-6 record beside the
        // creation.
        Change created = Kind(4);
        created.pDefinition = lineEdit.get();
        EXPECT_EQ(JournalChanges(), Changes{created});
    }
}

class LineEditDefinitionUnderCommaLocaleTest : public test::CommaDecimalLocaleTest {};

// A host that sets a locale with a decimal comma still meets a point in the text.
TEST_F(LineEditDefinitionUnderCommaLocaleTest, TextMadeFromANumberHasAPoint) {
    // 3.25 is exact in binary, so two decimals involve no rounding and the only thing the locale
    // could alter is the separator.
    LineEditDefinition lineEdit(kId, kCaption, 3.25, 2);
    EXPECT_EQ(lineEdit.GetText(), L"3.25");
}

// An operation that answers nothing, as a row of a table of operations that answer a bool.
template <class Call>
std::function<std::optional<bool>(LineEditDefinition&)> Unanswered(Call call) {
    // Answering nullopt rather than a made-up true keeps the table honest: nullopt equals neither
    // true nor false, so a row cannot mix up an operation without an answer with one that has one.
    return [call](LineEditDefinition& lineEdit) -> std::optional<bool> {
        call(lineEdit);
        return std::nullopt;
    };
}

// The state an operation may change, read straight from the line edit.
struct State {
    // Texts are held by value, so a State taken before a further operation keeps what was read
    // then.
    std::wstring text;
    int selectionStart;
    std::wstring selectedText;
    bool editing;

    bool operator==(const State& other) const {
        return text == other.text && selectionStart == other.selectionStart &&
               selectedText == other.selectedText && editing == other.editing;
    }
};

void PrintTo(const State& state, std::ostream* os) {
    *os << "{text " << StringUtil::ToString(state.text) << ", start " << state.selectionStart
        << ", selected " << StringUtil::ToString(state.selectedText) << ", editing "
        << state.editing << "}";
}

// Uses the getters alone, which makes the reading itself free of records that would disturb the
// comparison after it.
State StateOf(LineEditDefinition& lineEdit) {
    return {lineEdit.GetText(), lineEdit.GetSelectionStart(), lineEdit.GetSelectedText(),
            lineEdit.IsEditing()};
}

// The fields from text to validator describe the set-up, applied in that order; the rest is what
// must be true after the operation.
struct OperationCase {
    const char* name;
    std::wstring text;                             // the text before the operation
    // A start and a length, as SetSelection takes them; a length of -1 runs to the end of the
    // text.
    std::optional<std::pair<int, int>> selection;  // made before the operation
    // Three states: nullopt installs no validator, true one that accepts, false one that refuses.
    std::optional<bool> validator;                 // installed, answering this
    std::function<std::optional<bool>(LineEditDefinition&)> operation;  // nullopt: no answer
    std::optional<bool> result;
    State after;
    // The same list is expected twice, on the change event and in the journal.
    Changes changes;
    std::vector<Fired> fired;  // also what the control handler is told
};

// Each operation from a given state: its answer, the state it leaves, the records on the change
// event and in the journal, the line edit event and the control handler's notification.
TEST(LineEditDefinitionTest, EachOperationLeavesItsStateAndEmitsItsOwnRecords) {
    using L = LineEditDefinition;
    // From start 1 to the end of "abc", which selects "bc".
    const std::pair<int, int> bc{1, -1};
    // The rows show that the selected text is stored on its own and not cut from the text when
    // read. After SetText(L"xy") the start is -1, yet the selected text is still "bc"; after Clear
    // the start stays 1 beside an empty text. Code that uses the start as an index into the text
    // must allow for this.
    const OperationCase cases[] = {
        {"SetText with the current text drops only the selection start",
         L"abc",
         bc,
         std::nullopt,
         [](L& e) { return e.SetText(L"abc"); },
         true,
         {L"abc", -1, L"bc", false},
         {},
         {}},
        {"SetText with a new text",
         L"abc",
         bc,
         std::nullopt,
         [](L& e) { return e.SetText(L"xy"); },
         true,
         {L"xy", -1, L"bc", false},
         {kStateWithId},
         {TextChanged(L"xy")}},
        {"SetText accepted by the validator",
         L"abc",
         std::nullopt,
         true,
         [](L& e) { return e.SetText(L"12"); },
         true,
         {L"12", -1, L"", false},
         {kStateWithId},
         {TextChanged(L"12")}},
        {"SetText refused by the validator",
         L"abc",
         bc,
         false,
         [](L& e) { return e.SetText(L"12"); },
         false,
         {L"abc", -1, L"bc", false},
         {kStateWithId},
         {}},
        {"SetText with an empty text is never validated",
         L"abc",
         std::nullopt,
         false,
         [](L& e) { return e.SetText(L""); },
         true,
         {L"", -1, L"", false},
         {kStateWithId},
         {TextChanged(L"")}},
        {"Clear keeps the selection",
         L"abc",
         bc,
         std::nullopt,
         Unanswered([](L& e) { e.Clear(); }),
         std::nullopt,
         {L"", 1, L"bc", false},
         {kStateWithId},
         {}},
        {"Clear on an empty text",
         L"",
         std::nullopt,
         std::nullopt,
         Unanswered([](L& e) { e.Clear(); }),
         std::nullopt,
         {L"", -1, L"", false},
         {},
         {}},
        {"SelectAll",
         L"abc",
         bc,
         std::nullopt,
         Unanswered([](L& e) { e.SelectAll(); }),
         std::nullopt,
         {L"abc", 0, L"abc", false},
         {kStateWithId},
         {}},
        {"SelectAll twice",
         L"abc",
         std::nullopt,
         std::nullopt,
         Unanswered([](L& e) {
             // The first call moves the start from -1 to 0 and is announced; the second finds the
             // same start and the same text and stays silent, hence one record for two calls.
             e.SelectAll();
             e.SelectAll();
         }),
         std::nullopt,
         {L"abc", 0, L"abc", false},
         {kStateWithId},
         {}},
        {"SelectAll on an empty text",
         L"",
         std::nullopt,
         std::nullopt,
         Unanswered([](L& e) { e.SelectAll(); }),
         std::nullopt,
         {L"", -1, L"", false},
         {},
         {}},
        {"SetSelection(-1) with a selection",
         L"abc",
         bc,
         std::nullopt,
         Unanswered([](L& e) { e.SetSelection(-1, 5); }),
         std::nullopt,
         {L"abc", -1, L"", false},
         {kStateWithId},
         {}},
        {"SetSelection(-1) twice without a selection",
         L"abc",
         std::nullopt,
         std::nullopt,
         Unanswered([](L& e) {
             // Unlike a repeated SelectAll, dropping a selection is announced each time, even when
             // there is none, so two records are expected. The length has no influence with a
             // start of -1, as the values 0 and -3 show.
             e.SetSelection(-1, 0);
             e.SetSelection(-1, -3);
         }),
         std::nullopt,
         {L"abc", -1, L"", false},
         {kStateWithId, kStateWithId},
         {}},
        {"SetSelection(1, -1) takes the rest",
         L"abc",
         std::nullopt,
         std::nullopt,
         Unanswered([](L& e) { e.SetSelection(1, -1); }),
         std::nullopt,
         {L"abc", 1, L"bc", false},
         {kStateWithId},
         {}},
        {"SetSelection(1, 10) takes the rest",
         L"abc",
         std::nullopt,
         std::nullopt,
         Unanswered([](L& e) { e.SetSelection(1, 10); }),
         std::nullopt,
         {L"abc", 1, L"bc", false},
         {kStateWithId},
         {}},
        {"SetSelection(0, 2)",
         L"abc",
         bc,
         std::nullopt,
         Unanswered([](L& e) { e.SetSelection(0, 2); }),
         std::nullopt,
         {L"abc", 0, L"ab", false},
         {kStateWithId},
         {}},
        {"SetSelection(3, 2) selects nothing at the end",
         L"abc",
         std::nullopt,
         std::nullopt,
         Unanswered([](L& e) { e.SetSelection(3, 2); }),
         std::nullopt,
         {L"abc", 3, L"", false},
         {kStateWithId},
         {}},
        {"SetSelection of the current selection",
         L"abc",
         bc,
         std::nullopt,
         Unanswered([](L& e) { e.SetSelection(1, 5); }),
         std::nullopt,
         {L"abc", 1, L"bc", false},
         {},
         {}},
        {"SetSelection of the same text at another start",
         L"abab",
         std::pair<int, int>{0, 2},
         std::nullopt,
         Unanswered([](L& e) { e.SetSelection(2, 2); }),
         std::nullopt,
         {L"abab", 2, L"ab", false},
         {kStateWithId},
         {}},
        {"SetSelection on an empty text",
         L"",
         std::nullopt,
         std::nullopt,
         Unanswered([](L& e) { e.SetSelection(0, 2); }),
         std::nullopt,
         {L"", -1, L"", false},
         {},
         {}},
        {"SetIsEditing(true)",
         L"abc",
         std::nullopt,
         std::nullopt,
         [](L& e) { return e.SetIsEditing(true); },
         true,
         {L"abc", -1, L"", true},
         {kStateWithId},
         {}},
        {"SetIsEditing(false) unchanged",
         L"abc",
         std::nullopt,
         std::nullopt,
         [](L& e) { return e.SetIsEditing(false); },
         true,
         {L"abc", -1, L"", false},
         {},
         {}},
        {"SetEnabled(true) unchanged is announced",
         L"abc",
         std::nullopt,
         std::nullopt,
         [](L& e) { return e.SetEnabled(true); },
         true,
         {L"abc", -1, L"", false},
         {kState},
         {}},
        {"SetVisible(false)",
         L"abc",
         std::nullopt,
         std::nullopt,
         [](L& e) { return e.SetVisible(false); },
         true,
         {L"abc", -1, L"", false},
         {kState},
         {}},
        {"SetValidator announces nothing",
         L"abc",
         std::nullopt,
         std::nullopt,
         [](L& e) {
             // The text already present is left as it is: installing a validator does not lead to
             // a change of "abc" or to a record.
             return e.SetValidator(OwnerPtr<ValidatorBase>(new NumberValidator<double>()));
         },
         true,
         {L"abc", -1, L"", false},
         {},
         {}},
        {"BlockControlHandler announces nothing",
         L"abc",
         std::nullopt,
         std::nullopt,
         [](L& e) { return e.BlockControlHandler(false); },
         false,
         {L"abc", -1, L"", false},
         {},
         {}},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness per row, so that selection, validator and flags of one row cannot reach
        // the next.
        Harness h(c.text);
        if (c.selection) {
            h.lineEdit->SetSelection(c.selection->first, c.selection->second);
        }
        if (c.validator) {
            h.InstallValidator(*c.validator);
        }
        // Its answers, visible and enabled, equal the flags of a new line edit. It is there in
        // each row so that the notifications can be compared.
        h.InstallControlHandler();
        // The selection made above has left its own records, which must not count as the
        // operation's.
        h.Forget();

        EXPECT_EQ(c.operation(*h.lineEdit), c.result);

        EXPECT_EQ(StateOf(*h.lineEdit), c.after);
        // A refused SetText leaves one kind-6 record although the text stays; the row expects that
        // record here and nothing in fired.
        EXPECT_EQ(h.recorder.changes, c.changes);
        EXPECT_EQ(JournalChanges(), c.changes);
        // Clear changes the text too, but its row expects nothing here: a handler that follows
        // texts through the line edit event alone does not hear of it.
        EXPECT_EQ(h.fired, c.fired);
        // Compared with the same list as the event handlers, so the control handler must be told
        // of exactly the same text changes.
        EXPECT_EQ(h.notified, c.fired);
        EXPECT_EQ(h.warnings.Count(), 0u);
    }
}

// A start outside -1 up to the text's length is outside the operation's domain: refused
// silently, without a throw, whatever selection there was.
TEST(LineEditDefinitionTest, SetSelectionOutsideTheTextChangesNothingAndThrowsNothing) {
    // 3 is absent since it is the end of "abc" and so a valid start; 4 is the first one beyond.
    // With INT_MAX a sum of start and length, here INT_MAX + 1, would overflow int, so a range
    // check has to compare the start alone first.
    for (const int start : {-2, 4, 5, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(start);
        Harness h(L"abc");
        // Gives the refusal something to spoil: "b" at start 1 must survive each refused call.
        h.lineEdit->SetSelection(1, 1);
        h.Forget();

        EXPECT_NO_THROW(h.lineEdit->SetSelection(start, 1));

        EXPECT_EQ(StateOf(*h.lineEdit), (State{L"abc", 1, L"b", false}));
        EXPECT_TRUE(h.recorder.changes.empty());
        EXPECT_TRUE(JournalChanges().empty());
        EXPECT_EQ(h.warnings.Count(), 0u);
    }
}

TEST(LineEditDefinitionTest, TheValidatorIsAskedWithTheTextAndNoArguments) {
    Harness h(L"abc");
    ValidatorBase* pValidator = h.InstallValidator(true);
    EXPECT_EQ(h.lineEdit->GetValidator(), pValidator);

    // The forced answer is true, so this text passes and the one call that is counted below is
    // made here.
    EXPECT_TRUE(h.lineEdit->SetText(L"42"));
    EXPECT_TRUE(h.lineEdit->SetText(L"42"));  // unchanged: not asked
    EXPECT_TRUE(h.lineEdit->SetText(L""));    // empty: not asked
    // Three calls of SetText, one question: "42" the second time is the current text, and the
    // empty text bypasses the validator.
    ASSERT_EQ(pValidator->GetInputCalls().size(), 1u);
    EXPECT_EQ(pValidator->GetInputCalls()[0].input, L"42");
    EXPECT_TRUE(pValidator->GetInputCalls()[0].arguments.empty());

    // Replaced, the old one is destroyed; an empty one leaves none.
    ValidatorBase* pSecond = h.InstallValidator(false);
    // pValidator dangles from here on and serves as an address only. The second validator was
    // allocated while the first was still alive, so it cannot have received the same address and
    // be mistaken for it.
    EXPECT_FALSE(ValueValidatorProvider::IsAlive(pValidator));
    // An empty pointer is a valid argument here and removes the validator, whereas
    // SetControlHandler refuses an empty one.
    EXPECT_TRUE(h.lineEdit->SetValidator(OwnerPtr<ValidatorBase>()));
    EXPECT_FALSE(ValueValidatorProvider::IsAlive(pSecond));
    EXPECT_EQ(h.lineEdit->GetValidator(), nullptr);
    EXPECT_TRUE(h.lineEdit->SetText(L"x"));  // nothing refuses it any more
}

// The flag is read at the moment of each change; a flag object's destruction clears it, so a
// later change made by code is not taken for the user's.
TEST(LineEditDefinitionTest, TheChangedByUserFlagIsThatOfTheLivingFlagObject) {
    // Starts from an empty text, so that each text set below is a new one and is fired.
    Harness h(L"");
    EXPECT_FALSE(LineEditTextChangeFlag::IsTextChangeByUser());
    h.lineEdit->SetText(L"code");
    {
        // Has to be a named object: a temporary would be destroyed at the end of its own statement
        // and clear the flag before SetText could read it.
        const LineEditTextChangeFlag byUser(true);
        EXPECT_TRUE(LineEditTextChangeFlag::IsTextChangeByUser());
        h.lineEdit->SetText(L"user");
        {
            // The flag does not nest. When this object goes the flag becomes false, not the true
            // of the outer object that still lives.
            const LineEditTextChangeFlag notByUser(false);
            h.lineEdit->SetText(L"inner");
        }
        h.lineEdit->SetText(L"after the inner one");  // the inner one cleared it
    }
    EXPECT_FALSE(LineEditTextChangeFlag::IsTextChangeByUser());
    h.lineEdit->SetText(L"code again");

    EXPECT_EQ(h.fired, (std::vector<Fired>{
                           TextChanged(L"code"), TextChanged(L"user", true), TextChanged(L"inner"),
                           TextChanged(L"after the inner one"), TextChanged(L"code again")}));
}

// Journal first, then the change handlers, then the line edit event's handlers, then the control
// handler unless blocked; each in the order of adding, all with the same arguments.
TEST(LineEditDefinitionTest, SetTextHasItsEffectsInOrder) {
    // Runs the same emission twice; the expected orders differ by the last entry alone, so
    // blocking must silence the control handler and nothing else.
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "not blocked");
        std::vector<std::string> order;
        Harness h(L"abc");
        MockLineEditHandler* pControl = h.InstallControlHandler();
        // The answer is the former setting: false on a new line edit, and on the second call the
        // value just set, which is how the setting is read back here.
        EXPECT_FALSE(h.lineEdit->BlockControlHandler(blocked));
        EXPECT_EQ(h.lineEdit->BlockControlHandler(blocked), blocked);

        ChangeRecorder secondChange(h.lineEdit->GetControlDefinitionChangeEvent());
        NiceMock<MockLineEditEventHandler> secondEvent;
        // Added after the harness's own handler, which makes it the second in the order of adding.
        h.lineEdit->GetEvent()->Add(&secondEvent);
        h.Forget();

        // Set after the set-up, so that order begins with the records of SetText.
        JournalProvider::SetListener(
            [&](const JournalRecord& r) { order.push_back("journal " + std::to_string(r.kind)); });
        h.recorder.onChange = [&](IControlDefinitionChangeEventArgs&) {
            order.push_back("change 1");
        };
        secondChange.onChange = [&](IControlDefinitionChangeEventArgs&) {
            order.push_back("change 2");
        };
        // Replaces the default action the harness installed, so it has to do the recording into
        // h.fired itself; without that line the count of one below would fail.
        ON_CALL(h.eventHandler, On(_)).WillByDefault([&](ILineEditEventArgs* p) {
            h.fired.push_back(FiredOf(*p));
            order.push_back("event 1");
        });
        ON_CALL(secondEvent, On(_)).WillByDefault([&](ILineEditEventArgs*) {
            order.push_back("event 2");
        });
        // Takes the place of the recording action given to InstallControlHandler, and records into
        // h.notified for the same reason.
        ON_CALL(*pControl, Notify(_)).WillByDefault([&](LineEditEventArgs* p) {
            h.notified.push_back(FiredOf(*p));
            order.push_back("notify");
        });

        EXPECT_TRUE(h.lineEdit->SetText(L"new"));
        // The listener refers to the local vector; left in place, it would also append the
        // destruction of this line edit, and later records would reach a vector that no longer
        // exists.
        JournalProvider::SetListener(nullptr);

        std::vector<std::string> expected = {"journal 6", "change 1", "change 2", "event 1",
                                             "event 2"};
        if (!blocked) {
            expected.push_back("notify");
        }
        EXPECT_EQ(order, expected);
        ASSERT_EQ(h.fired.size(), 1u);
        EXPECT_EQ(h.fired[0], TextChanged(L"new"));
        // Fired's equality ignores pointers, so the link from the arguments to their event is
        // checked apart.
        EXPECT_EQ(h.fired[0].pEvent, h.lineEdit->GetEvent());
        if (!blocked) {
            ASSERT_EQ(h.notified.size(), 1u);
            // Equal addresses show that one arguments object serves the event and then the
            // handler, so what an event handler changes in it is seen by the control handler.
            EXPECT_EQ(h.notified[0].pArgs, h.fired[0].pArgs);
        }
    }
}

TEST(LineEditDefinitionTest, VisibilityAndEnabledStateComeFromTheControlHandlerOnceSet) {
    Harness h;
    // Both flags are set against the handler's later answers; equal values could not show which of
    // the two is being read.
    h.lineEdit->SetVisible(false);
    h.lineEdit->SetEnabled(false);
    EXPECT_FALSE(h.lineEdit->IsVisible());
    EXPECT_FALSE(h.lineEdit->IsEnabled());

    h.InstallControlHandler(true, true);
    EXPECT_TRUE(h.lineEdit->IsVisible());
    EXPECT_TRUE(h.lineEdit->IsEnabled());
    // Installing the handler turned the visibility from false to true and was announced; that
    // record is dropped here.
    h.Forget();
    EXPECT_TRUE(h.lineEdit->SetVisible(false));  // stored and announced, yet the handler decides
    EXPECT_TRUE(h.lineEdit->IsVisible());
    EXPECT_EQ(h.recorder.changes, Changes{kState});
}

struct Answers {
    bool visible;
    bool enabled;
};

struct HandlerCase {
    const char* name;
    // Empty when the comparison is to be made with the flags.
    std::optional<Answers> previousHandler;
    Answers flags;
    Answers newHandler;
    // Whether one kind-6 record is expected. It stays one even when both answers differ.
    bool announced;
    // Whether the new handler's IsEnabled is called during the installation.
    bool enabledAsked;
};

// The former answers are the line edit's own (the previous handler's, else the flags); the new
// handler is asked about visibility first and about its enabled state only when that matched.
TEST(LineEditDefinitionTest, SetControlHandlerAnnouncesAtMostOneChangedAnswer) {
    // In "both differ" the visibility goes from true to false, which settles the matter: one
    // announcement, and IsEnabled is not asked. In the last row the flags are true and true, but
    // the previous handler answers false and false, like the new one, so nothing is announced; a
    // comparison with the flags would announce.
    const HandlerCase cases[] = {
        {"visible differs", std::nullopt, {true, true}, {false, true}, true, false},
        {"both differ", std::nullopt, {true, true}, {false, false}, true, false},
        {"only enabled differs", std::nullopt, {true, true}, {true, false}, true, true},
        {"none differs", std::nullopt, {true, true}, {true, true}, false, true},
        {"compared with the flags", std::nullopt, {false, false}, {false, false}, false, true},
        {"compared with the previous handler, not the flags",
         Answers{false, false},
         {true, true},
         {false, false},
         false,
         true},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // The flags go in before the previous handler, and the records of both are dropped below.
        h.lineEdit->SetVisible(c.flags.visible);
        h.lineEdit->SetEnabled(c.flags.enabled);
        bool previousDestroyed = false;
        if (c.previousHandler) {
            h.InstallControlHandler(c.previousHandler->visible, c.previousHandler->enabled)
                ->onDestroyed = [&] { previousDestroyed = true; };
        }
        h.Forget();

        // Strict, so that a call without an expectation fails the test: a second question about
        // visibility, or a notification, would show. The line edit owns the mock once it has been
        // handed over.
        auto* pNew = new ::testing::StrictMock<MockLineEditHandler>();
        EXPECT_CALL(*pNew, IsVisible()).WillOnce(Return(c.newHandler.visible));
        // The answer and the count are given apart: this line supplies the value, the next one
        // says how often the question may be put. With a count of 0 the question itself is the
        // failure.
        ON_CALL(*pNew, IsEnabled()).WillByDefault(Return(c.newHandler.enabled));
        EXPECT_CALL(*pNew, IsEnabled()).Times(c.enabledAsked ? 1 : 0);

        EXPECT_TRUE(h.lineEdit->SetControlHandler(OwnerPtr<ILineEditHandler>(pNew)));

        const Changes expected = c.announced ? Changes{kState} : Changes{};
        EXPECT_EQ(h.recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);
        // A replaced handler must be gone when the call returns; without a previous handler the
        // flag has to stay false.
        EXPECT_EQ(previousDestroyed, c.previousHandler.has_value());
        ::testing::Mock::VerifyAndClearExpectations(pNew);
    }
}

TEST(LineEditDefinitionTest, SetControlHandlerRefusesAnEmptyHandlerWithItsOwnText) {
    Harness h;
    bool destroyed = false;
    h.InstallControlHandler(false, true)->onDestroyed = [&] { destroyed = true; };
    h.Forget();

    EXPECT_FALSE(h.lineEdit->SetControlHandler(OwnerPtr<ILineEditHandler>()));

    // The same text stands in kEmptyHandlerMessage of the traits below, so both places have to
    // agree.
    EXPECT_EQ(h.warnings.Messages(), Messages{L"pControlState为空"});
    EXPECT_EQ(h.warnings.Functions(),
              std::vector<std::string>{"velk::LineEditDefinition::SetControlHandler"});
    EXPECT_TRUE(h.recorder.changes.empty());
    EXPECT_TRUE(JournalChanges().empty());
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(h.lineEdit->IsVisible());  // still the previous handler's answer
}

// The validator is destroyed before the change event announces the destruction, and the line edit
// then answers no validator instead of a dangling one; everything else still exists at kind 5.
TEST(LineEditDefinitionTest, DestructionIsAnnouncedWithoutTheValidatorAndWithEverythingElse) {
    // Declared outside the inner block together with lastWords, because both are still written
    // while the harness and its line edit go.
    std::vector<std::string> order;
    ChangeRecorder lastWords;
    {
        Harness h(L"abc");
        h.lineEdit->SetSelection(1, 1);
        h.lineEdit->SetIsEditing(true);
        ValidatorBase* pValidator = h.InstallValidator(true);
        h.InstallControlHandler(false, true)->onDestroyed = [&] {
            order.push_back("handler destroyed");
        };
        lastWords.Listen(h.lineEdit->GetControlDefinitionChangeEvent());
        // Plain addresses are taken beforehand, as the owner can no longer be asked once it has
        // been reset; after that they are compared, not followed.
        const IControlDefinition* pLineEdit = h.lineEdit.get();
        const WeakPtr<LineEditDefinition> link(h.lineEdit.get());

        // Runs inside the line edit's destructor. The cast to the concrete class still works
        // there, because an object keeps its dynamic type until its own destructor has finished.
        lastWords.onChange = [&](IControlDefinitionChangeEventArgs& args) {
            if (args.GetType() != CDCT_EventDestroyed) {
                return;
            }
            order.push_back("kind 5");
            EXPECT_EQ(link.Get(), pLineEdit);  // weak links still read it as alive
            EXPECT_FALSE(ValueValidatorProvider::IsAlive(pValidator));
            auto* pDefinition = dynamic_cast<LineEditDefinition*>(args.GetDefinition());
            ASSERT_NE(pDefinition, nullptr);
            EXPECT_EQ(pDefinition->GetValidator(), nullptr);
            // With the getter at null, a handler that runs now cannot attach itself to an event
            // that is about to disappear.
            EXPECT_EQ(pDefinition->GetControlDefinitionChangeEvent(), nullptr);
            EXPECT_EQ(pDefinition->GetId(), kId);
            EXPECT_EQ(pDefinition->GetText(), L"abc");
            EXPECT_EQ(pDefinition->GetSelectedText(), L"b");
            EXPECT_EQ(pDefinition->GetSelectionStart(), 1);
            EXPECT_TRUE(pDefinition->IsEditing());
            EXPECT_FALSE(pDefinition->IsVisible());  // asked of the handler
            EXPECT_TRUE(pDefinition->IsEnabled());
            ASSERT_NE(pDefinition->GetEvent(), nullptr);
            EXPECT_EQ(pDefinition->GetEvent()->GetName(), L"LineEditEvent");
            // A text set now is stored, fired and never validated by a destroyed validator.
            EXPECT_TRUE(pDefinition->SetText(L"last"));
        };
        h.Forget();
        h.lineEdit = nullptr;

        Change destroyed = Kind(5);
        destroyed.pDefinition = pLineEdit;
        // SetText(L"last") left no kind-6 record in the journal or on the change event, since the
        // change event was no longer held. The line edit event did still exist and carried that
        // text, as h.fired shows.
        EXPECT_EQ(JournalChanges(), Changes{destroyed});
        EXPECT_EQ(h.recorder.changes, Changes{destroyed});
        EXPECT_EQ(h.fired, std::vector<Fired>{TextChanged(L"last")});
        EXPECT_EQ(h.warnings.Count(), 0u);
    }
    // The handler outlives the announcement, which is why IsVisible could still be asked of it at
    // kind 5.
    EXPECT_EQ(order, (std::vector<std::string>{"kind 5", "handler destroyed"}));
}

// The control handler goes after the texts: its destructor, reaching the line edit directly or
// through a reference (whose weak link still answers then), meets them emptied, not destroyed.
// The texts are long enough to live on the heap, where the sanitizer sees a destroyed one.
TEST(LineEditDefinitionTest, TheHandlersDestructorMeetsTheTextsEmptied) {
    for (const bool throughReference : {false, true}) {
        SCOPED_TRACE(throughReference ? "through a reference" : "directly");
        Harness h(L"a text that lives on the heap");
        // Makes the selected text as long as the text, so that both are on the heap.
        h.lineEdit->SelectAll();
        LineEditDefinitionReference reference(h.lineEdit.get());
        // Bound before the destruction starts, so the callback reaches the line edit without going
        // through h.lineEdit, whose owner is just being reset.
        ILineEditDefinition& target =
            throughReference ? static_cast<ILineEditDefinition&>(reference) : *h.lineEdit;
        std::vector<std::wstring> read;
        h.InstallControlHandler()->onDestroyed = [&] {
            // The identifier still reads as kId while both texts read empty, so the identifier
            // goes later than the texts are emptied.
            read = {target.GetId(), target.GetText(), target.GetSelectedText()};
            target.Clear();
            target.SelectAll();
            // Stores a new heap text in the emptied member and is accepted; the Clear after it
            // covers a non-empty text at this late moment too.
            EXPECT_TRUE(target.SetText(L"another text that lives on the heap"));
            target.Clear();
        };
        h.Forget();

        h.lineEdit = nullptr;

        EXPECT_EQ(read, (std::vector<std::wstring>{kId, L"", L""}));
        // None of the operations called from the handler's destructor left a record; kind 5 is the
        // single one.
        EXPECT_EQ(h.recorder.Kinds(), std::vector<int>{5});  // the change event went before
        EXPECT_EQ(h.warnings.Count(), 0u);
    }
}

// The outlet whose handler destroys the line edit. They stand in the order in which SetText
// reaches them, so an earlier one keeps the later ones from being called.
enum class DestroyedFrom { kChangeHandler, kLineEditEvent, kControlHandler };

struct DestroyingCase {
    const char* name;
    std::function<std::optional<bool>(LineEditDefinition&)> operation;
    DestroyedFrom from;
    // The answer is expected even though the object is gone, so the operation must have it without
    // reading a member.
    std::optional<bool> result;
    bool validatorRefuses;
};

// A handler that destroys the line edit inside an operation: the operation returns at once and
// touches nothing of it again (the sanitizer run shows any use of freed memory).
TEST(LineEditDefinitionTest, AHandlerMayDestroyTheLineEditDuringAnEmission) {
    using L = LineEditDefinition;
    // Answers invisible while the harness's handler answers visible. Without that difference
    // SetControlHandler would announce nothing, and the change handler that destroys the line edit
    // would not run.
    auto hiddenHandler = [] {
        auto* pHandler = new NiceMock<MockLineEditHandler>();
        ON_CALL(*pHandler, IsVisible()).WillByDefault(Return(false));
        return OwnerPtr<ILineEditHandler>(pHandler);
    };
    const DestroyingCase cases[] = {
        {"SetText, change handler", [](L& e) { return e.SetText(L"new"); },
         DestroyedFrom::kChangeHandler, true, false},
        {"SetText, line edit event handler", [](L& e) { return e.SetText(L"new"); },
         DestroyedFrom::kLineEditEvent, true, false},
        {"SetText, control handler", [](L& e) { return e.SetText(L"new"); },
         DestroyedFrom::kControlHandler, true, false},
        {"SetText refused, change handler", [](L& e) { return e.SetText(L"new"); },
         DestroyedFrom::kChangeHandler, false, true},
        {"Clear", Unanswered([](L& e) { e.Clear(); }), DestroyedFrom::kChangeHandler, std::nullopt,
         false},
        {"SelectAll", Unanswered([](L& e) { e.SelectAll(); }), DestroyedFrom::kChangeHandler,
         std::nullopt, false},
        {"SetSelection(-1)", Unanswered([](L& e) { e.SetSelection(-1, 0); }),
         DestroyedFrom::kChangeHandler, std::nullopt, false},
        {"SetSelection(0, 1)", Unanswered([](L& e) { e.SetSelection(0, 1); }),
         DestroyedFrom::kChangeHandler, std::nullopt, false},
        {"SetIsEditing", [](L& e) { return e.SetIsEditing(true); }, DestroyedFrom::kChangeHandler,
         true, false},
        {"SetEnabled", [](L& e) { return e.SetEnabled(false); }, DestroyedFrom::kChangeHandler,
         true, false},
        {"SetVisible", [](L& e) { return e.SetVisible(false); }, DestroyedFrom::kChangeHandler,
         true, false},
        {"SetControlHandler", [&](L& e) { return e.SetControlHandler(hiddenHandler()); },
         DestroyedFrom::kChangeHandler, true, false},
    };
    for (const DestroyingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(L"abc");
        // Each case has a validator; in the refused one the destruction happens in the
        // announcement of the refusal, and the result must still be false.
        h.InstallValidator(!c.validatorRefuses);
        bool controlDestroyed = false;
        MockLineEditHandler* pControl = h.InstallControlHandler();
        pControl->onDestroyed = [&] { controlDestroyed = true; };
        h.Forget();

        int destroyedAt = 0;
        // Counts before it resets the owner, so that a second entry would show in the count of 1
        // expected below.
        const auto destroy = [&] {
            ++destroyedAt;
            h.lineEdit = nullptr;
        };
        switch (c.from) {
            case DestroyedFrom::kChangeHandler:
                h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
                    // Destroying the line edit announces kind 5 on this same recorder; without the
                    // test the handler would call destroy again from within it.
                    if (args.GetType() != CDCT_EventDestroyed) {
                        destroy();
                    }
                };
                // The line edit event comes after the change handlers, so with the line edit gone
                // neither this handler nor the control handler may be reached.
                EXPECT_CALL(h.eventHandler, On(_)).Times(0);
                EXPECT_CALL(*pControl, Notify(_)).Times(0);
                break;
            case DestroyedFrom::kLineEditEvent:
                ON_CALL(h.eventHandler, On(_)).WillByDefault([&](ILineEditEventArgs*) {
                    destroy();
                });
                // The control handler is next in line after the line edit event and must not be
                // told. GoogleMock checks this expectation when the mock is destroyed, which here
                // happens inside the operation.
                EXPECT_CALL(*pControl, Notify(_)).Times(0);
                break;
            case DestroyedFrom::kControlHandler:
                ON_CALL(*pControl, Notify(_)).WillByDefault([&](LineEditEventArgs* p) {
                    destroy();
                    EXPECT_EQ(p->GetText(), L"new");  // the arguments outlive the line edit
                });
                break;
        }

        // The operation runs on an object that dies halfway through, and its remaining statements
        // may use locals only.
        EXPECT_EQ(c.operation(*h.lineEdit), c.result);

        EXPECT_EQ(destroyedAt, 1);
        EXPECT_FALSE(h.lineEdit);
        EXPECT_TRUE(controlDestroyed);
        ASSERT_FALSE(JournalProvider::GetRecords().empty());
        // The destruction has to be the last record: a later one would mean that the operation
        // went on announcing after its object was gone.
        EXPECT_EQ(JournalProvider::GetRecords().back().kind, CDCT_EventDestroyed);
    }
}

// A change handler that installs yet another control handler while SetControlHandler announces:
// the line edit keeps the last one installed and destroys each replaced one exactly once.
TEST(LineEditDefinitionTest, SetControlHandlerMayBeCalledAgainFromItsAnnouncement) {
    Harness h;
    int destroyed = 0;
    // Answers a plain pointer so that the test can still name the handler after the line edit has
    // taken ownership of it.
    auto counted = [&](bool visible) {
        MockLineEditHandler* pHandler = MockLineEditHandler::MakeNice(visible, true);
        pHandler->onDestroyed = [&] { ++destroyed; };
        return pHandler;
    };
    MockLineEditHandler* pInner = counted(true);
    // Runs once, since the inner installation is announced as well and would otherwise install the
    // same pointer again.
    h.recorder.RunOnce(
        [&] { EXPECT_TRUE(h.lineEdit->SetControlHandler(OwnerPtr<ILineEditHandler>(pInner))); });

    // The outer handler answers false against the flag's true and is announced. During that
    // announcement the inner one, answering true, replaces it and differs again, which gives the
    // two records expected below.
    EXPECT_TRUE(h.lineEdit->SetControlHandler(OwnerPtr<ILineEditHandler>(counted(false))));

    EXPECT_EQ(destroyed, 1);  // the outer one, replaced from inside its own announcement
    EXPECT_EQ(h.recorder.changes, (Changes{kState, kState}));
    // An expectation on the inner mock proves that the line edit asks this very handler, which a
    // bare true could not, as the flag is true too.
    EXPECT_CALL(*pInner, IsVisible()).WillOnce(Return(true));
    EXPECT_TRUE(h.lineEdit->IsVisible());
    // Reset here and not left to the end of the test: the counter is declared after h and so ends
    // before it, while the inner handler's destructor still has to count.
    h.lineEdit = nullptr;
    EXPECT_EQ(destroyed, 2);
}

// A change handler that sets another text while SetText announces: each text is fired once, the
// inner one first, and the line edit keeps the inner one.
TEST(LineEditDefinitionTest, SetTextMayBeCalledAgainFromItsAnnouncement) {
    Harness h(L"abc");
    // The inner call runs while the outer one is still announcing its change, which is before the
    // outer one has fired the line edit event.
    h.recorder.RunOnce([&] { EXPECT_TRUE(h.lineEdit->SetText(L"inner")); });

    EXPECT_TRUE(h.lineEdit->SetText(L"outer"));

    // The outer text was stored before its announcement, so the inner one overwrote it, and the
    // outer call does not store again afterwards.
    EXPECT_EQ(h.lineEdit->GetText(), L"inner");
    EXPECT_EQ(h.recorder.changes, (Changes{kStateWithId, kStateWithId}));
    // The inner call completes, firing included, before the outer one resumes. The last text fired
    // is therefore "outer" while the line edit holds "inner": a handler that needs the current
    // text has to ask the line edit.
    EXPECT_EQ(h.fired, (std::vector<Fired>{TextChanged(L"inner"), TextChanged(L"outer")}));
}

struct NumberCase {
    std::wstring text;
    // Can be true only together with isDouble: no row holds a text that is an int but not a
    // double.
    bool isInt;
    bool isDouble;
};

// An optional sign, then exactly one number read from the start to the end as formatted
// extraction reads it in the C locale: white space skipped, a sign of its own, no hex, no inf or
// nan, a double's exponent; out of int's range and above double's fails, below double's reads.
// Characters beyond ASCII never read as digits, with a sign or without (U+0137 and U+0131 end in
// the bytes of '7' and '1').
void ExpectNumberTests() {
    // 1 with 400 zeros is 1e400, beyond the largest double of about 1.8e308, written without an
    // exponent.
    const std::wstring huge = L"1" + std::wstring(400, L'0');
    // 400 zeros after the point and then a 1 make 1e-401, below the smallest positive double; it
    // must read all the same.
    const std::wstring tiny = L"0." + std::wstring(400, L'0') + L"1";
    // The first sign is taken off before the number is read. "--5" leaves "-5" and reads, while
    // "-+-5" leaves "+-5" and fails. "-2147483648" leaves 2147483648, one more than int holds, but
    // "--2147483648" leaves the smallest int and passes. An empty rest is accepted, so "" and "-"
    // pass, whereas "--" leaves a lone "-" and fails.
    const NumberCase cases[] = {
        {L"", true, true},
        {L"-", true, true},
        {L"+", true, true},
        {L"+12", true, true},
        {L"--5", true, true},
        {L"++5", true, true},
        {L"-+5", true, true},
        {L"+-+5", false, false},
        {L"-+-5", false, false},
        {L"--", false, false},
        {L"- ", false, false},
        {L" 7", true, true},
        {L"\t\n\v\f\r7", true, true},
        {L"- 7", true, true},
        {L"- -7", true, true},
        {L"- + 7", false, false},
        {L"\u00A07", false, false},
        {L"7 ", false, false},
        {L"12a", false, false},
        {L"1e3", false, true},
        {L"1E+3", false, true},
        {L"2.5e-3", false, true},
        {L"1e", false, false},
        {L"1e+", false, false},
        {L"e3", false, false},
        {L".e3", false, false},
        {L"0.e3", false, true},
        {L"-2.5", false, true},
        {L".5", false, true},
        {L"5.", false, true},
        {L".", false, false},
        {L"2.5.1", false, false},
        {L"1,5", false, false},
        {L"1.000", false, true},
        {L"007", true, true},
        {L"0x10", false, false},
        {L"0x1p3", false, false},
        {L"inf", false, false},
        {L"-inf", false, false},
        {L"infinity", false, false},
        {L"nan", false, false},
        {L"2147483647", true, true},
        {L"2147483648", false, true},
        {L"-2147483648", false, true},  // the sign goes first; the rest is out of range
        {L"--2147483648", true, true},
        {L"--2147483649", false, true},
        {L"99999999999999999999", false, true},
        {huge, false, false},
        {L"-" + huge, false, false},
        {L"--" + huge, false, false},
        {tiny, false, true},
        {L"--" + tiny, false, true},
        {L"1e308", false, true},
        {L"1e309", false, false},
        {L"1.7976931348623158e308", false, true},
        {L"1.7976931348623159e308", false, false},
        {L"1e-400", false, true},
        {L"2.4e-324", false, true},
        {L"0.01e311", false, false},
        {L"0.01e310", false, true},
        {L"1000e-330", false, true},
        {L"1e99999999999999999999999", false, false},
        {L"1e-99999999999999999999999", false, true},
        {L"0e99999999999999999999999", false, true},
        {L"7" + std::wstring(1, L'\0'), false, false},
        {L"\u0137", false, false},
        {L"-\u0137", false, false},
        {L"+\u0131\u0132", false, false},
        {L"-1\u0130", false, false},
        {L"\uFF17", false, false},
    };
    // The text to test is passed as an argument, so one line edit with an empty text of its own
    // serves the whole table.
    LineEditDefinition lineEdit(kId, kCaption, LEIT_Text);
    // The range counts for the value, not for the exponent: "0.01e311" is 1e309 and fails,
    // "0.01e310" is 1e308 and reads. "1.7976931348623158e308" still rounds to the largest double,
    // and the same digits ending in 159 no longer do.
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(StringUtil::ToString(c.text));
        EXPECT_EQ(LineEditDefinitionTestAccess::IsIntValue(lineEdit, c.text), c.isInt);
        EXPECT_EQ(LineEditDefinitionTestAccess::IsDoubleValue(lineEdit, c.text), c.isDouble);
    }
}

TEST(LineEditDefinitionTest, NumberTestsReadOneNumberAfterAnOptionalSign) {
    ExpectNumberTests();
}

// A host that sets a locale with a decimal comma and a grouping point: the same answers.
TEST_F(LineEditDefinitionUnderCommaLocaleTest, NumberTestsReadAsInTheCLocale) {
    // The rows this locale could turn are "1,5", which must still be refused, and "1.000", which
    // must stay a double with decimals and not become the int 1000.
    ExpectNumberTests();
}

// --- The line edit event and its arguments.

class CountingLineEditEventHandler : public ILineEditEventHandler {
public:
    // Counts calls and keeps nothing of the arguments, so one handler can serve several events and
    // be compared before and after each emission.
    void On(ILineEditEventArgs*) override { ++calls; }
    int calls = 0;
};

TEST(LineEditEventTest, CopiesAndMovesCarryNameSenderAndHandlers) {
    LineEditDefinition sender(kId, kCaption, LEIT_Text);
    CountingLineEditEventHandler handler;
    // The sender and the handler are declared before the events that refer to them, and so outlive
    // them.
    LineEditEvent source(L"LineEditEvent", &sender);
    ASSERT_TRUE(source.Add(&handler));

    LineEditEvent copied(source);
    // source and copied are both moved from and yet checked in the loop below, so a move has to
    // leave its source complete, as a copy does.
    LineEditEvent moved(std::move(source));
    // Starts with another name and no sender, so that a field the assignment forgot would be
    // noticed.
    LineEditEvent copyAssigned(L"other", nullptr);
    copyAssigned = copied;
    LineEditEvent moveAssigned(L"other", nullptr);
    moveAssigned = std::move(copied);

    for (LineEditEvent* pEvent : {&source, &copied, &moved, &copyAssigned, &moveAssigned}) {
        EXPECT_EQ(pEvent->GetName(), L"LineEditEvent");
        EXPECT_EQ(pEvent->GetSender(), &sender);
        // One handler, also after an assignment: the list is taken over from the source.
        EXPECT_EQ(pEvent->GetHandlerCount(), 1);
        LineEditEventArgs args(LEET_TextChanged, kId, L"t");
        const int before = handler.calls;
        pEvent->Emit(&args);
        EXPECT_EQ(handler.calls, before + 1);
        // Emitting links the arguments to the event that emits them, so a copied event must put
        // itself there and not the event it was copied from.
        EXPECT_EQ(args.GetEvent(), pEvent);
    }
}

TEST(LineEditEventArgsTest, CopiesAndMovesCarryEveryFieldAndTheEventLink) {
    LineEditDefinition sender(kId, kCaption, LEIT_Text);
    LineEditEvent event(L"LineEditEvent", &sender);
    LineEditEventArgs source(LEET_TextChanged, kId, L"text");
    // Arguments belong to no event until they are emitted.
    EXPECT_EQ(source.GetEvent(), nullptr);
    EXPECT_FALSE(source.IsTextChangeByUser());
    EXPECT_TRUE(source.SetTextChangeByUserFlag(true));
    // The event has no handlers; emitting serves to set the link that the copies below must carry.
    event.Emit(&source);

    LineEditEventArgs copied(source);
    LineEditEventArgs copyAssigned(LEET_TextChanged, L"", L"");
    copyAssigned = source;
    // Moves are made from copies, which keeps source itself whole for the lines after them.
    LineEditEventArgs moveSource(source);
    LineEditEventArgs moved(std::move(moveSource));
    LineEditEventArgs moveAssigned(LEET_TextChanged, L"", L"");
    LineEditEventArgs moveAssignedSource(source);
    moveAssigned = std::move(moveAssignedSource);

    for (const LineEditEventArgs* pArgs : {&copied, &copyAssigned, &moved, &moveAssigned}) {
        // Equality covers type, identifier, text and the user flag; the link to the event is
        // compared on the next line because Fired's equality ignores it.
        EXPECT_EQ(FiredOf(*pArgs), TextChanged(L"text", true));
        EXPECT_EQ(pArgs->GetEvent(), &event);
    }
    {
        // Emitting copied again moves its link from event to gone, so the null read after this
        // block also shows that the link does not fall back to the former event.
        LineEditEvent gone(L"gone", &sender);
        gone.Emit(&copied);
    }
    EXPECT_EQ(copied.GetEvent(), nullptr);  // weak: the link reads null once the event is gone
}

// --- The line edit's row of the definition suite (the contract is at the top of its header).

struct LineEditKindTraits {
    using Definition = LineEditDefinition;
    using Handler = ILineEditHandler;
    using Observer = test::EventWatchOf<ILineEditEventHandler, ILineEditEventArgs>;
    // Compared as text with the name a warning carries, so renaming the class or the method has to
    // be followed here.
    static constexpr const char* kSetControlHandlerName =
        "velk::LineEditDefinition::SetControlHandler";
    static constexpr const wchar_t* kEmptyHandlerMessage = L"pControlState为空";
    static constexpr bool kAsksEnabled = true;
    static constexpr bool kHandlerOutlivesKind5 = true;  // only the validator goes before kind 5
    static constexpr const wchar_t* kControlKey = L"";

    // The text abc with b selected, and a validator that accepts every text.
    static OwnerPtr<Definition> Make() {
        // The order matters: SetText resets the selection start to -1, so the text comes before
        // the selection. Kind5Read expects this very state, with "b" at start 1, and changes with
        // it.
        OwnerPtr<LineEditDefinition> lineEdit(new LineEditDefinition(kId, kCaption, LEIT_Text));
        lineEdit->SetText(L"abc");
        lineEdit->SetSelection(1, 1);
        auto* pValidator = new NumberValidator<double>();
        // Forced to accept, because "xy" from EmittingCalls has to get through as well.
        pValidator->SetForcedInputAnswer(true);
        lineEdit->SetValidator(OwnerPtr<ValidatorBase>(pValidator));
        return lineEdit;
    }

    static OwnerPtr<Handler> MakeHandler(test::HandlerScript& script) {
        return OwnerPtr<Handler>(new test::ScriptedHandler<Handler, LineEditEventArgs>(script));
    }

    // The event is given a plain pointer, so the observer stays the caller's and has to exist
    // whenever the line edit event fires.
    static void Watch(Definition& lineEdit, Observer& observer) {
        lineEdit.GetEvent()->Add(&observer);
    }

    static bool IsVisible(const Definition& lineEdit) { return lineEdit.IsVisible(); }
    static bool IsEnabled(const Definition& lineEdit) { return lineEdit.IsEnabled(); }
    static bool SetVisible(Definition& lineEdit, bool visible) {
        return lineEdit.SetVisible(visible);
    }
    static bool SetEnabled(Definition& lineEdit, bool enabled) {
        return lineEdit.SetEnabled(enabled);
    }

    // The record without an identifier, as SetVisible, SetEnabled and SetControlHandler emit it.
    static Change StateChanged() { return kState; }

    // The last field is true for the two SetText rows, the operations that fire the line edit
    // event besides the change event. Each call really changes the state Make leaves, "abc" with
    // "b" selected; one that changed nothing would be silent, apart from SetSelection(-1).
    static std::vector<test::EmittingCall<Definition>> EmittingCalls() {
        using L = LineEditDefinition;
        return {
            {"SetText", [](L& e) { return e.SetText(L"xy"); }, kStateWithId, true},
            {"SetText with an empty text", [](L& e) { return e.SetText(L""); }, kStateWithId, true},
            {"Clear",
             [](L& e) {
                 // Clear answers nothing; the true merely fits it to a table of calls that answer
                 // a bool.
                 e.Clear();
                 return true;
             },
             kStateWithId, false},
            {"SelectAll",
             [](L& e) {
                 e.SelectAll();
                 return true;
             },
             kStateWithId, false},
            {"SetSelection(-1)",
             [](L& e) {
                 e.SetSelection(-1, 0);
                 return true;
             },
             kStateWithId, false},
            {"SetSelection(0, 2)",
             [](L& e) {
                 // From "b" at start 1 to "ab" at start 0, so both the start and the selected text
                 // change.
                 e.SetSelection(0, 2);
                 return true;
             },
             kStateWithId, false},
            {"SetIsEditing", [](L& e) { return e.SetIsEditing(true); }, kStateWithId, false},
        };
    }

    // Puts the readable state into a single text, which Kind4Read and Kind5Read must match to the
    // last blank; a field added here belongs in both. An empty text shows as two blanks in a row.
    static std::string Read(IControlDefinition& definition) {
        auto* pLineEdit = dynamic_cast<LineEditDefinition*>(&definition);
        if (pLineEdit == nullptr) {
            // Answers a text instead of failing, so a wrong type shows up as a mismatch where the
            // texts are compared.
            return "not a line edit";
        }
        const ILineEditEvent* pEvent = pLineEdit->GetEvent();
        return "id " + StringUtil::ToString(pLineEdit->GetId()) + " text " +
               StringUtil::ToString(pLineEdit->GetText()) + " selection " +
               std::to_string(pLineEdit->GetSelectionStart()) + " " +
               StringUtil::ToString(pLineEdit->GetSelectedText()) + " editing " +
               std::to_string(pLineEdit->IsEditing()) + " input " +
               std::to_string(pLineEdit->GetInputType()) + " decimals " +
               std::to_string(pLineEdit->GetDecimals()) + " validator " +
               (pLineEdit->GetValidator() != nullptr ? "held" : "none") + " visible " +
               std::to_string(pLineEdit->IsVisible()) + " enabled " +
               std::to_string(pLineEdit->IsEnabled()) + " event " +
               (pEvent != nullptr ? StringUtil::ToString(pEvent->GetName()) : "none") +
               " change event " +
               (pLineEdit->GetControlDefinitionChangeEvent() != nullptr ? "held" : "none");
    }

    // Built but for its text, selection and validator.
    static std::string Kind4Read() {
        // Make sets the text, the selection and the validator after the constructor has announced
        // kind 4, hence the empty places. The 3 decimals are those of the constructor without a
        // value.
        return "id edit.Width text  selection -1  editing 0 input 0 decimals 3 validator none "
               "visible 1 enabled 1 event LineEditEvent change event none";
    }

    // Everything but the validator and the change event still exists.
    static std::string Kind5Read() {
        // The selection is the one from Make. The validator reads none although Make installed
        // one, since it goes before the announcement.
        return "id edit.Width text abc selection 1 b editing 0 input 0 decimals 3 validator none "
               "visible 0 enabled 1 event LineEditEvent change event none";
    }

    static std::vector<std::wstring> Kind5Warnings() { return {}; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(LineEdit, DefinitionKindSuite, LineEditKindTraits);

// A host's validator whose answer runs `onValidate` first. The answer touches nothing of the
// validator after that call, which may destroy it together with its line edit.
class CallingBackValidator : public ValidatorBase {
public:
    // Keeps the address of the function, not a copy. The caller has to pass a named std::function
    // that outlives the validator: a lambda passed directly would be converted to a temporary, and
    // the stored address would dangle after the statement.
    explicit CallingBackValidator(const std::function<bool()>& onValidate)
        : m_pOnValidate(&onValidate) {}

    bool ValidateInput(const std::wstring& /*input*/,
                       const std::vector<Any>& /*arguments*/) const override {
        return (*m_pOnValidate)();
    }

private:
    // A std::function held by value would be destroyed along with the validator while its own body
    // was still running; behind a pointer it survives the call.
    const std::function<bool()>* m_pOnValidate;
};

// The validator is an outside call: a line edit it destroys stores nothing and announces
// nothing more, whether the answer accepted the text or refused it.
TEST(LineEditDefinitionTest, AValidatorThatDestroysTheLineEditLeavesSetTextSound) {
    for (bool accepts : {true, false}) {
        SCOPED_TRACE(accepts ? "accepting" : "refusing");
        // A plain pointer, because the validator deletes the line edit itself; an OwnerPtr would
        // delete it a second time.
        auto* pLineEdit = new LineEditDefinition(kId, kCaption, LEIT_Text);
        ChangeRecorder recorder(pLineEdit->GetControlDefinitionChangeEvent());
        // Deleting the line edit also destroys the validator that is being asked. The accepted or
        // refused answer is still returned, as this function belongs to the test.
        const std::function<bool()> destroy = [&pLineEdit, accepts] {
            delete pLineEdit;
            pLineEdit = nullptr;
            return accepts;
        };
        pLineEdit->SetValidator(OwnerPtr<ValidatorBase>(new CallingBackValidator(destroy)));
        // pLineEdit becomes null during the call, so the call is made through a copy of it.
        LineEditDefinition* pAsked = pLineEdit;

        // False even where the validator accepted: the text was not stored, as there is no line
        // edit left to hold it.
        EXPECT_FALSE(pAsked->SetText(L"42"));
        EXPECT_EQ(pLineEdit, nullptr);
        ASSERT_FALSE(recorder.changes.empty());
        // Kind 5 must be the last record; a kind 6 after it would mean that SetText announced a
        // change for a destroyed line edit.
        EXPECT_EQ(recorder.changes.back().kind, 5);
    }
}

// The validator's answer may rewrite the caller's string: the text stored, announced and fired
// is the one that was validated.
TEST(LineEditDefinitionTest, AValidatorThatRewritesTheCallersTextStoresTheValidatedText) {
    Harness h;
    std::wstring input = L"12";
    const std::function<bool()> rewrite = [&input] {
        // 4000 characters exceed what the string held before, so it has to take new storage. Code
        // that still read the caller's string after the validation would find nines instead of
        // "12".
        input.assign(4000, L'9');
        return true;
    };
    h.lineEdit->SetValidator(OwnerPtr<ValidatorBase>(new CallingBackValidator(rewrite)));
    h.Forget();

    // The string itself is passed, not a copy, so the rewrite during the validation reaches the
    // argument SetText was given.
    EXPECT_TRUE(h.lineEdit->SetText(input));
    EXPECT_EQ(h.lineEdit->GetText(), L"12");
    EXPECT_EQ(h.fired, std::vector<Fired>{TextChanged(L"12")});
    EXPECT_EQ(h.recorder.changes, Changes{kStateWithId});
}

}  // namespace
}  // namespace velk
