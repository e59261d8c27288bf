// The event template, through the instance that the change event builds on: the order of calls,
// lazy removal, and every re-entrant thing a handler may do to the emitting event.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Event/ControlDefinitionChangeEventArgs.h"
#include "Event/Event.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEventHandler.h"
#include "interface/OwnerPtr.h"
#include "support/AllocationCounter.h"

namespace velk {
namespace {

using TestEvent = Event<IControlDefinition, IControlDefinitionChangeEvent,
                        IControlDefinitionChangeEventHandler, ControlDefinitionChangeEventArgs>;

using CallLog = std::vector<std::wstring>;

// Logs its name on every call and runs its action once, on its first call.
class ScriptedHandler : public IControlDefinitionChangeEventHandler {
public:
    // The log is held by reference, so it must outlive the handler. The handlers of one test share
    // a log, which is what makes their relative order visible.
    ScriptedHandler(std::wstring name, CallLog& log) : m_name(std::move(name)), m_log(log) {}

    // The name is logged before the action runs, so the log shows the order in which handlers were
    // entered, even when an action emits again or throws. Nothing after action() touches a member,
    // because the action may have destroyed this handler.
    void On(IControlDefinitionChangeEventArgs* pArgs) override {
        m_log.push_back(m_name);
        m_lastArgs = pArgs;
        if (m_action) {
            // The action runs from a local: it may reset the unique_ptr that owns this handler,
            // which would otherwise destroy the closure while it executes. A moved-from
            // std::function is in an unspecified state, so the member is also set to null; a
            // nested emission that enters the same handler then finds nothing to run.
            auto action = std::move(m_action);
            m_action = nullptr;
            action();
        }
    }

    std::function<void()> m_action;
    // Not owned, and stale once the emission's arguments leave scope; compare it, don't follow it.
    IControlDefinitionChangeEventArgs* m_lastArgs = nullptr;

private:
    std::wstring m_name;
    CallLog& m_log;
};

// The members are public because the actions in the table reach back through a captured fixture
// reference to delete, destroy or replace them in the middle of an emission.
class EventFixture {
public:
    // D gets a handler but is not registered, so that a case can add it later or put it into
    // another event.
    EventFixture() : event(new TestEvent(L"TestEvent", nullptr)) {
        for (const wchar_t* name : {L"A", L"B", L"C", L"D"}) {
            handlers[name] = std::make_unique<ScriptedHandler>(name, log);
        }
        for (const wchar_t* name : {L"A", L"B", L"C"}) {
            event->Add(handlers[name].get());
        }
    }

    // Gives null after the handler was reset. An unknown name would insert a null entry into the
    // map, not fail.
    ScriptedHandler* H(const wchar_t* name) { return handlers[name].get(); }

    // Emits once; answers whether a handler threw.
    bool Emit() {
        // A handler that calls this function again wipes what the outer emission has logged so
        // far. That is why cases which need the full trace call event->Emit directly.
        log.clear();
        ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
        try {
            event->Emit(&args);
        } catch (const std::runtime_error&) {
            return true;
        }
        return false;
    }

    CallLog log;
    std::map<std::wstring, std::unique_ptr<ScriptedHandler>> handlers;
    // Declared after the handlers, so at the end of a test the events go first and the handlers
    // they list are still alive.
    OwnerPtr<TestEvent> event;
    OwnerPtr<TestEvent> other;  // a second event for copy assignment
};

// One row describes two emissions in a row. The first runs the scripted action; the second shows
// what state the list was left in. The counts include blank entries, those whose handler was
// deleted or destroyed but which no walk has pruned yet.
struct ReentrancyCase {
    const char* name;
    std::function<void(EventFixture&)> arrange;  // A, B and C are registered, in this order
    CallLog first;
    bool firstThrows;
    // With -1 the test stops after the first emission, so the last two fields of that row are not
    // read.
    int countAfterFirst;  // -1: the event is gone
    CallLog second;
    int countAfterSecond;
};

// googletest finds this by argument-dependent lookup and prints the name for a failing row;
// without it the struct would be dumped as raw bytes.
void PrintTo(const ReentrancyCase& c, std::ostream* os) {
    *os << c.name;
}

class EventReentrancy : public ::testing::TestWithParam<ReentrancyCase> {};

TEST_P(EventReentrancy, WalkStaysSoundAndInOrder) {
    const ReentrancyCase& c = GetParam();
    EventFixture f;
    // The action is only installed here; it runs inside the first emission. A row may also change
    // the fixture at once, as the one that resets B beforehand does.
    c.arrange(f);

    EXPECT_EQ(f.Emit(), c.firstThrows);
    EXPECT_EQ(f.log, c.first);
    if (c.countAfterFirst < 0) {
        EXPECT_FALSE(f.event);
        return;
    }
    // Fatal, because the lines below dereference the event.
    ASSERT_TRUE(f.event);
    EXPECT_EQ(f.event->GetHandlerCount(), c.countAfterFirst);

    // The actions are spent by now, so no row may throw here, and a log that differs from the
    // first one is due to the list alone.
    EXPECT_FALSE(f.Emit());
    EXPECT_EQ(f.log, c.second);
    EXPECT_EQ(f.event->GetHandlerCount(), c.countAfterSecond);
}

// Pruning explains most of the counts. If B deletes itself, the walk already stands on its entry,
// so 3 remain until the second emission leaves 2. If B deletes C, the walk still has C's blank
// entry ahead of it and prunes it at once, giving 2.
const ReentrancyCase kReentrancyCases[] = {
    {"NothingHappens", [](EventFixture&) {}, {L"A", L"B", L"C"}, false, 3, {L"A", L"B", L"C"}, 3},
    // The walk has passed the entry: it stays until the next emission.
    {"HandlerDeletesItself",
     [](EventFixture& f) { f.H(L"B")->m_action = [&f] { f.event->Delete(f.H(L"B")); }; },
     {L"A", L"B", L"C"},
     false,
     3,
     {L"A", L"C"},
     2},
    {"HandlerDeletesAnEarlierOne",
     [](EventFixture& f) { f.H(L"B")->m_action = [&f] { f.event->Delete(f.H(L"A")); }; },
     {L"A", L"B", L"C"},
     false,
     3,
     {L"B", L"C"},
     2},
    {"HandlerDeletesALaterOne",
     [](EventFixture& f) { f.H(L"B")->m_action = [&f] { f.event->Delete(f.H(L"C")); }; },
     {L"A", L"B"},
     false,
     2,
     {L"A", L"B"},
     2},
    {"HandlerAddsOne",
     [](EventFixture& f) { f.H(L"A")->m_action = [&f] { f.event->Add(f.H(L"D")); }; },
     {L"A", L"B", L"C", L"D"},
     false,
     4,
     {L"A", L"B", L"C", L"D"},
     4},
    {"HandlerDeletesALaterOneAndAddsItBack",
     [](EventFixture& f) {
         // Adding B back does not revive its old entry: the list becomes A, blank, C, B. The walk
         // prunes the blank one and reaches the new one at the end, hence A, C, B and a count of
         // 3.
         f.H(L"A")->m_action = [&f] {
             f.event->Delete(f.H(L"B"));
             f.event->Add(f.H(L"B"));
         };
     },
     {L"A", L"C", L"B"},
     false,
     3,
     {L"A", L"C", L"B"},
     3},
    {"NestedEmission",
     [](EventFixture& f) { f.H(L"B")->m_action = [&f] { f.Emit(); }; },
     // the nested emission clears the log and then runs A, B, C; the outer one adds C
     {L"A", L"B", L"C", L"C"},
     false,
     3,
     {L"A", L"B", L"C"},
     3},
    // The nested walk passes the blank entry the outer one stands on and must leave it linked.
    {"NestedEmissionAfterDeletingItself",
     [](EventFixture& f) {
         // The log is not cleared here, so it reads A, B from the outer walk, A, C from the nested
         // one, then C as the outer walk resumes. Had the nested walk freed B's entry, the outer
         // one would have no valid place to continue from. The count therefore stays 3 until the
         // next emission.
         f.H(L"B")->m_action = [&f] {
             f.event->Delete(f.H(L"B"));
             ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
             f.event->Emit(&args);
         };
     },
     {L"A", L"B", L"A", L"C", L"C"},
     false,
     3,
     {L"A", L"C"},
     2},
    {"NestedEmissionAfterDestroyingItsOwnHandler",
     [](EventFixture& f) {
         // Same trace as with Delete: destroying a handler blanks its entry without any call to
         // the event. The closure survives the reset because On runs it from a local.
         f.H(L"B")->m_action = [&f] {
             f.handlers[L"B"].reset();
             ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
             f.event->Emit(&args);
         };
     },
     {L"A", L"B", L"A", L"C", L"C"},
     false,
     3,
     {L"A", L"C"},
     2},
    {"NestedEmissionAfterDeletingALaterOne",
     [](EventFixture& f) {
         // C is blank before either walk gets to it, so neither calls it, and its entry is gone by
         // the time the outer emission returns: 2 remain.
         f.H(L"B")->m_action = [&f] {
             f.event->Delete(f.H(L"C"));
             ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
             f.event->Emit(&args);
         };
     },
     {L"A", L"B", L"A", L"B"},
     false,
     2,
     {L"A", L"B"},
     2},
    {"HandlerDestroysTheEvent",
     [](EventFixture& f) { f.H(L"B")->m_action = [&f] { f.event = nullptr; }; },
     {L"A", L"B"},
     false,
     -1,
     {},
     0},
    {"HandlerDestroysTheEventInANestedEmission",
     [](EventFixture& f) {
         // Two walks are active when the event goes. A logs twice, once per emission, its action
         // being spent on the second call; then B destroys the event. Both walks must notice and
         // end without touching it, so C is not called by either.
         f.H(L"A")->m_action = [&f] {
             ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
             f.event->Emit(&args);
         };
         f.H(L"B")->m_action = [&f] { f.event = nullptr; };
     },
     {L"A", L"A", L"B"},
     false,
     -1,
     {},
     0},
    {"HandlerDestroysTheEventAndItself",
     [](EventFixture& f) {
         // When this returns, neither the event nor the handler that was being called exists, so
         // the walk may use neither of them to find out that it has to stop.
         f.H(L"B")->m_action = [&f] {
             f.event = nullptr;
             f.handlers[L"B"].reset();
         };
     },
     {L"A", L"B"},
     false,
     -1,
     {},
     0},
    {"HandlerDestroyedBeforeTheEmission",
     [](EventFixture& f) { f.handlers[L"B"].reset(); },
     {L"A", L"C"},
     false,
     2,
     {L"A", L"C"},
     2},
    {"HandlerDestroysALaterOneWithoutDelete",
     [](EventFixture& f) { f.H(L"A")->m_action = [&f] { f.handlers[L"B"].reset(); }; },
     {L"A", L"C"},
     false,
     2,
     {L"A", L"C"},
     2},
    {"HandlerDestroysItselfWithoutDelete",
     [](EventFixture& f) { f.H(L"B")->m_action = [&f] { f.handlers[L"B"].reset(); }; },
     {L"A", L"B", L"C"},
     false,
     3,
     {L"A", L"C"},
     2},
    // The emission depth must be restored, or the second emission would not prune C's entry.
    {"HandlerThrows",
     [](EventFixture& f) {
         // The exception ends the walk at B, so C's blank entry is not reached and the count stays
         // 3. The second emission walks the whole list and prunes it to 2.
         f.H(L"B")->m_action = [&f] {
             f.event->Delete(f.H(L"C"));
             throw std::runtime_error("handler failed");
         };
     },
     {L"A", L"B"},
     true,
     3,
     {L"A", L"B"},
     2},
    {"HandlerThrowsInANestedEmission",
     [](EventFixture& f) {
         // The exception leaves the nested emission, passes through A's action and then leaves the
         // outer one, so the depth has to be restored at both levels.
         f.H(L"A")->m_action = [&f] {
             ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
             f.event->Emit(&args);
         };
         f.H(L"B")->m_action = [&f] {
             f.event->Delete(f.H(L"C"));
             throw std::runtime_error("handler failed");
         };
     },
     {L"A", L"A", L"B"},
     true,
     3,
     {L"A", L"B"},
     2},
    // The entries are replaced under the walk; it goes on into the copied ones.
    {"HandlerCopyAssignsAnotherEventOntoIt",
     [](EventFixture& f) {
         // The other event lists D before A, so the continued walk can be told from the original
         // order. A is called twice: by its old entry before the assignment and by the copied one
         // after it.
         f.other = OwnerPtr<TestEvent>(new TestEvent(L"Other", nullptr));
         f.other->Add(f.H(L"D"));
         f.other->Add(f.H(L"A"));
         // The count of 4 is made up of the old entries of A and B, which the walk had passed, and
         // the new D and A. C's old entry lay ahead and was pruned. The second emission drops the
         // two old ones.
         f.H(L"B")->m_action = [&f] { *f.event = *f.other; };
     },
     {L"A", L"B", L"D", L"A"},
     false,
     4,
     {L"D", L"A"},
     2},
    {"HandlerCopyAssignsTheEventOntoItself",
     [](EventFixture& f) {
         // Assigning through an alias must leave the list as it is. Blanking the old entries first
         // would lose C, and appending copies would call handlers twice.
         f.H(L"B")->m_action = [&f] {
             TestEvent& self = *f.event;
             self = *f.event;
         };
     },
     {L"A", L"B", L"C"},
     false,
     3,
     {L"A", L"B", L"C"},
     3},
};

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, EventReentrancy, ::testing::ValuesIn(kReentrancyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Event, AddRefusesNullAndDuplicates) {
    CallLog log;
    ScriptedHandler a(L"A", log);
    TestEvent event(L"E", nullptr);

    EXPECT_FALSE(event.Add(nullptr));
    EXPECT_TRUE(event.Add(&a));
    EXPECT_FALSE(event.Add(&a));
    EXPECT_EQ(event.GetHandlerCount(), 1);
}

// Delete answers true only when it blanks a live entry. The entry itself stays, so the count is
// still 1 with no handler left.
TEST(Event, DeleteRefusesNullAndUnknownHandlers) {
    CallLog log;
    ScriptedHandler a(L"A", log);
    ScriptedHandler b(L"B", log);
    TestEvent event(L"E", nullptr);
    event.Add(&a);

    EXPECT_FALSE(event.Delete(nullptr));
    EXPECT_FALSE(event.Delete(&b));
    EXPECT_TRUE(event.Delete(&a));
    EXPECT_FALSE(event.Delete(&a));  // its entry is blank now
    EXPECT_EQ(event.GetHandlerCount(), 1);
}

// The count of 2 is the blank entry plus the new one. Emitting skips and prunes the first, so A
// runs once and 1 remains.
TEST(Event, DeletedAndAddedAgainIsCalledOncePerEmission) {
    CallLog log;
    ScriptedHandler a(L"A", log);
    TestEvent event(L"E", nullptr);

    EXPECT_TRUE(event.Add(&a));
    EXPECT_TRUE(event.Delete(&a));
    EXPECT_TRUE(event.Add(&a));
    EXPECT_EQ(event.GetHandlerCount(), 2);

    event.Emit(nullptr);
    EXPECT_EQ(log, (CallLog{L"A"}));
    EXPECT_EQ(event.GetHandlerCount(), 1);
}

TEST(Event, EmitLinksTheArgumentsAndPassesNullThrough) {
    CallLog log;
    ScriptedHandler a(L"A", log);
    ScriptedHandler b(L"B", log);
    TestEvent event(L"E", nullptr);
    event.Add(&a);
    event.Add(&b);

    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    EXPECT_EQ(args.GetEvent(), nullptr);
    event.Emit(&args);
    EXPECT_EQ(args.GetEvent(), &event);
    // The handler gets the caller's own object, not a copy.
    EXPECT_EQ(b.m_lastArgs, &args);

    event.Emit(nullptr);
    EXPECT_EQ(log, (CallLog{L"A", L"B", L"A", L"B"}));
    EXPECT_EQ(a.m_lastArgs, nullptr);
    EXPECT_EQ(b.m_lastArgs, nullptr);
}

TEST(Event, EmissionAllocatesNothing) {
    EventFixture f;
    // One entry is blanked by Delete, the other by destroying its handler, so the measured
    // emission prunes both kinds.
    f.event->Delete(f.H(L"B"));
    f.handlers[L"C"].reset();
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    // Growing the log would count as an allocation of the emission. The one-letter names fit the
    // string's internal buffer, so copying them into the log allocates nothing either.
    f.log.reserve(16);

    const test::AllocationCounter counter;
    f.event->Emit(&args);  // the first emission, pruning two entries as it goes
    f.event->Emit(&args);
    EXPECT_EQ(counter.NewCount(), 0u);
    EXPECT_EQ(f.event->GetHandlerCount(), 1);
    EXPECT_EQ(f.log, (CallLog{L"A", L"A"}));
}

// An emission keeps no weak link of its own: with arguments already linked to the event, it makes
// no call into the weak-link proxies.
TEST(Event, EmissionTakesNoWeakLinkOfItsOwn) {
    EventFixture f;
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    // This emission links the arguments to the event, which may itself touch the proxies; the
    // measured one below finds the link in place.
    f.event->Emit(&args);
    f.log.clear();

    // The totals are shared by all proxies in the process, so only the differences mean anything.
    const long refs = WeakReferenceable::Proxy::GetTotalRefCalls();
    const long unRefs = WeakReferenceable::Proxy::GetTotalUnRefCalls();
    f.event->Emit(&args);
    EXPECT_EQ(WeakReferenceable::Proxy::GetTotalRefCalls() - refs, 0);
    EXPECT_EQ(WeakReferenceable::Proxy::GetTotalUnRefCalls() - unRefs, 0);
    EXPECT_EQ(f.log, (CallLog{L"A", L"B", L"C"}));
}

// Needed for its address only: the copy tests compare the sender pointer.
class SenderStub : public IControlDefinition {
public:
    std::wstring GetId() const override { return L"stub"; }
    std::wstring GetCaption() const override { return L""; }
    std::wstring GetTooltip() const override { return L""; }
    bool IsVisible() const override { return true; }
    bool IsEnabled() const override { return true; }
    ControlDefinitionType GetType() const override { return CDT_Unknown; }
};

// The count of 3 shows that the blank entry is carried over. The copy's emission prunes its own
// list, and the source still counts 3 afterwards, so the two share no entries.
TEST(EventCopy, CopyHasTheSameNameSenderAndHandlersAndIsIndependent) {
    CallLog log;
    ScriptedHandler a(L"A", log);
    ScriptedHandler b(L"B", log);
    ScriptedHandler c(L"C", log);
    SenderStub sender;
    TestEvent source(L"Source", &sender);
    source.Add(&a);
    source.Add(&b);
    source.Add(&c);
    source.Delete(&b);  // a blank entry is copied blank

    TestEvent copy(source);
    EXPECT_EQ(copy.GetName(), L"Source");
    EXPECT_EQ(copy.GetSender(), &sender);
    EXPECT_EQ(copy.GetHandlerCount(), 3);
    copy.Emit(nullptr);
    EXPECT_EQ(log, (CallLog{L"A", L"C"}));

    ScriptedHandler d(L"D", log);
    EXPECT_TRUE(copy.Add(&d));
    EXPECT_EQ(source.GetHandlerCount(), 3);
    log.clear();
    source.Emit(nullptr);
    EXPECT_EQ(log, (CallLog{L"A", L"C"}));
}

// The target's earlier handler A must be dropped, not merged: the log holds B alone.
TEST(EventCopy, CopyAssignmentTakesNameSenderAndHandlers) {
    CallLog log;
    ScriptedHandler a(L"A", log);
    ScriptedHandler b(L"B", log);
    SenderStub sender;
    TestEvent source(L"Source", &sender);
    source.Add(&b);
    TestEvent target(L"Target", nullptr);
    target.Add(&a);

    target = source;
    EXPECT_EQ(target.GetName(), L"Source");
    EXPECT_EQ(target.GetSender(), &sender);
    target.Emit(nullptr);
    EXPECT_EQ(log, (CallLog{L"B"}));

    // Self-assignment outside an emission: clearing the target before copying would leave a count
    // of 0.
    TestEvent& self = target;
    target = self;
    EXPECT_EQ(target.GetName(), L"Source");
    EXPECT_EQ(target.GetHandlerCount(), 1);
}

}  // namespace
}  // namespace velk
