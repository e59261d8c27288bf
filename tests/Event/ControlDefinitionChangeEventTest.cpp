// The change event, its arguments and the journal handler: what the journal is handed and when,
// the order of journal and view-layer handlers, the change-by-user question and its refusals.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Event/ControlDefinitionChangeEvent.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "Event/JournalControlDefinitionChangeHandler.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkJournalInterface/IJournalManager.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "support/ChangeRecorder.h"
#include "support/FakeDefinition.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::FakeDefinition;
using Log = std::vector<std::wstring>;

// Notes "journal <kind>" in `log` for every record the journal receives.
void NoteJournalIn(Log& log) {
    // The listener keeps a reference to the log, so the log has to outlive the announcements made
    // while it is installed. The tests declare the log before the definition, which therefore goes
    // first.
    JournalProvider::SetListener([&log](const JournalRecord& record) {
        log.push_back(L"journal " + std::to_wstring(record.kind));
    });
}

// A view-layer handler on the one change recorder: notes "<name> <kind>" in the log it shares
// with the journal, and in `ids` the identifier of the definition concerned as it could read it
// then ("<none>" when the record names none).
struct View {
    // The recorder's callback holds both this view and the shared log by reference. Only the name
    // is moved into it, so a caller may pass a temporary.
    View(std::wstring name, Log& log) {
        recorder.onChange = [this, name = std::move(name),
                             &log](IControlDefinitionChangeEventArgs& args) {
            log.push_back(name + L" " + std::to_wstring(args.GetType()));
            // The identifier is read during the emission, since the definition may be destroyed by
            // the time the test looks at the results.
            IControlDefinition* pDefinition = args.GetDefinition();
            ids.push_back(pDefinition != nullptr ? pDefinition->GetId() : L"<none>");
        };
    }
    // The callback has captured the address of this object, so the recorder of a copy would go on
    // writing into the original's ids. Declaring the copy operations deleted also keeps implicit
    // moves from appearing.
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Log ids;
    test::ChangeRecorder recorder;
};

// The count of 1 is the journal handler, attached by the constructor. Adding it again answers
// false, so a change cannot be recorded twice through a duplicate entry.
TEST(ControlDefinitionChangeEvent, ConstructionCarriesTheJournalHandlerAndRecordsKind4) {
    FakeDefinition definition(L"def", L"ComboBoxDefineChangeEvent");
    ControlDefinitionChangeEvent* pEvent = definition.GetChangeEvent();

    EXPECT_EQ(pEvent->GetName(), L"ComboBoxDefineChangeEvent");
    EXPECT_EQ(pEvent->GetSender(), &definition);
    EXPECT_EQ(pEvent->GetHandlerCount(), 1);
    EXPECT_FALSE(pEvent->Add(JournalControlDefinitionChangeHandler::GetInstance()));

    const auto records = JournalProvider::GetRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].hasArgs);
    EXPECT_EQ(records[0].kind, CDCT_EventCreated);
    EXPECT_EQ(records[0].pDefinition, &definition);
    EXPECT_EQ(records[0].pEvent, pEvent);
    // Creation concerns no child, so the record carries the no-index value and an empty control
    // identifier.
    EXPECT_EQ(records[0].index, ControlDefinitionChangeEventArgs::kNoIndex);
    EXPECT_EQ(records[0].controlId, L"");
}

TEST(ControlDefinitionChangeEvent, DestructionRecordsKind5WhileTheSenderStillAnswers) {
    auto definition = std::make_unique<FakeDefinition>(L"def");
    // Both pointers are kept for comparison as addresses only; after the reset neither may be
    // followed.
    const IControlDefinition* pDefinition = definition.get();
    const IEvent* pEvent = definition->GetChangeEvent();
    // Drops the kind 4 record of the construction, so the single record expected below can only
    // come from the destruction.
    JournalProvider::ClearRecords();

    definition.reset();

    const auto records = JournalProvider::GetRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, CDCT_EventDestroyed);
    // The sender is still linked to its event at this moment; had the link been cut before the
    // announcement, null would be recorded here.
    EXPECT_EQ(records[0].pDefinition, pDefinition);
    EXPECT_EQ(records[0].pEvent, pEvent);
}

TEST(ControlDefinitionChangeEvent, JournalIsToldBeforeViewHandlersInTheirOrder) {
    Log log;
    NoteJournalIn(log);
    View first(L"first", log);
    View second(L"second", log);
    auto definition = std::make_unique<FakeDefinition>(L"def");
    // Clears the "journal 4" of the construction from the log, but not from the journal's own
    // records, which is why three records are counted at the end.
    log.clear();
    definition->GetChangeEvent()->Add(&first.recorder);
    definition->GetChangeEvent()->Add(&second.recorder);

    definition->Announce(CDCT_StateChanged);
    definition.reset();

    EXPECT_EQ(log,
              (Log{L"journal 6", L"first 6", L"second 6", L"journal 5", L"first 5", L"second 5"}));
    EXPECT_EQ(second.ids, (Log{L"<none>", L"def"}));  // kind 6 here sets no definition
    const auto records = JournalProvider::GetRecords();
    ASSERT_EQ(records.size(), 3u);
    // The records are kind 4, 6 and 5 in that order, so index 1 is the state change. It names the
    // owner through its control identifier, although its definition field is empty.
    EXPECT_EQ(records[1].controlId, L"def");
}

// The owner's destruction announces kind 5 from inside the running emission; the handlers after
// the deleting one get only that, and the running emission ends without touching the event.
TEST(ControlDefinitionChangeEvent, HandlerDeletingTheOwnerEndsTheEmission) {
    Log log;
    NoteJournalIn(log);
    auto definition = std::make_unique<FakeDefinition>(L"def");
    log.clear();
    View deleter(L"deleter", log);
    View later(L"later", log);
    definition->GetChangeEvent()->Add(&deleter.recorder);
    definition->GetChangeEvent()->Add(&later.recorder);
    // The action runs for the first change only. The unique_ptr is captured by reference, so the
    // test can see afterwards that it was emptied.
    deleter.recorder.RunOnce([&definition] { definition.reset(); });

    // Traced: the journal and the deleter see kind 6, the deleter destroys the owner, and the
    // nested kind 5 reaches the journal, the deleter and the later handler. Control then returns
    // into an emission whose event and owner are gone, so neither the emission nor Announce may
    // touch members after that point.
    definition->Announce(CDCT_StateChanged);

    EXPECT_FALSE(definition);
    EXPECT_EQ(log, (Log{L"journal 6", L"deleter 6", L"journal 5", L"deleter 5", L"later 5"}));
    EXPECT_EQ(later.ids, (Log{L"def"}));
}

// Repeated requests give the same address, and that address is the one the static owner holds, so
// callers receive a borrowed pointer and must not delete it.
TEST(JournalControlDefinitionChangeHandler, GetInstanceAnswersTheOneHandler) {
    JournalControlDefinitionChangeHandler* pFirst =
        JournalControlDefinitionChangeHandler::GetInstance();
    EXPECT_NE(pFirst, nullptr);
    EXPECT_EQ(JournalControlDefinitionChangeHandler::GetInstance(), pFirst);
    EXPECT_EQ(JournalControlDefinitionChangeHandler::m_opInstance.get(), pFirst);
}

// Asked for by a static initialiser that runs before the library's own load-time ones (this
// program links the tests ahead of the library objects). A holder initialised dynamically would
// be emptied after this, losing the handler and making a second one on the next request.
JournalControlDefinitionChangeHandler* const g_handlerAtStaticInit =
    JournalControlDefinitionChangeHandler::GetInstance();

// The pointer was obtained before main. An equal address now means the holder was not reset in
// between; the null check comes first because two nulls would also be equal.
TEST(JournalControlDefinitionChangeHandler, HandlerMadeBeforeTheLoadTimeInitialisersIsKept) {
    ASSERT_NE(g_handlerAtStaticInit, nullptr);
    EXPECT_EQ(JournalControlDefinitionChangeHandler::GetInstance(), g_handlerAtStaticInit);
}

TEST(JournalControlDefinitionChangeHandler, NullArgumentsWarnAndReachNothingOfTheJournal) {
    test::WarningLog warnings;
    // The counter is compared with this starting value, not with zero. An unchanged count shows
    // that null is refused before any journal data is requested, not merely before it is stored.
    const int createCalls = JournalProvider::GetCreateCallCount();

    JournalControlDefinitionChangeHandler::GetInstance()->On(nullptr);

    EXPECT_EQ(warnings.Messages(), (Log{L"pArgs为空"}));
    EXPECT_EQ(warnings.Functions(),
              (std::vector<std::string>{"velk::JournalControlDefinitionChangeHandler::On"}));
    EXPECT_EQ(JournalProvider::GetCreateCallCount(), createCalls);
    EXPECT_TRUE(JournalProvider::GetRecords().empty());
}

// A manager that only counts, to tell it apart from the default one.
class CountingJournalManager : public IJournalManager {
public:
    // Taking the owner by value means the data belongs to this call and is released when it ends,
    // as nothing keeps it. An empty owner is not counted.
    void RecordDefinitionData(OwnerPtr<IJournalDefinitionData> data) override {
        if (data) {
            ++records;
        }
    }
    int records = 0;
};

TEST(JournalControlDefinitionChangeHandler, RecordGoesToTheInstalledManagerWithItsOwnership) {
    CountingJournalManager manager;
    // The manager is a local installed by address. It is declared before the scoped definition
    // below, whose announcements are over well before the manager ends.
    JournalProvider::Install(&manager);

    { FakeDefinition definition(L"def"); }

    // One record for kind 4 as the definition is built and one for kind 5 at the closing brace.
    // The default manager's list stays empty because the installed one has taken its place.
    EXPECT_EQ(manager.records, 2);
    EXPECT_TRUE(JournalProvider::GetRecords().empty());
}

// A way for the journal to refuse a record. The name becomes the suffix of the test's name, so it
// has to be unique and limited to characters GoogleTest accepts there.
struct JournalRefusal {
    const char* name;
    std::function<void()> arrange;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const JournalRefusal& refusal, std::ostream* os) {
    *os << refusal.name;
}

class JournalRefusals : public ::testing::TestWithParam<JournalRefusal> {};

// Neither a declined record nor a journal that is gone (as at unload) is an error: the change
// still reaches the view layer and nothing is reported.
TEST_P(JournalRefusals, EmissionGoesOnSilently) {
    // Arranged before the definition exists, so the refusal already covers the kind 4 record of
    // its construction.
    GetParam().arrange();
    test::WarningLog warnings;
    const int createCalls = JournalProvider::GetCreateCallCount();
    Log log;
    View view(L"view", log);

    {
        FakeDefinition definition(L"def");
        definition.GetChangeEvent()->Add(&view.recorder);
        definition.Announce(CDCT_StateChanged);
        // The journal handler and the view are both still attached: a refused record does not make
        // the event drop its journal handler.
        EXPECT_EQ(definition.GetChangeEvent()->GetHandlerCount(), 2);
    }

    // Kinds 4, 6 and 5 each ask for a record once. The count is the same with no manager
    // installed, so data is requested whether or not there is anyone to hand it to.
    EXPECT_EQ(JournalProvider::GetCreateCallCount(), createCalls + 3);
    // No "view 4" is expected, because the view can only be added once the constructor has made
    // its announcement.
    EXPECT_EQ(log, (Log{L"view 6", L"view 5"}));
    EXPECT_TRUE(JournalProvider::GetRecords().empty());
    EXPECT_EQ(warnings.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JournalRefusals,
    ::testing::Values(JournalRefusal{"CreateDeclines",
                                     [] { JournalProvider::SetCreateFails(true); }},
                      JournalRefusal{"ManagerIsGone", [] { JournalProvider::Install(nullptr); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The starting index is written out as -1, so that 0 remains usable for a first child.
TEST(ControlDefinitionChangeEventArgs, StartsEmptyAndKeepsWhatIsSet) {
    ControlDefinitionChangeEventArgs args(CDCT_ChildInserted);
    EXPECT_EQ(args.GetType(), CDCT_ChildInserted);
    EXPECT_EQ(args.GetEvent(), nullptr);
    EXPECT_EQ(args.GetDefinition(), nullptr);
    EXPECT_EQ(args.GetIndex(), -1);
    EXPECT_EQ(args.GetControlId(), L"");
    EXPECT_EQ(args.GetItemText(), L"");

    FakeDefinition definition(L"def");
    args.SetDefinition(&definition);
    args.SetIndex(2);
    args.SetControlId(L"child");
    args.SetItemText(L"text");
    EXPECT_EQ(args.GetDefinition(), &definition);
    EXPECT_EQ(args.GetIndex(), 2);
    EXPECT_EQ(args.GetControlId(), L"child");
    EXPECT_EQ(args.GetItemText(), L"text");
}

// The arguments do not keep the definition alive, and they notice its end: the getter turns null
// instead of returning a stale address, so a handler has to check it before use.
TEST(ControlDefinitionChangeEventArgs, DefinitionReadsNullOnceItIsDestroyed) {
    ControlDefinitionChangeEventArgs args(CDCT_ChildAdded);
    auto definition = std::make_unique<FakeDefinition>(L"child");
    args.SetDefinition(definition.get());

    definition.reset();

    EXPECT_EQ(args.GetDefinition(), nullptr);
}

// An event that is not a change event.
class OtherEvent : public IEvent {};

// One row of the table: how the arguments are prepared, the answer, the warning if there is one,
// and the identifiers the provider is asked about in order. An empty query list means the question
// was refused before it reached the provider.
struct ChangeByUserCase {
    const char* name;
    // Builds the arguments as the case needs them and answers IsChangeByUser.
    std::function<bool()> ask;
    bool expected;
    const wchar_t* warning;  // null: none
    Log queries;
};

void PrintTo(const ChangeByUserCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeByUser : public ::testing::TestWithParam<ChangeByUserCase> {};

TEST_P(ChangeByUser, AsksAboutTheOwnerOfTheEmittingEvent) {
    const ChangeByUserCase& c = GetParam();
    // "owner" counts as changed by the user in each case. The case whose event is gone used that
    // same identifier and still has to answer false.
    GUiBaseInterfaceProvider::SetDefinitionChangeByUser(L"owner", true);
    test::WarningLog warnings;

    EXPECT_EQ(c.ask(), c.expected);

    if (c.warning == nullptr) {
        EXPECT_EQ(warnings.Count(), 0u);
    } else {
        EXPECT_EQ(warnings.Messages(), (Log{c.warning}));
        EXPECT_EQ(
            warnings.Functions(),
            (std::vector<std::string>{"velk::ControlDefinitionChangeEventArgs::IsChangeByUser"}));
    }
    // Checked for refused cases too, which separates a false the provider gave from a false given
    // without asking it.
    EXPECT_EQ(GUiBaseInterfaceProvider::GetChangeByUserQueries(), c.queries);
}

// The lambdas run inside the test and not while this table is built, so the provider is already
// set up when they emit. Whatever definition a lambda creates is gone again when it returns, which
// is why each one asks before its end.
const ChangeByUserCase kChangeByUserCases[] = {
    {"NeverEmitted",
     [] {
         ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
         return args.IsChangeByUser();
     },
     false,
     L"pEvent为空",
     {}},
    {"EmittedByAnotherKindOfEvent",
     [] {
         OtherEvent event;
         ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
         // An event is set this time, but it is no change event and has no sender to offer, so it
         // is reported just like a missing one.
         args.SetEvent(&event);
         return args.IsChangeByUser();
     },
     false,
     L"pEvent为空",
     {}},
    {"EventIsGone",
     [] {
         // The definition in the next statement is a temporary that takes its event with it at the
         // end of that statement. Emitting had linked the arguments to the event, and that link
         // has to read as null afterwards.
         ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
         { FakeDefinition(L"owner").GetChangeEvent()->Emit(&args); }
         return args.IsChangeByUser();
     },
     false,
     L"pEvent为空",
     {}},
    {"EventHasNoSender",
     [] {
         // The event is alive and found, but belongs to no definition, so the refusal comes one
         // step later and names the definition instead of the event.
         ControlDefinitionChangeEvent event(L"ControlDefinitionChangeEvent", nullptr);
         ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
         event.Emit(&args);
         return args.IsChangeByUser();
     },
     false,
     L"pDefinition为空",
     {}},
    {"OwnerChangedByUser",
     [] {
         FakeDefinition owner(L"owner");
         ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
         // Emitting is what ties the arguments to the event; they stay tied after it returns. The
         // question then goes from the event to its sender and with the identifier "owner" to the
         // provider, which answers true.
         owner.GetChangeEvent()->Emit(&args);
         return args.IsChangeByUser();
     },
     true,
     nullptr,
     {L"owner"}},
    {"OwnerChangedByCode",
     [] {
         // "other" was never marked, so false is a real answer here: one query and no warning.
         FakeDefinition owner(L"other");
         ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
         owner.GetChangeEvent()->Emit(&args);
         return args.IsChangeByUser();
     },
     false,
     nullptr,
     {L"other"}},
    // The definition field names the new child; the question is still about the owner.
    {"ChildAddedToAnOwnerChangedByCode",
     [] {
         // The child is marked as changed by the user on purpose. Asking about the definition
         // field would give true and a query for "child"; asking about the emitting event's sender
         // gives false and a query for "other".
         GUiBaseInterfaceProvider::SetDefinitionChangeByUser(L"child", true);
         FakeDefinition owner(L"other");
         FakeDefinition child(L"child");
         ControlDefinitionChangeEventArgs args(CDCT_ChildAdded);
         args.SetDefinition(&child);
         owner.GetChangeEvent()->Emit(&args);
         return args.IsChangeByUser();
     },
     false,
     nullptr,
     {L"other"}},
};

INSTANTIATE_TEST_SUITE_P(Table, ChangeByUser, ::testing::ValuesIn(kChangeByUserCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ControlDefinitionChangeEventCopy, CopiesLinksWithoutAnnouncingAndAnnouncesItsDestruction) {
    FakeDefinition definition(L"def");
    Log log;
    View view(L"view", log);
    definition.GetChangeEvent()->Add(&view.recorder);
    // Removes the original's kind 4 record, so that the empty list checked after copying proves
    // the copy announced no creation.
    JournalProvider::ClearRecords();

    auto copy = std::make_unique<ControlDefinitionChangeEvent>(*definition.GetChangeEvent());
    EXPECT_EQ(copy->GetName(), L"FakeDefineChangeEvent");
    EXPECT_EQ(copy->GetSender(), &definition);
    // The journal handler and the view were both carried over. The refused Add below shows that
    // the journal handler came along as a link and was not attached a second time.
    EXPECT_EQ(copy->GetHandlerCount(), 2);
    EXPECT_FALSE(copy->Add(JournalControlDefinitionChangeHandler::GetInstance()));
    EXPECT_TRUE(JournalProvider::GetRecords().empty());
    EXPECT_TRUE(log.empty());

    // Only the copy goes. Its own handler list delivers kind 5 once to the view and once to the
    // journal, while the original event and its definition live on.
    copy.reset();

    EXPECT_EQ(log, (Log{L"view 5"}));
    EXPECT_EQ(view.ids, (Log{L"def"}));
    const auto records = JournalProvider::GetRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, CDCT_EventDestroyed);
    EXPECT_EQ(records[0].pDefinition, &definition);
}

// A copy that outlives the definition it copied the event of must not reach the destroyed sender,
// neither in its kind-5 record nor through a handler asking about the user.
TEST(ControlDefinitionChangeEventCopy, CopyOutlivingItsSenderAnnouncesKind5WithoutIt) {
    auto definition = std::make_unique<FakeDefinition>(L"def");
    auto copy = std::make_unique<ControlDefinitionChangeEvent>(*definition->GetChangeEvent());
    // Starts without a sender so that the assignment below visibly brings one, covering the
    // assignment operator besides the copy constructor.
    ControlDefinitionChangeEvent assigned(L"Assigned", nullptr);
    assigned = *definition->GetChangeEvent();
    EXPECT_EQ(assigned.GetSender(), definition.get());
    Log log;
    std::vector<bool> changeByUser;
    View view(L"view", log);
    auto note = view.recorder.onChange;
    // Wraps the view's own callback, which still notes the kind and identifier, and then asks
    // about the user while the emission is running.
    view.recorder.onChange = [note, &changeByUser](IControlDefinitionChangeEventArgs& args) {
        note(args);
        changeByUser.push_back(args.IsChangeByUser());
    };
    // The view is added to the copy after copying, so the definition's own kind 5 does not reach
    // it and its single note comes from the copy.
    copy->Add(&view.recorder);

    definition.reset();
    EXPECT_EQ(copy->GetSender(), nullptr);
    EXPECT_EQ(assigned.GetSender(), nullptr);
    // The constructions and the definition's destruction have left records by now. Clearing them,
    // and starting the warning log only here, leaves just what the copy's destruction causes.
    JournalProvider::ClearRecords();
    test::WarningLog warnings;

    copy.reset();

    EXPECT_EQ(view.ids, (Log{L"<none>"}));
    EXPECT_EQ(changeByUser, (std::vector<bool>{false}));
    // The message names the definition and not the event: during its closing announcement the copy
    // can still be found as the emitting event, and only its sender is missing.
    EXPECT_EQ(warnings.Messages(), (Log{L"pDefinition为空"}));
    const auto records = JournalProvider::GetRecords();
    // The assigned event is still alive at this point, so its kind 5 is not among the records yet.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, CDCT_EventDestroyed);
    EXPECT_EQ(records[0].pDefinition, nullptr);
}

}  // namespace
}  // namespace velk
