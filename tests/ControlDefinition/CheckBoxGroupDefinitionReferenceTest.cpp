// The check-box group reference: its row of the reference suite, and what is its own: the texts
// per operation, an orphan's GetCheckState leaving `found` alone, and its own test of the handler.
#include "ControlDefinition/CheckBoxGroupDefinitionReference.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/CheckBoxGroupDefinition.h"
#include "ControlDefinition/ControlDefinitionLibrary.h"
#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "Event/CheckBoxGroupEventArgs.h"
#include "VelkDevService/StringUtil.h"
#include "interface/ICheckBoxGroupEvent.h"
#include "interface/ICheckBoxGroupEventArgs.h"
#include "interface/ICheckBoxGroupEventHandler.h"
#include "interface/ICheckBoxGroupHandler.h"
#include "interface/OwnerPtr.h"
#include "support/JournalListener.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::Road;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;
using Messages = std::vector<std::wstring>;

// Any id would do: the test that uses it asserts on box names and states, never on the group's id.
const std::wstring kId = L"group.Options";

std::string Text(const std::wstring& text) {
    return StringUtil::ToString(text);
}

// Words instead of digits keep a bool apart from a check state when results are joined: state 1
// with found true reads "1true".
std::string YesNo(bool value) {
    return value ? "true" : "false";
}

// A control handler that answers `visible` for every box, tells when it is destroyed and logs
// its questions and notifications into a road.
class TrackedHandler : public ICheckBoxGroupHandler {
public:
    // Both pointers may be null, which turns off the matching record. Neither is owned, so the
    // flag and the road must outlive the handler, whose destructor still writes to the flag.
    TrackedHandler(bool visible, bool* pDestroyed, Road* pRoad)
        : m_visible(visible), m_pDestroyed(pDestroyed), m_pRoad(pRoad) {}
    ~TrackedHandler() override {
        if (m_pDestroyed != nullptr) {
            *m_pDestroyed = true;
        }
    }
    // The name is logged but does not affect the answer, so one handler makes all boxes, and the
    // group itself, read as visible or as hidden.
    bool IsVisible(const std::wstring& name) override {
        Log("IsVisible " + Text(name));
        return m_visible;
    }
    bool IsEnabled(const std::wstring& name) override {
        Log("IsEnabled " + Text(name));
        return true;
    }
    // Box c changed to checked is logged as "notify c 1".
    void Notify(CheckBoxGroupEventArgs* pArgs) override {
        const auto state = pArgs->GetCheckBoxState();
        Log("notify " + Text(state.first) + " " + std::to_string(state.second));
    }

    // Hands the handler over as the owning interface pointer that SetControlHandler takes. The
    // caller keeps no pointer to it and learns of its end through `pDestroyed`.
    static OwnerPtr<ICheckBoxGroupHandler> Make(bool visible, bool* pDestroyed = nullptr,
                                                Road* pRoad = nullptr) {
        return OwnerPtr<ICheckBoxGroupHandler>(new TrackedHandler(visible, pDestroyed, pRoad));
    }

private:
    void Log(const std::string& entry) {
        if (m_pRoad != nullptr) {
            m_pRoad->push_back(entry);
        }
    }
    bool m_visible;
    bool* m_pDestroyed;
    Road* m_pRoad;
};

// Logs each group event into a road.
class EventObserver : public ICheckBoxGroupEventHandler {
public:
    // The road is held by reference and must outlive the observer.
    explicit EventObserver(Road& road) : m_road(road) {}
    void On(ICheckBoxGroupEventArgs* pArgs) override {
        const auto state = pArgs->GetCheckBoxState();
        // The entry is the event's type, the box and its new state, for example "event 0 c 1".
        m_road.push_back("event " + std::to_string(pArgs->GetType()) + " " + Text(state.first) +
                         " " + std::to_string(state.second));
    }

private:
    Road& m_road;
};

// The check-box group's traits for the reference suite (the contract is at the top of its
// header).
struct CheckBoxGroupReferenceTraits {
    using Definition = CheckBoxGroupDefinition;
    using Interface = ICheckBoxGroupDefinition;
    using Reference = CheckBoxGroupDefinitionReference;
    using Observer = EventObserver;
    static constexpr const char* kReferenceName = "velk::CheckBoxGroupDefinitionReference";
    static constexpr const char* kReferenceSource = "CheckBoxGroupDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_CheckBoxGroup;
    static constexpr bool kHasChangeEvent = true;

    // The group starts with no boxes and no control handler; callers add what they need.
    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new CheckBoxGroupDefinition(id, L"选项"));
    }

    // GetId has a text of its own.
    static std::wstring DeadMessage(const std::string& operation) {
        // The match is on the exact operation name; any other name gets the shared text.
        return operation == "GetId" ? L"m_pCheckBoxGroupDefinition为空"
                                    : L"m_pControlDefinition为空";
    }

    // Adds the group's own operations to the rows common to all definitions. Each row gives the
    // operation's name, the answer expected once the group is gone, and the call. The lambdas
    // receive just the interface, since there is no group left to compare with.
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        using I = Interface;
        using R = test::Rows<Interface>;
        using Boxes = std::vector<const ICheckBoxDefinition*>;
        return test::Concat(
            test::CommonOrphanedCalls<Interface>(),
            {
                R::Answers("BlockControlHandler", false,
                           [](I& r) { return r.BlockControlHandler(true); }),
                R::Answers("AddCheckBox", false,
                           [](I& r) { return r.AddCheckBox(L"a", L"A", L"", CS_Checked); }),
                R::Answers(
                    "InsertCheckBox", false,
                    [](I& r) { return r.InsertCheckBox(L"a", L"x", L"X", L"", CS_Checked); }),
                R::Answers("DeleteCheckBox", false, [](I& r) { return r.DeleteCheckBox(L"a"); }),
                R::AnswersNothing("DeleteAllCheckBoxes", [](I& r) { r.DeleteAllCheckBoxes(); }),
                R::Answers("GetAllCheckBoxes", Boxes(), [](I& r) { return r.GetAllCheckBoxes(); }),
                R::Checks("GetCheckState",
                          [](I& r) -> AssertionResult {
                              // The live group stores false for a missing box; an orphan stores
                              // nothing.
                              bool found = true;
                              // `found` starts out true because the write to rule out is a false:
                              // had it started false, such a write would go unnoticed.
                              const CheckState state = r.GetCheckState(L"a", &found);
                              if (state != 0 || !found) {
                                  return AssertionFailure()
                                         << "answered " << state << ", found " << found;
                              }
                              return AssertionSuccess();
                          }),
                R::Answers("SetCheckState", false,
                           [](I& r) { return r.SetCheckState(L"a", CS_Checked); }),
                R::Drops("SetControlHandler", false,
                         [](I& r, bool* pDestroyed) {
                             // Starts as the opposite of the expected answer, so a false here has
                             // come from the call.
                             bool answer = true;
                             // The comma operator reads the flag after the call but inside the
                             // same full expression, before temporaries of the argument are
                             // destroyed. True therefore means the call itself got rid of the
                             // handler. Split into two statements, the read would also be true if
                             // the handler had merely been left in the argument and died with it.
                             const bool destroyed = (answer = r.SetControlHandler(
                                                         TrackedHandler::Make(true, pDestroyed)),
                                                     *pDestroyed);
                             return std::make_pair(answer, destroyed);
                         }),
                R::Answers("SetEnabled", false, [](I& r) { return r.SetEnabled(L"a", true); }),
                R::Answers("SetVisible", false, [](I& r) { return r.SetVisible(L"a", true); }),
                R::Answers("GetEvent", static_cast<ICheckBoxGroupEvent*>(nullptr),
                           [](I& r) { return r.GetEvent(); }),
            });
    }

    // Boxes a, b (checked), c, the observer on the group event and no control handler, so the
    // stored flags show.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer& observer) {
        // The observer is attached after the boxes, so nothing their creation may raise reaches
        // it. The group gets just the observer's address, so the caller must keep the observer
        // alive as long as the group may raise events.
        OwnerPtr<Definition> group = MakeTarget(id);
        group->AddCheckBox(L"a", L"A", L"tip a", CS_Unchecked);
        group->AddCheckBox(L"b", L"B", L"tip b", CS_Checked);
        group->AddCheckBox(L"c", L"C", L"tip c", CS_Unchecked);
        group->GetEvent()->Add(&observer);
        return group;
    }

    // Each row makes its call through `via` and renders the result as text, so bools, states and
    // pointers can all be compared the same way. The second parameter is the group behind `via`,
    // needed where the answer is a pointer. The names rely on MakeTwin: a, b and c exist, b is
    // already checked, and d, x and z are free.
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        using I = Interface;
        using D = Definition;
        return test::Concat(
            test::CommonBoundCalls<Interface, Definition>(),
            {
                {"BlockControlHandler",
                 [](I& via, D&) {
                     return YesNo(via.BlockControlHandler(true)) +
                            YesNo(via.BlockControlHandler(false));
                 }},
                {"AddCheckBox",
                 [](I& via, D&) { return YesNo(via.AddCheckBox(L"d", L"D", L"", CS_Checked)); }},
                {"AddCheckBox, a taken name",
                 [](I& via, D&) { return YesNo(via.AddCheckBox(L"b", L"D", L"", CS_Checked)); }},
                {"InsertCheckBox",
                 [](I& via, D&) {
                     return YesNo(via.InsertCheckBox(L"b", L"x", L"X", L"", CS_Checked));
                 }},
                {"InsertCheckBox, a missing reference",
                 [](I& via, D&) {
                     return YesNo(via.InsertCheckBox(L"z", L"x", L"X", L"", CS_Checked));
                 }},
                {"DeleteCheckBox", [](I& via, D&) { return YesNo(via.DeleteCheckBox(L"a")); }},
                {"DeleteCheckBox, a missing name",
                 [](I& via, D&) { return YesNo(via.DeleteCheckBox(L"z")); }},
                {"DeleteAllCheckBoxes",
                 [](I& via, D&) {
                     via.DeleteAllCheckBoxes();
                     return std::string();
                 }},
                {"GetAllCheckBoxes",
                 [](I& via, D& group) {
                     // Box addresses differ from one group to the next, so the row compares them
                     // with this group's own list and returns a fixed word instead of the
                     // addresses.
                     return std::string(via.GetAllCheckBoxes() == group.GetAllCheckBoxes()
                                            ? "its boxes"
                                            : "others");
                 }},
                {"GetCheckState",
                 [](I& via, D&) {
                     // `found` starts as the opposite of what is expected, here and in the
                     // missing-name row, so an untouched variable cannot pass for an answer. Box b
                     // gives "1true".
                     bool found = false;
                     const CheckState state = via.GetCheckState(L"b", &found);
                     return std::to_string(state) + YesNo(found);
                 }},
                {"GetCheckState, a missing name",
                 [](I& via, D&) {
                     bool found = true;
                     const CheckState state = via.GetCheckState(L"z", &found);
                     return std::to_string(state) + YesNo(found);
                 }},
                {"SetCheckState",
                 [](I& via, D&) { return YesNo(via.SetCheckState(L"a", CS_Checked)); }},
                {"SetCheckState, unchanged",
                 [](I& via, D&) { return YesNo(via.SetCheckState(L"b", CS_Checked)); }},
                {"SetCheckState, a missing name",
                 [](I& via, D&) { return YesNo(via.SetCheckState(L"z", CS_Checked)); }},
                {"SetControlHandler",
                 [](I& via, D&) {
                     // The handler answers false, so StateOf starts with "visible false" once the
                     // group has taken it: the handover shows in the state as well as in the
                     // return value.
                     return YesNo(via.SetControlHandler(TrackedHandler::Make(false)));
                 }},
                {"SetEnabled", [](I& via, D&) { return YesNo(via.SetEnabled(L"c", false)); }},
                {"SetEnabled, unchanged",
                 [](I& via, D&) { return YesNo(via.SetEnabled(L"c", true)); }},
                {"SetVisible", [](I& via, D&) { return YesNo(via.SetVisible(L"c", false)); }},
                {"SetVisible, a missing name",
                 [](I& via, D&) { return YesNo(via.SetVisible(L"z", false)); }},
                {"GetEvent",
                 [](I& via, D& group) {
                     return std::string(via.GetEvent() == group.GetEvent() ? "its event"
                                                                           : "another");
                 }},
            });
    }

    // Renders the whole group as one line, asking the group directly and not through a reference.
    // A box b that is checked, visible and enabled adds " | b 1 true true".
    static std::string StateOf(Definition& group) {
        std::string state = "visible " + YesNo(group.IsVisible());
        // Boxes appear in the order the group returns them, so an insertion at the wrong place
        // changes the text even when the set of boxes is right.
        for (const ICheckBoxDefinition* pBox : group.GetAllCheckBoxes()) {
            state += " | " + Text(pBox->GetId()) + " " + std::to_string(pBox->GetCheckState()) +
                     " " + YesNo(pBox->IsVisible()) + " " + YesNo(pBox->IsEnabled());
        }
        return state;
    }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(CheckBoxGroup, DefinitionReferenceSuite,
                               CheckBoxGroupReferenceTraits);

namespace {

using Traits = CheckBoxGroupReferenceTraits;

// A library holding one target under kTarget, and the journal recorded into a road.
class CheckBoxGroupDefinitionReferenceTest : public ::testing::Test {
protected:
    const std::wstring kTarget = L"reference.Target";

    // The raw pointer must be taken before the move, after which the library owns the group. The
    // journal member is already recording when this body runs, hence the clearing at the end.
    CheckBoxGroupDefinitionReferenceTest() {
        OwnerPtr<CheckBoxGroupDefinition> target = Traits::MakeTarget(kTarget);
        m_pTarget = target.get();
        m_library.AddControlDefinition(std::move(target));
        m_road.clear();  // the target's creation
    }

    // A failed assertion returns from this helper alone, not from the calling test. The pointer is
    // reset so that no test reaches the deleted group through it.
    void DeleteTarget() {
        ASSERT_TRUE(m_library.DeleteControlDefinition(kTarget));
        m_pTarget = nullptr;
    }

    // Declared first, so it is destroyed last: the journal writes into it, and the library may
    // still cause entries while it is being torn down.
    Road m_road;
    ControlDefinitionLibrary m_library;
    // Not owned; valid until DeleteTarget() or the end of the library.
    CheckBoxGroupDefinition* m_pTarget = nullptr;
    test::WarningLog m_log;
    test::JournalOnRoad m_journal{m_road};  // last, so it stops before the library goes
};

TEST_F(CheckBoxGroupDefinitionReferenceTest, SetCheckStateReachesEveryListenerOfTheGroup) {
    // Declared before the group, so it outlives it; the group holds its address.
    EventObserver observer(m_road);
    OwnerPtr<CheckBoxGroupDefinition> target = Traits::MakeTwin(kId, observer);
    // Observer, handler and journal share one road, which makes the order between them testable
    // and not just their presence.
    target->SetControlHandler(TrackedHandler::Make(true, nullptr, &m_road));
    CheckBoxGroupDefinitionReference reference(target.get());
    // Drops what building the group and setting its handler left behind, so the expected entries
    // come from the one call below.
    m_road.clear();
    m_log.Clear();

    EXPECT_TRUE(reference.SetCheckState(L"c", CS_Checked));

    // Fixes the order: the journal first, then the group event, then the control handler, each
    // exactly once.
    EXPECT_EQ(m_road, (Road{"journal 6 c", "event 0 c 1", "notify c 1"}));
    EXPECT_EQ(m_log.Count(), 0u);
    // Asked of the group, not the reference, which shows that the change reached the stored state.
    // `found` is not needed, so null is passed.
    EXPECT_EQ(target->GetCheckState(L"c", nullptr), CS_Checked);
}

// The reference refuses an empty handler itself, bound or orphaned; the group is not called.
TEST_F(CheckBoxGroupDefinitionReferenceTest, AnEmptyHandlerIsRefusedByTheReferenceItself) {
    CheckBoxGroupDefinitionReference reference(m_pTarget);
    // Bound has to come first: the second pass deletes the group under the same reference, and
    // that cannot be undone.
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "bound" : "orphaned");
        if (!bound) {
            DeleteTarget();
        }
        // Cleared after the deletion, so its journal entry does not count against the empty road
        // expected below.
        m_log.Clear();
        m_road.clear();
        EXPECT_FALSE(reference.SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>()));
        // The orphaned pass expects this same text and not the one from DeadMessage, so the check
        // for an empty handler must come before the check for a missing group.
        EXPECT_EQ(m_log.Messages(), Messages{L"pControlHandler为空"});
        EXPECT_EQ(
            m_log.Functions(),
            std::vector<std::string>{"velk::CheckBoxGroupDefinitionReference::SetControlHandler"});
        EXPECT_TRUE(m_road.empty());
    }
}

TEST_F(CheckBoxGroupDefinitionReferenceTest, AHandlerGoesToTheGroup) {
    m_pTarget->AddCheckBox(L"a", L"A", L"", CS_Unchecked);
    CheckBoxGroupDefinitionReference reference(m_pTarget);
    // The handler writes to this local as it dies, while the group holding the handler belongs to
    // the fixture and would outlast the test body. DeleteTarget() must therefore run before the
    // body ends.
    bool destroyed = false;
    m_road.clear();
    EXPECT_TRUE(reference.SetControlHandler(TrackedHandler::Make(false, &destroyed)));
    // Still alive after the call: ownership has passed to the group, unlike in the orphaned row,
    // where the handler is dropped.
    EXPECT_FALSE(destroyed);
    // The entry ends in a space because the name after it is empty: the change concerns the group
    // and not one box, as "journal 6 c" would.
    EXPECT_EQ(m_road, Road{"journal 6 "});
    EXPECT_FALSE(reference.IsVisible());  // answered through the group's new handler
    DeleteTarget();                       // the group owned it
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace velk
