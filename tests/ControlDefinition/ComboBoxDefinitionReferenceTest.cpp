// The combo box reference: its row of the reference suite, and what it passes through to its
// combo box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/ComboBoxDefinition.h"
#include "ControlDefinition/ComboBoxDefinitionReference.h"
#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "Event/ComboBoxEventArgs.h"
#include "VelkDevService/StringUtil.h"
#include "interface/Any.h"
#include "interface/AnyCast.h"
#include "interface/IComboBoxEvent.h"
#include "interface/IComboBoxEventArgs.h"
#include "interface/IComboBoxEventHandler.h"
#include "interface/IComboBoxHandler.h"
#include "interface/OwnerPtr.h"
#include "support/JournalListener.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A control handler that tells when it is destroyed and logs its notifications.
class TrackedComboBoxHandler : public IComboBoxHandler {
public:
    // Both pointers are borrowed and either may be null, which switches off that kind of tracking.
    // Whatever they point to must outlive the handler.
    TrackedComboBoxHandler(bool* pDestroyed, std::vector<std::string>* pLog)
        : m_pDestroyed(pDestroyed), m_pLog(pLog) {}
    // The flag is written from the destructor, so a test can see the exact moment ownership ends.
    // The handler never sets it back to false.
    ~TrackedComboBoxHandler() override {
        if (m_pDestroyed != nullptr) {
            *m_pDestroyed = true;
        }
    }

    bool IsVisible() override { return true; }
    bool IsEnabled() override { return true; }
    // Selecting item C at index 2 gives the line "notify C 2". The prefix tells it apart from
    // event and journal lines when all three share one vector.
    void Notify(ComboBoxEventArgs* pArgs) override {
        if (m_pLog != nullptr) {
            m_pLog->push_back("notify " + StringUtil::ToString(pArgs->GetCurrentText()) + " " +
                              std::to_string(pArgs->GetCurrentIndex()));
        }
    }

    // The new handler is owned by the returned pointer from the start. Leaving out pLog gives a
    // handler that keeps silent, and a null pDestroyed gives one whose end is not reported.
    static OwnerPtr<IComboBoxHandler> Make(bool* pDestroyed,
                                           std::vector<std::string>* pLog = nullptr) {
        return OwnerPtr<IComboBoxHandler>(new TrackedComboBoxHandler(pDestroyed, pLog));
    }

private:
    bool* m_pDestroyed;
    std::vector<std::string>* m_pLog;
};

// Logs each combo box event it receives into a road.
class RecordingComboBoxEventHandler : public IComboBoxEventHandler {
public:
    // Only a reference to the road is kept, so the vector must be constructed before this handler
    // and destroyed after it.
    explicit RecordingComboBoxEventHandler(test::Road& road) : m_road(road) {}
    void On(IComboBoxEventArgs* pArgs) override {
        // The value is held in a named local because the pointer taken from it on the next line is
        // still read while the text is being built.
        const Any data = pArgs->GetCurrentData();
        const int* pData = AnyCast<int>(data);
        // The line holds text, index and data, as in "event C 2 3". A "-" stands in for the data
        // when the value holds no int, so an item without data is still logged rather than
        // dereferencing null.
        m_road.push_back("event " + StringUtil::ToString(pArgs->GetCurrentText()) + " " +
                         std::to_string(pArgs->GetCurrentIndex()) + " " +
                         (pData != nullptr ? std::to_string(*pData) : "-"));
    }

private:
    test::Road& m_road;
};

// The combo box's traits for the reference suite (the contract is at the top of its header).
struct ComboBoxReferenceTraits {
    using Definition = ComboBoxDefinition;
    using Interface = IComboBoxDefinition;
    using Reference = ComboBoxDefinitionReference;
    using Observer = RecordingComboBoxEventHandler;
    static constexpr const char* kReferenceName = "velk::ComboBoxDefinitionReference";
    static constexpr const char* kReferenceSource = "ComboBoxDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_ComboBox;
    static constexpr bool kHasChangeEvent = true;

    // The target starts bare: no items, no control handler and no observer. MakeTwin is the one
    // that fills a combo box.
    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new ComboBoxDefinition(id, L"单位"));
    }

    // The operation name is ignored because the combo box reference gives the same text whichever
    // call finds its pointer empty.
    static std::wstring DeadMessage(const std::string& /*operation*/) {
        return L"m_pComboBoxDefinition为空";
    }

    // Each row pairs an operation with the answer expected once the combo box is gone: false, -1,
    // an empty value or a null pointer, by return type. Overloads get a row each under the same
    // name, so AddItem and InsertItem appear twice, with and without data. A new method on the
    // interface needs its own row here.
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        using R = test::Rows<Interface>;
        return test::Concat(
            test::CommonOrphanedCalls<Interface>(),
            {
                R::Answers("BlockControlHandler", false,
                           [](Interface& r) { return r.BlockControlHandler(true); }),
                R::Answers("AddItem", false, [](Interface& r) { return r.AddItem(L"A"); }),
                R::Answers("AddItem", false, [](Interface& r) { return r.AddItem(L"A", Any(7)); }),
                R::Answers("GetAllItems", std::vector<std::wstring>(),
                           [](Interface& r) { return r.GetAllItems(); }),
                R::Answers("DeleteItem", false, [](Interface& r) { return r.DeleteItem(0); }),
                R::Answers("DeleteAllItems", false,
                           [](Interface& r) { return r.DeleteAllItems(); }),
                R::Answers("InsertItem", false, [](Interface& r) { return r.InsertItem(0, L"X"); }),
                R::Answers("InsertItem", false,
                           [](Interface& r) { return r.InsertItem(0, L"X", Any(7)); }),
                R::Answers("SetCurrentIndex", false,
                           [](Interface& r) { return r.SetCurrentIndex(0); }),
                R::Answers("GetCurrentIndex", -1, [](Interface& r) { return r.GetCurrentIndex(); }),
                R::Answers("GetCurrentText", std::wstring(),
                           [](Interface& r) { return r.GetCurrentText(); }),
                R::Answers("GetCurrentData", Any(),
                           [](Interface& r) { return r.GetCurrentData(); }),
                R::Drops("SetControlHandler", false,
                         [](Interface& r, bool* pDestroyed) {
                             bool answer = true;
                             // The comma operator reads the flag after the call has returned but
                             // before the semicolon, where the temporaries of the full expression
                             // die. A true flag therefore means the call itself got rid of the
                             // handler. Split into two statements, the end of a leftover temporary
                             // would count as well and hide a handler that was merely left alone.
                             const bool destroyed = (answer = r.SetControlHandler(
                                                         TrackedComboBoxHandler::Make(pDestroyed)),
                                                     *pDestroyed);
                             return std::make_pair(answer, destroyed);
                         }),
                R::Answers("SetEnabled", false, [](Interface& r) { return r.SetEnabled(true); }),
                R::Answers("SetVisible", false, [](Interface& r) { return r.SetVisible(true); }),
                R::Answers("GetEvent", static_cast<IComboBoxEvent*>(nullptr),
                           [](Interface& r) { return r.GetEvent(); }),
            });
    }

    // Items A, B, C (data 1, 2, 3), B current, the observer on the combo box event and no
    // control handler, so the stored flags show.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer& observer) {
        // The items are added and B selected before the observer is attached, so none of this
        // setup reaches the observer and its road holds only what the tested call causes.
        OwnerPtr<ComboBoxDefinition> combo(new ComboBoxDefinition(id, L"单位"));
        combo->AddItem(L"A", Any(1));
        combo->AddItem(L"B", Any(2));
        combo->AddItem(L"C", Any(3));
        // With B in the middle there are items on both sides: the rows can delete at 0 in front of
        // the current item, insert at 2 behind it, or select 2 as a real change.
        combo->SetCurrentIndex(1);
        // The event gets a plain address, so the caller keeps ownership of the observer and must
        // keep it alive as long as this combo box can raise events.
        combo->GetEvent()->Add(&observer);
        return combo;
    }

    // Each row runs its call through the interface and turns the answer into text, so calls with
    // different return types can share one table. The second parameter is the combo box itself,
    // for rows that must compare against it.
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        using C = ComboBoxDefinition;
        using I = IComboBoxDefinition;
        // The rows are returned and run after this function has ended, so the lambdas below copy
        // this helper with [=]. Capturing it by reference would leave them with a dangling one.
        const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
        return test::Concat(
            test::CommonBoundCallsButType<I, C>(),
            {
                {"BlockControlHandler",
                 [=](I& via, C&) {
                     return yes(via.BlockControlHandler(true)) +
                            yes(via.BlockControlHandler(false));
                 }},
                {"AddItem(text)", [=](I& via, C&) { return yes(via.AddItem(L"D")); }},
                {"AddItem(text, data), then selected",
                 [=](I& via, C&) {
                     return yes(via.AddItem(L"D", Any(4))) + yes(via.SetCurrentIndex(3));
                 }},
                {"GetAllItems",
                 [](I& via, C&) { return StringUtil::ToString(via.GetAllItems().back()); }},
                {"DeleteItem", [=](I& via, C&) { return yes(via.DeleteItem(0)); }},
                {"DeleteItem out of range", [=](I& via, C&) { return yes(via.DeleteItem(3)); }},
                {"DeleteAllItems", [=](I& via, C&) { return yes(via.DeleteAllItems()); }},
                {"InsertItem(index, text)",
                 [=](I& via, C&) { return yes(via.InsertItem(2, L"X")); }},
                {"InsertItem(index, text, data), then selected",
                 [=](I& via, C&) {
                     return yes(via.InsertItem(2, L"X", Any(9))) + yes(via.SetCurrentIndex(2));
                 }},
                {"SetCurrentIndex", [=](I& via, C&) { return yes(via.SetCurrentIndex(2)); }},
                {"SetCurrentIndex(-1)", [=](I& via, C&) { return yes(via.SetCurrentIndex(-1)); }},
                {"GetCurrentIndex",
                 [](I& via, C&) { return std::to_string(via.GetCurrentIndex()); }},
                {"GetCurrentText",
                 [](I& via, C&) { return StringUtil::ToString(via.GetCurrentText()); }},
                {"GetCurrentData",
                 [](I& via, C&) {
                     // The unchecked dereference below relies on MakeTwin: B is current and
                     // carries the int 2, so the row gives "2". Changing the twin's data to
                     // another type would make the pointer null.
                     const Any data = via.GetCurrentData();
                     return std::to_string(*AnyCast<int>(data));
                 }},
                {"SetControlHandler",
                 [=](I& via, C&) {
                     return yes(via.SetVisible(false)) +
                            yes(via.SetControlHandler(TrackedComboBoxHandler::Make(nullptr)));
                 }},
                {"SetEnabled", [=](I& via, C&) { return yes(via.SetEnabled(false)); }},
                {"SetVisible", [=](I& via, C&) { return yes(via.SetVisible(false)); }},
                {"GetEvent",
                 [](I& via, C& combo) {
                     // Pointer identity is what counts: the reference must hand out the combo
                     // box's own event, or handlers added through it would sit on a different
                     // object. The result is a word, not the address, because addresses differ
                     // from one combo box to the next.
                     return std::string(via.GetEvent() == combo.GetEvent() ? "its event"
                                                                           : "another");
                 }},
            });
    }

    // What a bound operation may have changed, read straight from the combo box.
    static std::string StateOf(ComboBoxDefinition& combo) {
        // For an untouched twin the text begins "items A,B,C, index 1 text B data 2", followed by
        // the two flags as 1 or 0. Every item is followed by a comma, so even an item with empty
        // text leaves a trace.
        std::string items;
        for (const std::wstring& item : combo.GetAllItems()) {
            items += StringUtil::ToString(item) + ",";
        }
        const Any data = combo.GetCurrentData();
        // The current data may hold no int, for example after an item was added without data and
        // selected, so the pointer is checked before use and "-" is written instead.
        const int* pData = AnyCast<int>(data);
        return "items " + items + " index " + std::to_string(combo.GetCurrentIndex()) + " text " +
               StringUtil::ToString(combo.GetCurrentText()) + " data " +
               (pData != nullptr ? std::to_string(*pData) : "-") + " visible " +
               std::to_string(combo.IsVisible()) + " enabled " + std::to_string(combo.IsEnabled());
    }
};

// This runs every typed test of the shared suite once with the traits above. The suite finds its
// types, constants and functions by name, so renaming a trait breaks the build here.
INSTANTIATE_TYPED_TEST_SUITE_P(ComboBox, DefinitionReferenceSuite, ComboBoxReferenceTraits);

// --- What only the combo box reference shows, bound: it passes calls through and adds nothing
// of its own.

class ComboBoxDefinitionReferenceTest : public ::testing::Test {
protected:
    const std::wstring kId = L"combo.Units";

    // A combo box with the items A, B, C (data 1, 2, 3), a control handler and an event handler,
    // all logging to m_road.
    OwnerPtr<ComboBoxDefinition> MakeCombo() {
        OwnerPtr<ComboBoxDefinition> combo(new ComboBoxDefinition(kId, L"单位"));
        combo->AddItem(L"A", Any(1));
        combo->AddItem(L"B", Any(2));
        combo->AddItem(L"C", Any(3));
        // The handler shares m_road with the event handler, so the order of entries in that one
        // vector shows which of them was called first.
        combo->SetControlHandler(TrackedComboBoxHandler::Make(nullptr, &m_road));
        combo->GetEvent()->Add(&m_eventHandler);
        // Setup may have logged entries of its own, so both logs are emptied last. A second call
        // also wipes what an earlier combo box logged, so a test that still needs those entries
        // must copy them first.
        m_road.clear();
        m_log.Clear();
        return combo;
    }

    // This is declared ahead of the event handler and the journal listener because both hold a
    // reference to it. Members are destroyed in reverse order, so it also outlives them.
    std::vector<std::string> m_road;
    RecordingComboBoxEventHandler m_eventHandler{m_road};
    test::WarningLog m_log;
    test::JournalOnRoad m_journal{m_road};
};

TEST_F(ComboBoxDefinitionReferenceTest, SetCurrentIndexActsExactlyAsADirectCall) {
    OwnerPtr<ComboBoxDefinition> direct = MakeCombo();
    ASSERT_TRUE(direct->SetCurrentIndex(2));
    // A copy is needed because the next MakeCombo call clears m_road.
    const std::vector<std::string> directRoad = m_road;
    // The literal lines are checked first, since comparing two empty roads later would pass
    // without proving anything. They also fix the order: journal, then event, then control
    // handler.
    ASSERT_THAT(directRoad, ElementsAre("journal 6 combo.Units", "event C 2 3", "notify C 2"));

    // The first combo box stays alive and logs to the same road, so a call that reached it as well
    // would show up as extra lines.
    OwnerPtr<ComboBoxDefinition> target = MakeCombo();
    ComboBoxDefinitionReference reference(target.get());
    EXPECT_TRUE(reference.SetCurrentIndex(2));
    EXPECT_EQ(m_road, directRoad);
    EXPECT_EQ(target->GetCurrentIndex(), 2);
    EXPECT_EQ(m_log.Count(), 0u);
}

TEST_F(ComboBoxDefinitionReferenceTest, BlockingThroughTheReferenceBlocksTheCombo) {
    OwnerPtr<ComboBoxDefinition> target = MakeCombo();
    ComboBoxDefinitionReference reference(target.get());
    // The answer is the blocking state from before the call: false the first time, true the
    // second. Making the same call twice shows that the first one took effect.
    EXPECT_FALSE(reference.BlockControlHandler(true));
    EXPECT_TRUE(reference.BlockControlHandler(true));
    ASSERT_TRUE(reference.SetCurrentIndex(1));
    // The "notify" line is missing while the journal and event lines remain, so blocking silences
    // only the control handler.
    EXPECT_THAT(m_road, ElementsAre("journal 6 combo.Units", "event B 1 2"));
}

TEST_F(ComboBoxDefinitionReferenceTest, AnIndexOutOfRangeGetsOnlyTheCombosWarning) {
    OwnerPtr<ComboBoxDefinition> target = MakeCombo();
    ComboBoxDefinitionReference reference(target.get());
    EXPECT_FALSE(reference.SetCurrentIndex(5));
    EXPECT_THAT(m_log.Messages(), ElementsAre(L"索引有误"));
    // The recorded function is the combo box's, and there is exactly one entry. The reference
    // therefore passed the bad index on without checking it or warning a second time.
    EXPECT_THAT(m_log.Functions(), ElementsAre("velk::ComboBoxDefinition::SetCurrentIndex"));
    // MakeCombo selects nothing itself. Index 0 comes from adding the first item, and the refused
    // call leaves it unchanged.
    EXPECT_EQ(target->GetCurrentIndex(), 0);
    EXPECT_THAT(m_road, IsEmpty());
}

TEST_F(ComboBoxDefinitionReferenceTest, AnEmptyHandlerGetsOnlyTheCombosWarning) {
    OwnerPtr<ComboBoxDefinition> target = MakeCombo();
    ComboBoxDefinitionReference reference(target.get());
    // An empty owner is passed through as it is; the refusal and its single warning come from the
    // combo box.
    EXPECT_FALSE(reference.SetControlHandler(OwnerPtr<IComboBoxHandler>()));
    EXPECT_THAT(m_log.Messages(), ElementsAre(L"pControlHandler为空"));
    EXPECT_THAT(m_log.Functions(), ElementsAre("velk::ComboBoxDefinition::SetControlHandler"));
}

TEST_F(ComboBoxDefinitionReferenceTest, AHandlerGoesToTheCombo) {
    OwnerPtr<ComboBoxDefinition> target(new ComboBoxDefinition(kId, L"单位"));
    ComboBoxDefinitionReference reference(target.get());
    bool destroyed = false;
    EXPECT_TRUE(reference.SetControlHandler(TrackedComboBoxHandler::Make(&destroyed)));
    // The handler is still alive after the temporary owner has gone, so ownership really moved on
    // instead of ending in the reference.
    EXPECT_FALSE(destroyed);
    // The combo box has to go here, not at the end of the scope: the flag was declared later and
    // would be gone before target, yet the handler's destructor writes to it. The reference has no
    // combo box from here on and is not used again.
    target = nullptr;  // the combo box owned it
    EXPECT_TRUE(destroyed);
}

TEST_F(ComboBoxDefinitionReferenceTest, ItemDataReachesTheComboAsAnEqualValue) {
    OwnerPtr<ComboBoxDefinition> target(new ComboBoxDefinition(kId, L"单位"));
    ComboBoxDefinitionReference reference(target.get());
    ASSERT_TRUE(reference.AddItem(L"A", Any(41)));
    // Inserting at 0 pushes A to index 1, giving Z, A. The two numbers differ so that a mix-up of
    // the items' data would show.
    ASSERT_TRUE(reference.InsertItem(0, L"Z", Any(42)));
    EXPECT_THAT(target->GetAllItems(), ElementsAre(L"Z", L"A"));

    // The current index stayed 0 after the insertion, so it now means Z with 42, not A with 41.
    // This read goes straight to the combo box to check what the reference passed in.
    const Any first = target->GetCurrentData();
    // ASSERT stops the test when there is no int, which protects the dereference on the next line.
    ASSERT_NE(AnyCast<int>(first), nullptr);
    EXPECT_EQ(*AnyCast<int>(first), 42);
    ASSERT_TRUE(target->SetCurrentIndex(1));
    // This time the value is read through the reference, so data is checked in both directions.
    const Any second = reference.GetCurrentData();
    ASSERT_NE(AnyCast<int>(second), nullptr);
    EXPECT_EQ(*AnyCast<int>(second), 41);
    EXPECT_EQ(reference.GetCurrentText(), L"A");
    EXPECT_EQ(m_log.Count(), 0u);
}

}  // namespace
}  // namespace velk
