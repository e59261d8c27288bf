// What every control definition kind with a control handler does the same way, as a typed test
// pattern: the handler's answers, SetControlHandler's one announcement at most, each emission's
// record and order, a handler destroying the definition, and what handlers read at creation and
// destruction. A kind joins from its own test file with a traits struct and
//   INSTANTIATE_TYPED_TEST_SUITE_P(YourKind, DefinitionKindSuite, YourKindTraits);
// written inside namespace velk (an unnamed namespace within it is fine).
//
// "The control" is what the control handler answers for: the definition itself for a single
// control, the one child that Make gives a group (whose handler is asked by the child's id).
//
// The traits struct (all members static):
//   using Definition  the concrete definition class; the suite calls its SetControlHandler,
//                     BlockControlHandler and GetControlDefinitionChangeEvent directly
//   using Handler     its control-handler interface
//   using Observer    derives from test::EventWatch and calls Saw() each time one of the kind's
//                     own events fires (an empty derivation for a kind without one)
//   kSetControlHandlerName  "velk::YourKindDefinition::SetControlHandler"
//   kEmptyHandlerMessage    the kind's warning text for an empty handler
//   kAsksEnabled      whether the handler is asked about enablement (false: visibility only)
//   kHandlerOutlivesKind5   whether the control handler still exists while kind 5 is announced
//   kControlKey       what the handler is asked about: L"" for a single control, the child's id
//   Make() -> OwnerPtr<Definition>     a definition in the state the rows assume, the control
//                     visible and enabled, no control handler
//   MakeHandler(test::HandlerScript&) -> OwnerPtr<Handler>
//                     a handler that answers through script.IsVisible(key)/IsEnabled(key) and
//                     calls script.Notified() and, from its destructor, script.Destroyed()
//   Watch(Definition&, Observer&)      adds the observer to the kind's own events
//   IsVisible(const Definition&), IsEnabled(const Definition&) -> bool    the control's answers
//   SetVisible(Definition&, bool), SetEnabled(Definition&, bool) -> bool
//                     the control's setters (SetEnabled only where kAsksEnabled)
//   StateChanged() -> test::Change     the record SetVisible, SetEnabled and SetControlHandler
//                     announce
//   EmittingCalls() -> std::vector<test::EmittingCall<Definition>>
//                     the kind's own operations that each announce one record on Make's state;
//                     the suite adds SetVisible, SetEnabled and SetControlHandler. A record that
//                     carries a child made by the call names it through the row's `concerned`;
//                     a call that needs more than Make's state gets it from the row's `prepare`
//   Read(IControlDefinition&) -> std::string
//                     what a change handler learns of the definition through the kind's getters
//   Kind4Read(), Kind5Read() -> std::string
//                     what Read answers while the journal hears kind 4 (from the constructor),
//                     and while kind 5 of a definition from Make holding a handler that answers
//                     invisible and enabled is heard
//   Kind5Warnings() -> std::vector<std::wstring>
//                     the warnings one Read reports at kind 5, in order (often none); the journal
//                     and a change handler both read then
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VelkDevService/StringUtil.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionChangeEventArgs.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"
#include "support/JournalListener.h"
#include "support/WarningLog.h"

namespace velk {

namespace test {

// What a control handler answers, and what it was asked and told. A kind's handler for the
// suite forwards to it; the script must outlive the handler.
struct HandlerScript {
    HandlerScript() = default;
    HandlerScript(bool visibleAnswer, bool enabledAnswer)
        : visible(visibleAnswer), enabled(enabledAnswer) {}

    bool visible = true;
    bool enabled = true;
    std::vector<std::string> asked;  // "IsVisible <key>", "IsEnabled <key>", in order
    int askedOnceDestroyed = 0;      // questions from the handler's destructor on
    int notified = 0;
    bool destroyed = false;
    std::function<void()> onNotified;
    std::function<void()> onDestroyed;
    // Runs after each question was noted, before it is answered.
    std::function<void(const std::string&)> onAsked;

    bool IsVisible(const std::wstring& key = std::wstring()) {
        Ask("IsVisible " + StringUtil::ToString(key));
        return visible;
    }
    bool IsEnabled(const std::wstring& key = std::wstring()) {
        Ask("IsEnabled " + StringUtil::ToString(key));
        return enabled;
    }
    void Notified() {
        ++notified;
        if (onNotified) {
            onNotified();
        }
    }
    void Destroyed() {
        destroyed = true;
        if (onDestroyed) {
            onDestroyed();
        }
    }

private:
    void Ask(const std::string& question) {
        asked.push_back(question);
        if (destroyed) {
            ++askedOnceDestroyed;
        }
        if (onAsked) {
            onAsked(question);
        }
    }
};

// The base of a kind's observer of its own events.
class EventWatch {
public:
    int seen = 0;
    // Runs on every event, after it was counted.
    std::function<void()> onSeen;

    // Runs on the next event only, after it was counted.
    void RunOnce(std::function<void()> action) { m_once = std::move(action); }

protected:
    EventWatch() = default;
    ~EventWatch() = default;

    void Saw() {
        ++seen;
        if (onSeen) {
            onSeen();
        }
        if (m_once) {
            auto action = std::move(m_once);
            m_once = nullptr;
            action();
        }
    }

private:
    std::function<void()> m_once;
};

// A single control's handler that answers through the script: `Args` is what the kind notifies
// its handler with.
template <class Handler, class Args>
class ScriptedHandler : public Handler {
public:
    explicit ScriptedHandler(HandlerScript& script) : m_script(script) {}
    ~ScriptedHandler() override { m_script.Destroyed(); }

    bool IsVisible() override { return m_script.IsVisible(); }
    bool IsEnabled() override { return m_script.IsEnabled(); }
    void Notify(Args*) override { m_script.Notified(); }

private:
    HandlerScript& m_script;
};

// A group's handler that answers through the script, asked by the child's identifier: `Args` is
// what the group notifies its handler with.
template <class Handler, class Args>
class ScriptedGroupHandler : public Handler {
public:
    explicit ScriptedGroupHandler(HandlerScript& script) : m_script(script) {}
    ~ScriptedGroupHandler() override { m_script.Destroyed(); }

    bool IsVisible(const std::wstring& childId) override { return m_script.IsVisible(childId); }
    bool IsEnabled(const std::wstring& childId) override { return m_script.IsEnabled(childId); }
    void Notify(Args*) override { m_script.Notified(); }

private:
    HandlerScript& m_script;
};

// The child of that identifier among a group's children, or null.
template <class Child>
const Child* FindChild(const std::vector<const Child*>& children, const std::wstring& id) {
    for (const Child* pChild : children) {
        if (pChild->GetId() == id) {
            return pChild;
        }
    }
    return nullptr;
}

// An observer of a kind's own event: `EventHandler` is its handler interface, `Args` what the
// event hands its handlers.
template <class EventHandler, class Args>
class EventWatchOf : public EventWatch, public EventHandler {
public:
    void On(Args*) override { Saw(); }
};

// One operation of a kind that announces exactly one change record.
template <class Definition>
struct EmittingCall {
    std::string name;
    // Answers what the operation answered (true for one that answers nothing).
    std::function<bool(Definition&)> call;
    Change record;
    // Fires the kind's own event after the record, then notifies the control handler unless
    // it is blocked.
    bool firesOwnEvent = false;
    // Finds, after the call, the definition the record carries (unset: the record's own).
    const IControlDefinition* (*concerned)(Definition&) = nullptr;
    // Runs on Make's definition before anything listens to it (unset: nothing).
    void (*prepare)(Definition&) = nullptr;
};

struct HandlerAnswers {
    bool visible;
    bool enabled;
};

struct HandlerCase {
    const char* name;
    std::optional<HandlerAnswers> previousHandler;
    HandlerAnswers flags;  // the control's own flags
    HandlerAnswers newHandler;
    // For a kind whose handler is asked about enablement; a visibility-only kind announces
    // exactly when the visible answer differs and is never asked about enablement.
    bool announced;
    bool enabledAsked;
};

}  // namespace test

template <class Kind>
class DefinitionKindSuite : public ::testing::Test {
protected:
    using Definition = typename Kind::Definition;
    using Handler = typename Kind::Handler;
    using Changes = std::vector<test::Change>;
    using Texts = std::vector<std::string>;

    // A question to the handler about the control, as test::HandlerScript notes it.
    static std::string Question(const char* operation) {
        return std::string(operation) + " " + StringUtil::ToString(Kind::kControlKey);
    }

    // The kind's own emitting calls and the three the suite adds; `hiding` answers for the
    // handler SetControlHandler installs, which hides the control.
    static std::vector<test::EmittingCall<Definition>> Rows(test::HandlerScript& hiding) {
        hiding.visible = false;
        std::vector<test::EmittingCall<Definition>> rows = Kind::EmittingCalls();
        rows.push_back({"SetVisible", [](Definition& d) { return Kind::SetVisible(d, false); },
                        Kind::StateChanged()});
        if constexpr (Kind::kAsksEnabled) {
            rows.push_back({"SetEnabled", [](Definition& d) { return Kind::SetEnabled(d, false); },
                            Kind::StateChanged()});
        }
        rows.push_back(
            {"SetControlHandler",
             [&hiding](Definition& d) { return d.SetControlHandler(Kind::MakeHandler(hiding)); },
             Kind::StateChanged()});
        return rows;
    }

    // A definition from Make in the state the row's call needs.
    static OwnerPtr<Definition> MakeFor(const test::EmittingCall<Definition>& row) {
        OwnerPtr<Definition> definition = Kind::Make();
        if (row.prepare != nullptr) {
            row.prepare(*definition);
        }
        return definition;
    }

    // Forgets what the journal and the warnings received so far.
    void Forget() {
        JournalProvider::ClearRecords();
        m_warnings.Clear();
    }

    test::WarningLog m_warnings;
};

TYPED_TEST_SUITE_P(DefinitionKindSuite);

TYPED_TEST_P(DefinitionKindSuite, TheControlAnswersFromItsHandlerOnceOneIsSet) {
    using Kind = TypeParam;
    test::HandlerScript control;
    test::ChangeRecorder recorder;
    OwnerPtr<typename Kind::Definition> definition = Kind::Make();
    recorder.Listen(definition->GetControlDefinitionChangeEvent());

    Kind::SetVisible(*definition, false);
    if constexpr (Kind::kAsksEnabled) {
        Kind::SetEnabled(*definition, false);
    }
    EXPECT_FALSE(Kind::IsVisible(*definition));
    EXPECT_EQ(Kind::IsEnabled(*definition), !Kind::kAsksEnabled);  // else never changed

    ASSERT_TRUE(definition->SetControlHandler(Kind::MakeHandler(control)));
    control.asked.clear();
    EXPECT_TRUE(Kind::IsVisible(*definition));
    EXPECT_TRUE(Kind::IsEnabled(*definition));
    typename TestFixture::Texts asked = {TestFixture::Question("IsVisible")};
    if constexpr (Kind::kAsksEnabled) {
        asked.push_back(TestFixture::Question("IsEnabled"));
    }
    EXPECT_EQ(control.asked, asked);

    recorder.changes.clear();
    EXPECT_TRUE(Kind::SetVisible(*definition, false));  // stored and announced, yet hidden
    EXPECT_TRUE(Kind::IsVisible(*definition));
    EXPECT_EQ(recorder.changes, typename TestFixture::Changes{Kind::StateChanged()});
}

// The answers noted beforehand are the control's own: the previous handler's if there is one,
// else the flags. Visibility is compared first; once it differs, IsEnabled is not asked.
TYPED_TEST_P(DefinitionKindSuite, SetControlHandlerAnnouncesAtMostOneChangedAnswer) {
    using Kind = TypeParam;
    const test::HandlerCase cases[] = {
        {"visible differs", std::nullopt, {true, true}, {false, true}, true, false},
        {"both differ", std::nullopt, {true, true}, {false, false}, true, false},
        {"only enabled differs", std::nullopt, {true, true}, {true, false}, true, true},
        {"none differs", std::nullopt, {true, true}, {true, true}, false, true},
        {"compared with the flags", std::nullopt, {false, false}, {false, false}, false, true},
        {"compared with the previous handler, not the flags",
         test::HandlerAnswers{false, false},
         {true, true},
         {false, false},
         false,
         true},
        {"previous handler differs",
         test::HandlerAnswers{false, false},
         {false, false},
         {true, false},
         true,
         false},
    };
    for (const test::HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::HandlerScript previous;
        test::HandlerScript fresh{c.newHandler.visible, c.newHandler.enabled};
        test::ChangeRecorder recorder;
        OwnerPtr<typename Kind::Definition> definition = Kind::Make();
        recorder.Listen(definition->GetControlDefinitionChangeEvent());
        Kind::SetVisible(*definition, c.flags.visible);
        if constexpr (Kind::kAsksEnabled) {
            Kind::SetEnabled(*definition, c.flags.enabled);
        }
        if (c.previousHandler) {
            previous.visible = c.previousHandler->visible;
            previous.enabled = c.previousHandler->enabled;
            ASSERT_TRUE(definition->SetControlHandler(Kind::MakeHandler(previous)));
        }
        recorder.changes.clear();
        this->Forget();

        EXPECT_TRUE(definition->SetControlHandler(Kind::MakeHandler(fresh)));

        const bool formerVisible = c.previousHandler ? c.previousHandler->visible : c.flags.visible;
        const bool announced =
            Kind::kAsksEnabled ? c.announced : c.newHandler.visible != formerVisible;
        const typename TestFixture::Changes expected =
            announced ? typename TestFixture::Changes{Kind::StateChanged()}
                      : typename TestFixture::Changes{};
        EXPECT_EQ(recorder.changes, expected);
        EXPECT_EQ(test::JournalChanges(), expected);
        typename TestFixture::Texts asked = {TestFixture::Question("IsVisible")};
        if (Kind::kAsksEnabled && c.enabledAsked) {
            asked.push_back(TestFixture::Question("IsEnabled"));
        }
        EXPECT_EQ(fresh.asked, asked);
        EXPECT_EQ(previous.destroyed, c.previousHandler.has_value());

        // From now on the new handler answers for the control.
        fresh.asked.clear();
        EXPECT_EQ(Kind::IsVisible(*definition), c.newHandler.visible);
        EXPECT_EQ(fresh.asked, typename TestFixture::Texts{TestFixture::Question("IsVisible")});
    }
}

TYPED_TEST_P(DefinitionKindSuite, SetControlHandlerRefusesAnEmptyHandlerAndKeepsThePreviousOne) {
    using Kind = TypeParam;
    test::HandlerScript previous{false, true};
    test::ChangeRecorder recorder;
    OwnerPtr<typename Kind::Definition> definition = Kind::Make();
    recorder.Listen(definition->GetControlDefinitionChangeEvent());
    ASSERT_TRUE(definition->SetControlHandler(Kind::MakeHandler(previous)));
    recorder.changes.clear();
    this->Forget();

    EXPECT_FALSE(definition->SetControlHandler(OwnerPtr<typename Kind::Handler>()));

    EXPECT_EQ(this->m_warnings.Messages(), std::vector<std::wstring>{Kind::kEmptyHandlerMessage});
    EXPECT_EQ(this->m_warnings.Functions(), std::vector<std::string>{Kind::kSetControlHandlerName});
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_TRUE(test::JournalChanges().empty());
    EXPECT_FALSE(previous.destroyed);
    EXPECT_FALSE(Kind::IsVisible(*definition));  // still the previous handler's answer
}

// Each emitting operation sets exactly its own fields; the journal and the view layer's handler
// see the same record, on the definition's change event.
TYPED_TEST_P(DefinitionKindSuite, EachEmittingOperationAnnouncesOneRecordWithItsOwnFields) {
    using Kind = TypeParam;
    test::HandlerScript hiding;
    for (const auto& row : TestFixture::Rows(hiding)) {
        SCOPED_TRACE(row.name);
        std::vector<const IEvent*> seenOn;
        test::ChangeRecorder recorder;
        OwnerPtr<typename Kind::Definition> definition = TestFixture::MakeFor(row);
        recorder.Listen(definition->GetControlDefinitionChangeEvent());
        const IEvent* pChangeEvent = definition->GetControlDefinitionChangeEvent();
        recorder.onChange = [&seenOn](IControlDefinitionChangeEventArgs& args) {
            seenOn.push_back(args.GetEvent());
        };
        this->Forget();

        EXPECT_TRUE(row.call(*definition));

        test::Change record = row.record;
        if (row.concerned) {
            record.pDefinition = row.concerned(*definition);
            EXPECT_NE(record.pDefinition, nullptr);
        }
        EXPECT_EQ(recorder.changes, typename TestFixture::Changes{record});
        EXPECT_EQ(test::JournalChanges(), typename TestFixture::Changes{record});
        EXPECT_EQ(seenOn, std::vector<const IEvent*>{pChangeEvent});
        ASSERT_EQ(JournalProvider::GetRecords().size(), 1u);
        EXPECT_EQ(JournalProvider::GetRecords()[0].pEvent, pChangeEvent);
        EXPECT_EQ(this->m_warnings.Count(), 0u);
    }
}

// The journal first, then the change handlers in the order of adding, then the kind's own
// event, then the control handler unless it is blocked.
TYPED_TEST_P(DefinitionKindSuite, TheJournalHearsFirstThenTheHandlersInTheOrderOfAdding) {
    using Kind = TypeParam;
    test::HandlerScript hiding;
    for (const bool blocked : {false, true}) {
        for (const auto& row : TestFixture::Rows(hiding)) {
            SCOPED_TRACE(row.name + (blocked ? ", blocked" : ""));
            std::vector<std::string> order;
            const auto log = [&order](const char* who, int kind) {
                order.push_back(std::string(who) + " " + std::to_string(kind));
            };
            test::HandlerScript control;
            control.onNotified = [&order] { order.push_back("notify"); };
            typename Kind::Observer observer;
            observer.onSeen = [&order] { order.push_back("own event"); };
            test::ChangeRecorder first;
            test::ChangeRecorder second;
            OwnerPtr<typename Kind::Definition> definition = TestFixture::MakeFor(row);
            first.Listen(definition->GetControlDefinitionChangeEvent());
            second.Listen(definition->GetControlDefinitionChangeEvent());
            ASSERT_TRUE(definition->SetControlHandler(Kind::MakeHandler(control)));
            Kind::Watch(*definition, observer);
            definition->BlockControlHandler(blocked);
            this->Forget();
            const test::JournalListener journal(
                [&log](const JournalRecord& record) { log("journal", record.kind); });
            first.onChange = [&log](IControlDefinitionChangeEventArgs& args) {
                log("change 1", args.GetType());
            };
            second.onChange = [&log](IControlDefinitionChangeEventArgs& args) {
                log("change 2", args.GetType());
            };

            EXPECT_TRUE(row.call(*definition));

            const std::string kind = std::to_string(row.record.kind);
            typename TestFixture::Texts expected = {"journal " + kind, "change 1 " + kind,
                                                    "change 2 " + kind};
            if (row.firesOwnEvent) {
                expected.push_back("own event");
                if (!blocked) {
                    expected.push_back("notify");
                }
            }
            EXPECT_EQ(order, expected);
            EXPECT_EQ(first.changes, second.changes);
        }
    }
}

// A handler that deletes the definition inside the operation: the operation answers at once
// and touches nothing of it again; the control handler goes with the definition.
TYPED_TEST_P(DefinitionKindSuite, AHandlerMayDestroyTheDefinitionDuringAnEmission) {
    using Kind = TypeParam;
    test::HandlerScript hiding;
    for (const auto& row : TestFixture::Rows(hiding)) {
        std::vector<bool> sources = {false};
        if (row.firesOwnEvent) {
            sources.push_back(true);
        }
        for (const bool fromOwnEvent : sources) {
            SCOPED_TRACE(row.name + (fromOwnEvent ? ", from the kind's own event"
                                                  : ", from the change event"));
            test::HandlerScript control;
            typename Kind::Observer observer;
            test::ChangeRecorder recorder;
            OwnerPtr<typename Kind::Definition> definition = TestFixture::MakeFor(row);
            recorder.Listen(definition->GetControlDefinitionChangeEvent());
            ASSERT_TRUE(definition->SetControlHandler(Kind::MakeHandler(control)));
            Kind::Watch(*definition, observer);
            this->Forget();

            int destroyedAt = 0;
            const auto destroy = [&] {
                ++destroyedAt;
                definition = nullptr;
            };
            if (fromOwnEvent) {
                observer.RunOnce(destroy);
            } else {
                recorder.RunOnce(destroy);
            }

            EXPECT_TRUE(row.call(*definition));

            EXPECT_EQ(destroyedAt, 1);
            EXPECT_FALSE(definition);
            EXPECT_TRUE(control.destroyed);
            EXPECT_EQ(control.notified, 0);
            if (!fromOwnEvent) {
                EXPECT_EQ(observer.seen, 0);
            }
            const auto records = JournalProvider::GetRecords();
            ASSERT_FALSE(records.empty());
            EXPECT_EQ(records.back().kind, CDCT_EventDestroyed);
        }
    }
}

// The journal queries the definition while it is built (kind 4) and while it is destroyed
// (kind 5), as do the change handlers at kind 5; the weak links still read it as alive then.
TYPED_TEST_P(DefinitionKindSuite, Kind4And5HandlersReadTheDefinitionAsItsLifecycleLeavesIt) {
    using Kind = TypeParam;
    using Definition = typename Kind::Definition;
    typename TestFixture::Texts order;
    typename TestFixture::Texts journalReads;
    typename TestFixture::Texts handlerReads;
    test::JournalRecorder journal;
    journal.onChange = [&journalReads](IControlDefinitionChangeEventArgs& args) {
        const int kind = args.GetType();
        if (kind != CDCT_EventCreated && kind != CDCT_EventDestroyed) {
            return;
        }
        IControlDefinition* pDefinition = args.GetDefinition();
        journalReads.push_back(pDefinition != nullptr ? Kind::Read(*pDefinition) : "<none>");
    };
    test::HandlerScript control{false, true};
    control.onDestroyed = [&order] { order.push_back("handler destroyed"); };
    test::ChangeRecorder lastWords;
    {
        OwnerPtr<Definition> definition = Kind::Make();
        IControlDefinition* const pDefinition = definition.get();
        const WeakPtr<Definition> link(definition.get());
        ASSERT_TRUE(definition->SetControlHandler(Kind::MakeHandler(control)));
        lastWords.Listen(definition->GetControlDefinitionChangeEvent());
        lastWords.onChange = [&](IControlDefinitionChangeEventArgs& args) {
            if (args.GetType() != CDCT_EventDestroyed) {
                return;
            }
            order.push_back("kind 5");
            EXPECT_EQ(link.Get(), pDefinition);
            ASSERT_EQ(args.GetDefinition(), pDefinition);
            handlerReads.push_back(Kind::Read(*args.GetDefinition()));
        };
        journal.changes.clear();
        this->Forget();

        definition = nullptr;

        test::Change destroyed = test::Kind(CDCT_EventDestroyed);
        destroyed.pDefinition = pDefinition;
        EXPECT_EQ(journal.changes, typename TestFixture::Changes{destroyed});
        EXPECT_EQ(lastWords.changes, typename TestFixture::Changes{destroyed});
        std::vector<std::wstring> warnings = Kind::Kind5Warnings();  // the journal's read
        const std::vector<std::wstring> handlersRead = Kind::Kind5Warnings();
        warnings.insert(warnings.end(), handlersRead.begin(), handlersRead.end());
        EXPECT_EQ(this->m_warnings.Messages(), warnings);
    }
    EXPECT_EQ(journalReads, (typename TestFixture::Texts{Kind::Kind4Read(), Kind::Kind5Read()}));
    EXPECT_EQ(handlerReads, typename TestFixture::Texts{Kind::Kind5Read()});
    const typename TestFixture::Texts outlived = {"kind 5", "handler destroyed"};
    const typename TestFixture::Texts preceded = {"handler destroyed", "kind 5"};
    EXPECT_EQ(order, Kind::kHandlerOutlivesKind5 ? outlived : preceded);
}

// From the first statement of its destructor a definition takes no control handler: the one its
// own handler's destructor or a kind-5 handler hands it is refused, destroyed before the call
// returns and never asked. Whatever those two run on the definition meets valid members, and
// the handler being destroyed is asked nothing more.
TYPED_TEST_P(DefinitionKindSuite, ADefinitionBeingDestroyedRefusesAHandlerAndLetsNoneReachIt) {
    using Kind = TypeParam;
    using Definition = typename Kind::Definition;
    test::HandlerScript hiding;
    test::HandlerScript control{false, true};
    test::HandlerScript lateInDestructor;
    test::HandlerScript lateInKind5;
    test::ChangeRecorder lastWords;
    std::vector<bool> refused;
    OwnerPtr<Definition> definition = Kind::Make();
    Definition* const pDefinition = definition.get();
    const auto refuse = [&refused, pDefinition](test::HandlerScript& late) {
        const bool answer = pDefinition->SetControlHandler(Kind::MakeHandler(late));
        refused.push_back(!answer && late.destroyed && late.asked.empty());
    };
    ASSERT_TRUE(definition->SetControlHandler(Kind::MakeHandler(control)));
    const auto rows = TestFixture::Rows(hiding);  // SetControlHandler(hiding) among them
    control.onDestroyed = [&] {
        refuse(lateInDestructor);
        Kind::Read(*pDefinition);
        for (const auto& row : rows) {
            row.call(*pDefinition);
        }
        Kind::Read(*pDefinition);
    };
    lastWords.Listen(definition->GetControlDefinitionChangeEvent());
    lastWords.onChange = [&](IControlDefinitionChangeEventArgs& args) {
        if (args.GetType() == CDCT_EventDestroyed) {
            refuse(lateInKind5);
            Kind::Read(*pDefinition);
        }
    };

    definition = nullptr;

    EXPECT_TRUE(control.destroyed);
    EXPECT_EQ(control.askedOnceDestroyed, 0);
    EXPECT_EQ(refused, std::vector<bool>(2, true));
    EXPECT_TRUE(hiding.destroyed);
    EXPECT_TRUE(hiding.asked.empty());
    EXPECT_TRUE(lateInDestructor.asked.empty());
    EXPECT_TRUE(lateInKind5.asked.empty());
}

// SetControlHandler installs yet another handler from inside: from the new handler's answer, or
// from the destructor of the one it replaces. Where the definition already owns the new handler
// (a single control), the later call destroys it and makes its own comparison, and the first
// call then asks and announces nothing more. Either way one announcement, one handler left, the
// definition answering through it, and no handler asked once it is being destroyed.
TYPED_TEST_P(DefinitionKindSuite, AHandlerInstalledWhileSetControlHandlerAsksEndsTheQuestions) {
    using Kind = TypeParam;
    for (const bool fromOldHandler : {false, true}) {
        SCOPED_TRACE(fromOldHandler ? "from the old handler's destructor"
                                    : "from the new handler's answer");
        test::HandlerScript old;
        test::HandlerScript fresh;  // answers as the flags do: IsEnabled would be asked next
        test::HandlerScript later{false, true};
        test::ChangeRecorder recorder;
        OwnerPtr<typename Kind::Definition> definition = Kind::Make();
        recorder.Listen(definition->GetControlDefinitionChangeEvent());
        bool swapped = false;
        const auto swap = [&] {
            if (!swapped) {
                swapped = true;
                EXPECT_TRUE(definition->SetControlHandler(Kind::MakeHandler(later)));
            }
        };
        if (fromOldHandler) {
            ASSERT_TRUE(definition->SetControlHandler(Kind::MakeHandler(old)));
            old.onDestroyed = swap;
        } else {
            fresh.onAsked = [&swap](const std::string&) { swap(); };
        }
        recorder.changes.clear();

        EXPECT_TRUE(definition->SetControlHandler(Kind::MakeHandler(fresh)));

        EXPECT_TRUE(swapped);
        EXPECT_EQ(recorder.changes, typename TestFixture::Changes{Kind::StateChanged()});
        EXPECT_EQ(fresh.askedOnceDestroyed + later.askedOnceDestroyed, 0);
        ASSERT_NE(fresh.destroyed, later.destroyed);
        test::HandlerScript& kept = fresh.destroyed ? later : fresh;
        kept.asked.clear();
        EXPECT_EQ(Kind::IsVisible(*definition), kept.visible);
        EXPECT_EQ(kept.asked, typename TestFixture::Texts{TestFixture::Question("IsVisible")});
        definition = nullptr;
        EXPECT_TRUE(fresh.destroyed && later.destroyed);
    }
}

REGISTER_TYPED_TEST_SUITE_P(DefinitionKindSuite, TheControlAnswersFromItsHandlerOnceOneIsSet,
                            SetControlHandlerAnnouncesAtMostOneChangedAnswer,
                            SetControlHandlerRefusesAnEmptyHandlerAndKeepsThePreviousOne,
                            EachEmittingOperationAnnouncesOneRecordWithItsOwnFields,
                            TheJournalHearsFirstThenTheHandlersInTheOrderOfAdding,
                            AHandlerMayDestroyTheDefinitionDuringAnEmission,
                            Kind4And5HandlersReadTheDefinitionAsItsLifecycleLeavesIt,
                            ADefinitionBeingDestroyedRefusesAHandlerAndLetsNoneReachIt,
                            AHandlerInstalledWhileSetControlHandlerAsksEndsTheQuestions);

}  // namespace velk
