// The radio-button group reference: its row of the reference suite, and what it passes through
// to its group.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/RadioButtonGroupDefinition.h"
#include "ControlDefinition/RadioButtonGroupDefinitionReference.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "Event/RadioButtonGroupEventArgs.h"
#include "Event/RadioButtonGroupStateChangeFlag.h"
#include "VelkDevService/StringUtil.h"
#include "interface/IRadioButtonGroupEvent.h"
#include "interface/IRadioButtonGroupEventArgs.h"
#include "interface/IRadioButtonGroupEventHandler.h"
#include "interface/IRadioButtonGroupHandler.h"
#include "interface/OwnerPtr.h"
#include "support/JournalListener.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A control handler that hides the buttons it is given, logs its notifications into a road (when
// it has one) and tells when it is destroyed.
class RoadGroupHandler : public IRadioButtonGroupHandler {
public:
    // Both pointers are borrowed, and either may be null to switch off the logging or the
    // destruction flag. Whatever they point at must still exist when the handler last writes to
    // it, which for the flag is in the destructor.
    RoadGroupHandler(test::Road* pRoad, bool* pDestroyed, std::wstring hidden = L"")
        : m_pRoad(pRoad), m_pDestroyed(pDestroyed), m_hidden(std::move(hidden)) {}
    ~RoadGroupHandler() override {
        if (m_pDestroyed != nullptr) {
            *m_pDestroyed = true;
        }
    }

    // Exactly one id can be hidden, and the comparison is exact, letter case included. With hidden
    // set to "c", a and b answer true and c answers false.
    bool IsVisible(const std::wstring& id) override { return id != m_hidden; }
    bool IsEnabled(const std::wstring&) override { return true; }
    void Notify(RadioButtonGroupEventArgs* pArgs) override {
        if (m_pRoad != nullptr) {
            // The tests compare this text literally: button b changed by the user gives "notify b
            // by user", and without the user mark just "notify b".
            m_pRoad->push_back("notify " + StringUtil::ToString(pArgs->GetRadioButtonId()) +
                               (pArgs->IsChangeByUser() ? " by user" : ""));
        }
    }

    // The caller gets only the owner, which it hands on to SetControlHandler. Nothing keeps the
    // raw pointer, so pDestroyed is how a test learns that the handler is gone.
    static OwnerPtr<IRadioButtonGroupHandler> Make(test::Road* pRoad, bool* pDestroyed = nullptr,
                                                   std::wstring hidden = L"") {
        return OwnerPtr<IRadioButtonGroupHandler>(
            new RoadGroupHandler(pRoad, pDestroyed, std::move(hidden)));
    }

private:
    test::Road* m_pRoad;
    bool* m_pDestroyed;
    std::wstring m_hidden;
};

// Logs each group event it receives into a road.
class RoadGroupEventHandler : public IRadioButtonGroupEventHandler {
public:
    explicit RoadGroupEventHandler(test::Road& road) : m_road(road) {}
    void On(IRadioButtonGroupEventArgs* pArgs) override {
        // The number is the event type, so a user's change to b reads "event 0 b by user". The
        // leading word keeps these lines apart from the control handler's when both write on one
        // road.
        m_road.push_back("event " + std::to_string(pArgs->GetType()) + " " +
                         StringUtil::ToString(pArgs->GetRadioButtonId()) +
                         (pArgs->IsChangeByUser() ? " by user" : ""));
    }
    // Lets MakeTwin give the control handler the same road, so that the order between events and
    // notifications is recorded too.
    test::Road& Road() { return m_road; }

private:
    test::Road& m_road;
};

// Results are joined without separators, so a visible and enabled button reads "truetrue" in
// StateOf.
std::string Yes(bool value) {
    return value ? "true" : "false";
}

// The radio-button group's traits for the reference suite (the contract is at the top of its
// header).
struct RadioButtonGroupReferenceTraits {
    using Definition = RadioButtonGroupDefinition;
    using Interface = IRadioButtonGroupDefinition;
    using Reference = RadioButtonGroupDefinitionReference;
    using Observer = RoadGroupEventHandler;
    // This name and the source file name below are plain text. Renaming the class or the file does
    // not change them, and the compiler will not notice.
    static constexpr const char* kReferenceName = "velk::RadioButtonGroupDefinitionReference";
    static constexpr const char* kReferenceSource = "RadioButtonGroupDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_RadioButtonGroup;
    static constexpr bool kHasChangeEvent = true;

    // The group starts without buttons, unlike the one from MakeTwin, so it is not visible and has
    // no current button.
    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new RadioButtonGroupDefinition(id, L"单位制"));
    }

    // The operation is ignored because the same text is expected whichever call is made.
    static std::wstring DeadMessage(const std::string& /*operation*/) {
        return L"m_pControlDefinition为空";
    }

    // Each row pairs a call with the neutral answer expected when no group stands behind the
    // reference: false, an empty list, an empty text or a null pointer. The null event is cast so
    // that the row gets the interface's pointer type instead of nullptr_t.
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        using R = test::Rows<Interface>;
        return test::Concat(
            test::CommonOrphanedCalls<Interface>(),
            {
                R::Answers("BlockControlHandler", false,
                           [](Interface& r) { return r.BlockControlHandler(true); }),
                R::Answers("AddRadioButton", false,
                           [](Interface& r) { return r.AddRadioButton(L"a", L"A", L"a tip"); }),
                R::Answers("InsertRadioButton", false,
                           [](Interface& r) { return r.InsertRadioButton(L"a", L"x", L"X", L""); }),
                R::Answers("DeleteRadioButton", false,
                           [](Interface& r) { return r.DeleteRadioButton(L"a"); }),
                R::AnswersNothing("DeleteAllRadioButtons",
                                  [](Interface& r) { r.DeleteAllRadioButtons(); }),
                R::Answers("GetAllRadioButtons", std::vector<const IRadioButtonDefinition*>(),
                           [](Interface& r) { return r.GetAllRadioButtons(); }),
                R::Answers("GetCurrentRadioButton", std::wstring(),
                           [](Interface& r) { return r.GetCurrentRadioButton(); }),
                R::Answers("SetCurrentRadioButton", false,
                           [](Interface& r) { return r.SetCurrentRadioButton(L"a"); }),
                R::Drops("SetControlHandler", false,
                         [](Interface& r, bool* pDestroyed) {
                             // Starts as the opposite of the expected false, so the row can pass
                             // only if the call really assigns its answer.
                             bool answer = true;
                             // The comma operator runs the call first and then reads the flag
                             // within the same full expression. A handler merely left in its
                             // argument could live until the end of that expression, so reading
                             // the flag in a later statement could not tell whether the call
                             // itself had destroyed it.
                             const bool destroyed =
                                 (answer = r.SetControlHandler(
                                      RoadGroupHandler::Make(nullptr, pDestroyed)),
                                  *pDestroyed);
                             return std::make_pair(answer, destroyed);
                         }),
                R::Answers("SetEnabled", false,
                           [](Interface& r) { return r.SetEnabled(L"a", true); }),
                R::Answers("SetVisible", false,
                           [](Interface& r) { return r.SetVisible(L"a", true); }),
                R::Answers("GetEvent", static_cast<IRadioButtonGroupEvent*>(nullptr),
                           [](Interface& r) { return r.GetEvent(); }),
            });
    }

    // Buttons a, b, c, b current, the observer on the group event and a control handler that
    // hides c and writes its notifications on the observer's road.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer& observer) {
        OwnerPtr<RadioButtonGroupDefinition> group(new RadioButtonGroupDefinition(id, L"单位制"));
        group->AddRadioButton(L"a", L"A", L"a tip");
        group->AddRadioButton(L"b", L"B", L"b tip");
        group->AddRadioButton(L"c", L"C", L"c tip");
        // The first button added became current, so a was current until here. Moving to b lets the
        // rows below delete a current button that is not the first, and makes selecting a a real
        // change.
        group->SetCurrentRadioButton(L"b");
        // Set after the buttons are added, because a handler reaches only the buttons held at that
        // moment; a later one answers from its own flags. From here c is hidden by the handler's
        // answer, so SetVisible(c, true) counts as a change although c stays hidden.
        group->SetControlHandler(RoadGroupHandler::Make(&observer.Road(), nullptr, L"c"));
        // Added after b was made current, so the set-up puts no event on the observer's road.
        group->GetEvent()->Add(&observer);
        return group;
    }

    // Each call turns its result into text. Effects on the group are not part of that text;
    // StateOf reads them separately.
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        using G = RadioButtonGroupDefinition;
        using I = IRadioButtonGroupDefinition;
        return test::Concat(
            test::CommonBoundCalls<I, G>(),
            {
                {"BlockControlHandler, then SetCurrentRadioButton",
                 [](I& via, G&) {
                     return Yes(via.BlockControlHandler(true)) +
                            Yes(via.SetCurrentRadioButton(L"c")) +
                            Yes(via.BlockControlHandler(false));
                 }},
                {"AddRadioButton, then its flags",
                 [](I& via, G&) {
                     return Yes(via.AddRadioButton(L"d", L"D", L"d tip")) +
                            Yes(via.SetEnabled(L"d", false)) + Yes(via.SetVisible(L"d", false));
                 }},
                {"AddRadioButton, taken",
                 [](I& via, G&) { return Yes(via.AddRadioButton(L"b", L"", L"")); }},
                {"InsertRadioButton",
                 [](I& via, G&) { return Yes(via.InsertRadioButton(L"a", L"x", L"X", L"")); }},
                {"InsertRadioButton, missing reference",
                 [](I& via, G&) { return Yes(via.InsertRadioButton(L"zz", L"x", L"X", L"")); }},
                {"DeleteRadioButton, the current one",
                 [](I& via, G&) { return Yes(via.DeleteRadioButton(L"b")); }},
                {"DeleteRadioButton, missing",
                 [](I& via, G&) { return Yes(via.DeleteRadioButton(L"zz")); }},
                {"DeleteAllRadioButtons, then GetCurrentRadioButton",
                 [](I& via, G&) {
                     // The group must be emptied before the current button is read. The answer is
                     // then an empty text, and the group logs a warning for it.
                     via.DeleteAllRadioButtons();
                     return StringUtil::ToString(via.GetCurrentRadioButton());
                 }},
                {"GetAllRadioButtons",
                 [](I& via, G& group) {
                     // Compares addresses, so copies of the buttons would not pass. The answer is
                     // a fixed word because addresses differ from one group to another.
                     return std::string(via.GetAllRadioButtons() == group.GetAllRadioButtons()
                                            ? "its buttons"
                                            : "others");
                 }},
                {"GetCurrentRadioButton",
                 [](I& via, G&) { return StringUtil::ToString(via.GetCurrentRadioButton()); }},
                {"SetCurrentRadioButton, by the user",
                 [](I& via, G&) {
                     // The flag must be a named local: it marks changes only while it lives, and
                     // the return expression is evaluated before it is destroyed. A temporary
                     // would be gone before the call.
                     RadioButtonGroupStateChangeFlag byUser(true);
                     return Yes(via.SetCurrentRadioButton(L"a"));
                 }},
                {"SetCurrentRadioButton, the current one",
                 [](I& via, G&) { return Yes(via.SetCurrentRadioButton(L"b")); }},
                {"SetCurrentRadioButton, missing",
                 [](I& via, G&) { return Yes(via.SetCurrentRadioButton(L"zz")); }},
                {"SetControlHandler",
                 [](I& via, G&) {
                     return Yes(via.SetControlHandler(RoadGroupHandler::Make(nullptr)));
                 }},
                {"SetControlHandler, empty",
                 [](I& via, G&) {
                     return Yes(via.SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>()));
                 }},
                {"SetEnabled", [](I& via, G&) { return Yes(via.SetEnabled(L"a", false)); }},
                {"SetEnabled, missing",
                 [](I& via, G&) { return Yes(via.SetEnabled(L"zz", false)); }},
                {"SetVisible", [](I& via, G&) { return Yes(via.SetVisible(L"c", true)); }},
                {"SetVisible, unchanged",
                 [](I& via, G&) { return Yes(via.SetVisible(L"a", true)); }},
                {"GetEvent",
                 [](I& via, G& group) {
                     // Identity matters here: a handler added through the reference has to land on
                     // the group's own event.
                     return std::string(via.GetEvent() == group.GetEvent() ? "its event"
                                                                           : "another");
                 }},
            });
    }

    // What a bound operation may have changed, read straight from the group.
    static std::string StateOf(RadioButtonGroupDefinition& group) {
        // For the untouched twin the result is "current b atruetrue btruetrue cfalsetrue visible
        // true". On a group without buttons, reading the current one logs a warning, so this call
        // can itself add to the warning log.
        std::string state = "current " + StringUtil::ToString(group.GetCurrentRadioButton());
        for (const IRadioButtonDefinition* pButton : group.GetAllRadioButtons()) {
            // Visibility comes before the enabled state. Both are the button's answers, which come
            // from the control handler once the button has one, so a stored flag that the handler
            // overrides does not show here.
            state += " " + StringUtil::ToString(pButton->GetId()) + Yes(pButton->IsVisible()) +
                     Yes(pButton->IsEnabled());
        }
        // The group is visible as soon as one button is, so hiding c alone leaves this true.
        return state + " visible " + Yes(group.IsVisible());
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(RadioButtonGroup, DefinitionReferenceSuite,
                               RadioButtonGroupReferenceTraits);

// --- What only the radio-button group reference shows, bound.

class RadioButtonGroupDefinitionReferenceTest : public ::testing::Test {
protected:
    const std::wstring kId = L"radio.Units";

    // Buttons a, b, a current, a control handler and an event handler, all on m_road.
    OwnerPtr<RadioButtonGroupDefinition> MakeGroup() {
        // No call selects a button here: a becomes current because it is added first to an empty
        // group.
        OwnerPtr<RadioButtonGroupDefinition> group(new RadioButtonGroupDefinition(kId, L"单位制"));
        group->AddRadioButton(L"a", L"A", L"");
        group->AddRadioButton(L"b", L"B", L"");
        group->SetControlHandler(RoadGroupHandler::Make(&m_road));
        group->GetEvent()->Add(&m_eventHandler);
        // The set-up itself changes the group, so road and log are emptied last. The tests can
        // then compare their whole contents with what their own calls caused.
        m_road.clear();
        m_log.Clear();
        return group;
    }

    // Declared before the event handler and the journal listener because both are built on it, and
    // so it is also destroyed after them.
    test::Road m_road;
    RoadGroupEventHandler m_eventHandler{m_road};
    test::WarningLog m_log;
    test::JournalOnRoad m_journal{m_road};
};

TEST_F(RadioButtonGroupDefinitionReferenceTest, SetCurrentRadioButtonActsExactlyAsADirectCall) {
    OwnerPtr<RadioButtonGroupDefinition> target = MakeGroup();
    RadioButtonGroupDefinitionReference reference(target.get());
    {
        // The inner scope ends the user mark right after the call, so the checks below run without
        // it.
        RadioButtonGroupStateChangeFlag byUser(true);
        EXPECT_TRUE(reference.SetCurrentRadioButton(L"b"));
    }
    // The journal comes first, then the group event, then the control handler. The 6 is the kind
    // of change and the 0 the event type; the journal line carries no user mark.
    EXPECT_THAT(m_road, ElementsAre("journal 6 b", "event 0 b by user", "notify b by user"));
    EXPECT_EQ(target->GetCurrentRadioButton(), L"b");
    EXPECT_EQ(m_log.Count(), 0u);
}

TEST_F(RadioButtonGroupDefinitionReferenceTest, BlockingThroughTheReferenceBlocksTheGroup) {
    OwnerPtr<RadioButtonGroupDefinition> target = MakeGroup();
    RadioButtonGroupDefinitionReference reference(target.get());
    // The answer is the previous flag. The second call must answer true, which shows that the
    // first one reached the group, since a reference without a group would answer false both
    // times.
    EXPECT_FALSE(reference.BlockControlHandler(true));
    EXPECT_TRUE(reference.BlockControlHandler(true));
    ASSERT_TRUE(reference.SetCurrentRadioButton(L"b"));
    // Blocking silences only the control handler: the journal and the group event still report b,
    // and the "notify b" line is absent.
    EXPECT_THAT(m_road, ElementsAre("journal 6 b", "event 0 b"));
}

TEST_F(RadioButtonGroupDefinitionReferenceTest, AnEmptyHandlerGetsOnlyTheGroupsWarning) {
    OwnerPtr<RadioButtonGroupDefinition> target = MakeGroup();
    RadioButtonGroupDefinitionReference reference(target.get());
    EXPECT_FALSE(reference.SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>()));
    // The answer false would also come from a reference without a group. Exactly one message,
    // logged by the group's own function, shows that the empty handler was passed on and that the
    // reference added no warning.
    EXPECT_THAT(m_log.Messages(), ElementsAre(L"pControlHandler为空"));
    EXPECT_THAT(m_log.Functions(),
                ElementsAre("velk::RadioButtonGroupDefinition::SetControlHandler"));
    EXPECT_THAT(m_road, IsEmpty());
}

TEST_F(RadioButtonGroupDefinitionReferenceTest, AHandlerGoesToTheGroup) {
    OwnerPtr<RadioButtonGroupDefinition> target(new RadioButtonGroupDefinition(kId, L"单位制"));
    // This has to be the only button, so that hiding it hides the group, and it must be there
    // before the handler is set, or it would answer from its own flag.
    target->AddRadioButton(L"a", L"A", L"");
    RadioButtonGroupDefinitionReference reference(target.get());
    bool destroyed = false;
    EXPECT_TRUE(reference.SetControlHandler(RoadGroupHandler::Make(nullptr, &destroyed, L"a")));
    // Still alive after the call, so ownership moved on to the group instead of ending in the
    // reference.
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(reference.IsVisible());  // a answers through the handler
    // The flag is declared after the group and would go first at the end of the test. Releasing
    // the group here lets the handler's destructor write while the flag still exists.
    target = nullptr;                     // the group owned it
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace velk
