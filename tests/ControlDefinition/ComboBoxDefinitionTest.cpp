/*
 * Exercises ComboBoxDefinition through its public calls and compares what comes back with what was
 * announced. Harness owns one combo box and records four outputs: definition changes, combo box
 * events, control-handler notifications and logged warnings, while the journal is read through
 * JournalChanges. Tests build a state, call Forget so that the setup leaves no trace, run one
 * operation and compare the records; most are tables of cases with a fresh Harness per row. Two
 * parallel lists, texts and data, plus a current index that insertions and deletions of single
 * items do not adjust, are the state these tests probe. The traits at the end plug the combo box
 * into the shared DefinitionKindSuite.
 */
#include "ControlDefinition/ComboBoxDefinition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ControlDefinition/DefinitionKindSuite.h"
#include "Event/ComboBoxEventArgs.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "VelkDevService/StringUtil.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/Any.h"
#include "interface/AnyCast.h"
#include "interface/IComboBoxEvent.h"
#include "interface/IComboBoxEventHandler.h"
#include "interface/IComboBoxHandler.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "support/AllocationCounter.h"
#include "support/ChangeRecorder.h"
#include "support/MockHandlers.h"
#include "support/WarningLog.h"

namespace velk {

// A value whose copies throw: it makes the second half of an item insertion fail.
struct CopyFails {};

namespace anyimpl {

// The policy an Any uses for CopyFails. Clone and Move throw, while CopyFromValue and StaticDelete
// do nothing, so the value needs no storage of its own and only duplicating or moving it raises
// std::runtime_error.
class CopyFailsPolicy final : public IPolicy {
public:
    std::size_t GetSize() override { return 1; }
    void StaticDelete(void**) override {}
    void CopyFromValue(void const*, void**) override {}
    void Clone(void* const*, void**) override { throw std::runtime_error("copy fails"); }
    void Move(void* const*, void**) override { throw std::runtime_error("move fails"); }
    // Nothing was stored, so the address of the slot itself stands in for the value.
    void* GetValue(void** object) override { return object; }
    std::size_t GetTypeHash() override { return typeid(CopyFails).hash_code(); }
};

// The specialization has to be declared before the first use that would instantiate
// GetPolicy<CopyFails>, which is why it precedes the tests. The returned pointer refers to a
// function-local static, so callers must not delete it.
template <>
IPolicy* GetPolicy<CopyFails>() {
    static CopyFailsPolicy s_policy;
    return &s_policy;
}

}  // namespace anyimpl

namespace {

using ::testing::_;
using ::testing::NiceMock;

const std::wstring kId = L"combo.Units";
const std::wstring kCaption = L"单位";
constexpr int kNoIndex = ControlDefinitionChangeEventArgs::kNoIndex;

using test::Change;
using test::JournalChanges;
using test::Kind;

// A null result of the cast becomes nullopt, so a comparison can tell "no int here" from an int
// that is 0.
std::optional<int> IntOf(const Any& any) {
    const int* pValue = AnyCast<int>(any);
    return pValue != nullptr ? std::optional<int>(*pValue) : std::nullopt;
}

// What one combo box event (or control-handler notification) carried.
struct Fired {
    int type = -1;
    std::wstring text;
    int index = 0;
    std::optional<int> data;
    const IEvent* pEvent = nullptr;
    // Kept for comparing identity only: the arguments may be gone by the time a test looks at the
    // record, so this pointer must not be dereferenced.
    const void* pArgs = nullptr;
};

// Copies the values out while the arguments are still alive. The braces fill Fired by position, so
// their order has to follow the order of its members.
Fired FiredOf(const IComboBoxEventArgs& args) {
    return {args.GetType(),         args.GetCurrentText(),
            args.GetCurrentIndex(), IntOf(args.GetCurrentData()),
            args.GetEvent(),        &args};
}

using MockComboBoxEventHandler = test::MockEventHandler<IComboBoxEventHandler, IComboBoxEventArgs>;
using MockComboBoxHandler = test::MockControlHandler<IComboBoxHandler, ComboBoxEventArgs>;

// A combo box with a recording handler on each of its events. The handlers are declared before
// the combo box, so they still listen when it announces its destruction.
class Harness {
public:
    // The combo box is built in the initializer list, before the recorder listens in the body. Its
    // creation therefore reaches the journal but not recorder.changes.
    Harness() : combo(new ComboBoxDefinition(kId, kCaption)) {
        ON_CALL(eventHandler, On).WillByDefault([this](IComboBoxEventArgs* p) {
            fired.push_back(FiredOf(*p));
        });
        recorder.Listen(combo->GetControlDefinitionChangeEvent());
        combo->GetEvent()->Add(&eventHandler);
    }

    // Items A, B, C with the data 10, 20, 30.
    Harness& WithThreeItems() {
        // No item is selected here: the index of a new combo box is already 0, so A is the current
        // item afterwards.
        combo->AddItem(L"A", Any(10));
        combo->AddItem(L"B", Any(20));
        combo->AddItem(L"C", Any(30));
        return *this;
    }

    // Installs a control handler with fixed answers whose notifications are recorded; the combo
    // box owns it.
    MockComboBoxHandler* InstallControlHandler(bool visible, bool enabled) {
        // The returned pointer is borrowed. It stays usable only while the combo box keeps this
        // handler, so a test may set expectations on it but must not delete it.
        MockComboBoxHandler* pHandler = MockComboBoxHandler::MakeNice(
            visible, enabled, [this](ComboBoxEventArgs* p) { notified.push_back(FiredOf(*p)); });
        combo->SetControlHandler(OwnerPtr<IComboBoxHandler>(pHandler));
        return pHandler;
    }

    // Forgets what was recorded so far.
    Harness& Forget() {
        // Clears records only. Items, the current index and installed handlers stay as the setup
        // left them, and this is what lets a test start from a prepared state with empty logs.
        recorder.changes.clear();
        fired.clear();
        notified.clear();
        JournalProvider::ClearRecords();
        warnings.Clear();
        return *this;
    }

    // The data of every item, read by selecting each in turn (this emits).
    std::vector<std::optional<int>> AllData() {
        // Leaves the last item current and adds changes and events to the records, so tests call
        // it after they have checked the index and the changes. With no items it selects nothing
        // and returns an empty list.
        std::vector<std::optional<int>> data;
        const int count = static_cast<int>(combo->GetAllItems().size());
        for (int i = 0; i < count; ++i) {
            combo->SetCurrentIndex(i);
            data.push_back(IntOf(combo->GetCurrentData()));
        }
        return data;
    }

    test::ChangeRecorder recorder;
    std::vector<Fired> fired;
    // Written by the control handler that the combo box owns, so this too has to be declared
    // before combo and outlive it.
    std::vector<Fired> notified;
    test::WarningLog warnings;
    NiceMock<MockComboBoxEventHandler> eventHandler;
    OwnerPtr<ComboBoxDefinition> combo;
};

using Items = std::vector<std::wstring>;
using Data = std::vector<std::optional<int>>;
using Messages = std::vector<std::wstring>;

TEST(ComboBoxDefinitionTest, IsBuiltWithTheCaptionAsTooltipAndAnnouncesItsCreation) {
    Harness h;
    EXPECT_EQ(h.combo->GetId(), kId);
    EXPECT_EQ(h.combo->GetCaption(), kCaption);
    EXPECT_EQ(h.combo->GetTooltip(), kCaption);
    EXPECT_EQ(h.combo->GetType(), 3);
    EXPECT_TRUE(h.combo->IsVisible());
    EXPECT_TRUE(h.combo->IsEnabled());
    // The index starts at 0 although there is no item yet, so it designates nothing until the
    // first AddItem.
    EXPECT_EQ(h.combo->GetCurrentIndex(), 0);
    EXPECT_TRUE(h.combo->GetAllItems().empty());

    ASSERT_NE(h.combo->GetEvent(), nullptr);
    EXPECT_EQ(h.combo->GetEvent()->GetName(), L"ComboBoxEvent");
    EXPECT_EQ(h.combo->GetEvent()->GetSender(), h.combo.get());
    ASSERT_NE(h.combo->GetControlDefinitionChangeEvent(), nullptr);
    EXPECT_EQ(h.combo->GetControlDefinitionChangeEvent()->GetName(), L"ComboBoxDefineChangeEvent");
    EXPECT_EQ(h.combo->GetControlDefinitionChangeEvent()->GetSender(), h.combo.get());

    // The creation is looked up in the journal because the recorder was attached too late to see
    // it. The comparison is with the whole list, so attaching the handlers must not leave a record
    // either.
    Change created = Kind(4);
    created.pDefinition = h.combo.get();
    EXPECT_EQ(JournalChanges(), std::vector<Change>{created});
}

TEST(ComboBoxDefinitionTest, BlockControlHandlerAnswersThePreviousFlagAndEmitsNothing) {
    Harness h;
    h.Forget();
    // Each call answers the state before it. Starting unblocked, the arguments true, true, false,
    // false give false, true, true, false.
    EXPECT_FALSE(h.combo->BlockControlHandler(true));
    EXPECT_TRUE(h.combo->BlockControlHandler(true));
    EXPECT_TRUE(h.combo->BlockControlHandler(false));
    EXPECT_FALSE(h.combo->BlockControlHandler(false));
    EXPECT_TRUE(h.recorder.changes.empty());
    EXPECT_TRUE(JournalChanges().empty());
}

// One row for InsertItem or DeleteItem: the index passed, the expected answer and warnings, and
// the texts and data expected afterwards. The two lists are given separately so that a slip of one
// against the other shows.
struct ItemIndexCase {
    int index;
    bool result;
    Messages warnings;
    Items items;
    Data data;
};

// Items A, B, C (10, 20, 30) with the current index 1; the index is never adjusted.
TEST(ComboBoxDefinitionTest, InsertItemRefusesNegativeIndexesSilentlyAndTheCountWithAWarning) {
    // With three items the accepted indexes are 0 to 2. Index 2 puts X before C, and index 3 is
    // refused rather than treated as appending, which is left to AddItem.
    const ItemIndexCase cases[] = {
        {-5, false, {}, {L"A", L"B", L"C"}, {10, 20, 30}},
        {-1, false, {}, {L"A", L"B", L"C"}, {10, 20, 30}},
        {0, true, {}, {L"X", L"A", L"B", L"C"}, {99, 10, 20, 30}},
        {2, true, {}, {L"A", L"B", L"X", L"C"}, {10, 20, 99, 30}},
        {3, false, {L"索引有误"}, {L"A", L"B", L"C"}, {10, 20, 30}},
        {4, false, {L"索引有误"}, {L"A", L"B", L"C"}, {10, 20, 30}},
    };
    for (const ItemIndexCase& c : cases) {
        SCOPED_TRACE(c.index);
        Harness h;
        h.WithThreeItems();
        h.combo->SetCurrentIndex(1);
        // Drops the changes made by adding A, B, C and by selecting index 1, so that just the
        // insertion is compared below.
        h.Forget();

        EXPECT_EQ(h.combo->InsertItem(c.index, L"X", Any(99)), c.result);

        EXPECT_EQ(h.warnings.Messages(), c.warnings);
        if (!c.warnings.empty()) {
            EXPECT_EQ(h.warnings.Functions()[0], "velk::ComboBoxDefinition::InsertItem");
        }
        // An accepted insertion is announced once with its index and the new text; a refused one
        // must leave both the recorder and the journal empty.
        const std::vector<Change> expected =
            c.result ? std::vector<Change>{Kind(1, c.index, L"", L"X")} : std::vector<Change>{};
        EXPECT_EQ(h.recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);
        // The index stays 1 even when X goes in at 0. The list is then X, A, B, C, so the current
        // item has silently become A instead of B.
        EXPECT_EQ(h.combo->GetCurrentIndex(), 1);
        EXPECT_EQ(h.combo->GetAllItems(), c.items);
        // Comes last because it moves the current index and emits changes, which would spoil the
        // checks above.
        EXPECT_EQ(h.AllData(), c.data);
    }

    Harness empty;
    empty.Forget();
    EXPECT_FALSE(empty.combo->InsertItem(0, L"X"));  // the count, 0, is refused too
    EXPECT_EQ(empty.warnings.Messages(), Messages{L"索引有误"});
    EXPECT_TRUE(empty.combo->GetAllItems().empty());
}

TEST(ComboBoxDefinitionTest, DeleteItemRefusesNegativeIndexesSilentlyAndTheCountWithAWarning) {
    // The index stays 1 in each row, so the item it designates can change: deleting index 0 leaves
    // B, C and makes C current, while deleting index 2 leaves A, B with B still current.
    const ItemIndexCase cases[] = {
        {-5, false, {}, {L"A", L"B", L"C"}, {10, 20, 30}},
        {-1, false, {}, {L"A", L"B", L"C"}, {10, 20, 30}},
        {0, true, {}, {L"B", L"C"}, {20, 30}},
        {1, true, {}, {L"A", L"C"}, {10, 30}},  // the current item goes, the index stays
        {2, true, {}, {L"A", L"B"}, {10, 20}},
        {3, false, {L"索引有误"}, {L"A", L"B", L"C"}, {10, 20, 30}},
        {4, false, {L"索引有误"}, {L"A", L"B", L"C"}, {10, 20, 30}},
    };
    for (const ItemIndexCase& c : cases) {
        SCOPED_TRACE(c.index);
        Harness h;
        h.WithThreeItems();
        h.combo->SetCurrentIndex(1);
        h.Forget();

        EXPECT_EQ(h.combo->DeleteItem(c.index), c.result);

        EXPECT_EQ(h.warnings.Messages(), c.warnings);
        if (!c.warnings.empty()) {
            EXPECT_EQ(h.warnings.Functions()[0], "velk::ComboBoxDefinition::DeleteItem");
        }
        // Unlike an insertion, the deletion is announced with the index alone; the text of the
        // removed item is not part of the expected change.
        const std::vector<Change> expected =
            c.result ? std::vector<Change>{Kind(2, c.index)} : std::vector<Change>{};
        EXPECT_EQ(h.recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);
        EXPECT_EQ(h.combo->GetCurrentIndex(), 1);
        EXPECT_EQ(h.combo->GetAllItems(), c.items);
        EXPECT_EQ(h.AllData(), c.data);
    }
}

// One row for SetCurrentIndex. The member stored is the index expected afterwards, which differs
// from index when the call is refused; text and data are compared only when announced is true.
struct CurrentIndexCase {
    int index;
    bool result;
    Messages warnings;
    int stored;
    bool announced;
    std::wstring text;
    std::optional<int> data;
};

// Items A, B, C (10, 20, 30) with the current index 1 and a control handler.
TEST(ComboBoxDefinitionTest, SetCurrentIndexAcceptsNegativeIndexesAndRefusesTheCount) {
    // A negative index is stored as given, so -5 stays -5 and is not turned into -1. It designates
    // no item, hence the empty text and missing data, yet it is announced like a real selection.
    // Indexes 3 and 4 are refused and leave 1 in place.
    const CurrentIndexCase cases[] = {
        {-5, true, {}, -5, true, L"", std::nullopt},
        {-1, true, {}, -1, true, L"", std::nullopt},
        {0, true, {}, 0, true, L"A", 10},
        {1, true, {}, 1, false, L"", std::nullopt},  // unchanged: nothing is announced
        {2, true, {}, 2, true, L"C", 30},
        {3, false, {L"索引有误"}, 1, false, L"", std::nullopt},
        {4, false, {L"索引有误"}, 1, false, L"", std::nullopt},
    };
    for (const CurrentIndexCase& c : cases) {
        SCOPED_TRACE(c.index);
        Harness h;
        h.WithThreeItems();
        h.InstallControlHandler(true, true);
        // Index 1 is selected after the control handler is installed, so this selection is
        // notified too; Forget then removes it from the records.
        h.combo->SetCurrentIndex(1);
        h.Forget();

        EXPECT_EQ(h.combo->SetCurrentIndex(c.index), c.result);

        EXPECT_EQ(h.warnings.Messages(), c.warnings);
        if (!c.warnings.empty()) {
            EXPECT_EQ(h.warnings.Functions()[0], "velk::ComboBoxDefinition::SetCurrentIndex");
        }
        EXPECT_EQ(h.combo->GetCurrentIndex(), c.stored);
        // A selection is announced as kind 6 carrying the combo box's identifier, whereas the
        // visibility and enabling cases of the next test expect a kind 6 without it.
        const std::vector<Change> expected =
            c.announced ? std::vector<Change>{Kind(6, kNoIndex, kId)} : std::vector<Change>{};
        EXPECT_EQ(h.recorder.changes, expected);
        EXPECT_EQ(JournalChanges(), expected);
        // These are assertions that end the test on failure, because element 0 of both lists is
        // read next.
        ASSERT_EQ(h.fired.size(), c.announced ? 1u : 0u);
        ASSERT_EQ(h.notified.size(), c.announced ? 1u : 0u);
        if (c.announced) {
            EXPECT_EQ(h.fired[0].type, 0);
            EXPECT_EQ(h.fired[0].text, c.text);
            EXPECT_EQ(h.fired[0].index, c.index);
            EXPECT_EQ(h.fired[0].data, c.data);
            EXPECT_EQ(h.fired[0].pEvent, h.combo->GetEvent());
            EXPECT_EQ(h.notified[0].pArgs, h.fired[0].pArgs);  // the same arguments
        }
    }
}

// One row: setUp prepares the state and its records are forgotten, then operation has to return
// true and emit exactly the changes in expected. An empty list means that the call succeeds
// silently.
struct UnchangedCase {
    const char* name;
    std::function<void(Harness&)> setUp;
    std::function<bool(ComboBoxDefinition&)> operation;
    std::vector<Change> expected;
};

// Setting a value the combo box already has succeeds; whether it is announced differs.
TEST(ComboBoxDefinitionTest, UnchangedValuesSucceedAndOnlySomeAreAnnounced) {
    // Of these operations SetCurrentIndex alone stays silent when nothing changes; index 0 is
    // already current after three items were added. The visible, enabled and delete-all calls
    // announce themselves even when repeated, so listeners must cope with changes that alter
    // nothing.
    const UnchangedCase cases[] = {
        {"SetCurrentIndex to the current index",
         [](Harness& h) { h.WithThreeItems(); },
         [](ComboBoxDefinition& c) { return c.SetCurrentIndex(0); },
         {}},
        {"SetVisible(true) on a visible combo box",
         [](Harness&) {},
         [](ComboBoxDefinition& c) { return c.SetVisible(true); },
         {Kind(6)}},
        {"SetVisible(false) twice",
         [](Harness& h) { h.combo->SetVisible(false); },
         [](ComboBoxDefinition& c) { return c.SetVisible(false); },
         {Kind(6)}},
        {"SetEnabled(true) on an enabled combo box",
         [](Harness&) {},
         [](ComboBoxDefinition& c) { return c.SetEnabled(true); },
         {Kind(6)}},
        {"DeleteAllItems on an empty combo box",
         [](Harness&) {},
         [](ComboBoxDefinition& c) { return c.DeleteAllItems(); },
         {Kind(3)}},
        {"DeleteAllItems twice",
         [](Harness& h) { h.WithThreeItems().combo->DeleteAllItems(); },
         [](ComboBoxDefinition& c) { return c.DeleteAllItems(); },
         {Kind(3)}},
    };
    for (const UnchangedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        c.setUp(h);
        h.Forget();
        EXPECT_TRUE(c.operation(*h.combo));
        EXPECT_EQ(h.recorder.changes, c.expected);
        EXPECT_EQ(JournalChanges(), c.expected);
        // None of these calls may fire the combo box event, including those that announce a
        // definition change.
        EXPECT_TRUE(h.fired.empty());
        EXPECT_EQ(h.warnings.Count(), 0u);
    }
}

TEST(ComboBoxDefinitionTest, DeleteAllItemsEmptiesBothListsAndMakesNoItemCurrent) {
    Harness h;
    h.WithThreeItems().combo->SetCurrentIndex(2);
    h.Forget();
    EXPECT_TRUE(h.combo->DeleteAllItems());
    EXPECT_TRUE(h.combo->GetAllItems().empty());
    EXPECT_EQ(h.combo->GetCurrentIndex(), -1);
    // The index went from 2 to -1, yet the combo box event stays silent: losing the selection this
    // way is visible to listeners only as the change for the deleted items.
    EXPECT_TRUE(h.fired.empty());

    // The data went with the texts: new items carry only their own data.
    h.combo->AddItem(L"N", Any(7));
    // If the old data had survived, the single new item N at index 0 would read 10 instead of 7.
    EXPECT_EQ(h.AllData(), Data{7});
}

// One row: operation is appended to the class name to form the expected function name, so it has
// to match the method's name exactly. The callable may prepare its own state, as long as that
// preparation does not warn.
struct SharedCheckCase {
    const char* operation;
    std::function<void(ComboBoxDefinition&)> refused;
    const wchar_t* message;
};

// InsertItem and DeleteItem share one index check, GetCurrentText and GetCurrentData one search
// of the current item; each warning names the statement of the operation that reports it.
TEST(ComboBoxDefinitionTest, WarningsOfTheSharedChecksNameTheReportingOperation) {
    // The current item deleted at the end leaves an index past the end.
    const auto pastTheEnd = [](ComboBoxDefinition& c) {
        // Index 2 is the last of three items. Deleting it leaves two items and an unchanged index
        // of 2, which now equals the count.
        c.SetCurrentIndex(2);
        c.DeleteItem(2);
    };
    const SharedCheckCase cases[] = {
        {"InsertItem", [](ComboBoxDefinition& c) { c.InsertItem(3, L"X"); }, L"索引有误"},
        {"DeleteItem", [](ComboBoxDefinition& c) { c.DeleteItem(3); }, L"索引有误"},
        {"GetCurrentText",
         [&](ComboBoxDefinition& c) {
             pastTheEnd(c);
             c.GetCurrentText();
         },
         L"数据有误"},
        {"GetCurrentData",
         [&](ComboBoxDefinition& c) {
             pastTheEnd(c);
             c.GetCurrentData();
         },
         L"数据有误"},
    };
    for (const SharedCheckCase& c : cases) {
        SCOPED_TRACE(c.operation);
        Harness h;
        // Three items make 3 the first index past the end, which is the one the InsertItem and
        // DeleteItem rows pass.
        h.WithThreeItems().Forget();

        c.refused(*h.combo);

        const auto warnings = h.warnings.Warnings();
        // Exactly one warning is expected, which also proves that selecting and deleting index 2
        // beforehand is accepted without any.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].message, c.message);
        EXPECT_EQ(warnings[0].function, std::string("velk::ComboBoxDefinition::") + c.operation);
        EXPECT_TRUE(test::NamesItsOperationsStatement(warnings[0], "ComboBoxDefinition.cpp"));
    }
}

// One row: the state to set up, then the text and data of the current item. A nullopt in data also
// demands that GetCurrentData returns an empty Any, not merely one without an int.
struct CurrentItemCase {
    const char* name;
    std::function<void(Harness&)> setUp;
    std::wstring text;
    std::optional<int> data;
    bool warns;
};

TEST(ComboBoxDefinitionTest, CurrentTextAndDataWarnOnlyWhenTheIndexLiesPastTheEnd) {
    // What decides the warning is the side on which the index misses. A negative index means no
    // selection and reads quietly as empty; an index at or beyond the count, such as 0 with no
    // items or 2 with two items, reads as empty too but warns.
    const CurrentItemCase cases[] = {
        {"a new combo box: index 0, no items", [](Harness&) {}, L"", std::nullopt, true},
        {"after the first item: it is current without any event",
         [](Harness& h) { h.combo->AddItem(L"A", Any(10)); }, L"A", 10, false},
        {"an item added without data", [](Harness& h) { h.combo->AddItem(L"A"); }, L"A",
         std::nullopt, false},
        {"after DeleteAllItems: index -1", [](Harness& h) { h.combo->DeleteAllItems(); }, L"",
         std::nullopt, false},
        {"a negative index chosen",
         [](Harness& h) { h.WithThreeItems().combo->SetCurrentIndex(-3); }, L"", std::nullopt,
         false},
        {"the current item deleted at the end",
         [](Harness& h) {
             h.WithThreeItems().combo->SetCurrentIndex(2);
             h.combo->DeleteItem(2);
         },
         L"", std::nullopt, true},
        {"an item inserted before the current one",
         [](Harness& h) {
             // Index 1 designated B. After X is inserted at 0 the list is X, A, B, C and index 1
             // designates A, whose data is 10.
             h.WithThreeItems().combo->SetCurrentIndex(1);
             h.combo->InsertItem(0, L"X", Any(99));
         },
         L"A", 10, false},
    };
    for (const CurrentItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        c.setUp(h);
        // Some setups select an item and so fire events. Only the warnings are cleared here, so
        // the count before the reads is kept for the comparison at the end.
        const std::size_t firedBefore = h.fired.size();
        h.warnings.Clear();

        EXPECT_EQ(h.combo->GetCurrentText(), c.text);
        EXPECT_EQ(IntOf(h.combo->GetCurrentData()), c.data);
        EXPECT_EQ(IsEmptyAny(h.combo->GetCurrentData()), !c.data.has_value());

        if (c.warns) {
            // Three reads give three warnings: GetCurrentText is called once and GetCurrentData
            // twice, the second time for the check for an empty Any.
            EXPECT_EQ(h.warnings.Messages(), (Messages{L"数据有误", L"数据有误", L"数据有误"}));
            EXPECT_EQ(h.warnings.Functions()[0], "velk::ComboBoxDefinition::GetCurrentText");
            EXPECT_EQ(h.warnings.Functions()[1], "velk::ComboBoxDefinition::GetCurrentData");
        } else {
            EXPECT_EQ(h.warnings.Count(), 0u);
        }
        EXPECT_EQ(h.fired.size(), firedBefore);  // reading fires nothing
    }

    Harness h;
    h.combo->AddItem(L"A");
    EXPECT_TRUE(h.fired.empty());  // the first item became current silently
}

// After the change handlers (and the journal before them, as for every kind), the combo box
// event's handlers in the order of adding, then the control handler unless it is blocked, with
// the same arguments.
TEST(ComboBoxDefinitionTest, SetCurrentIndexHasItsEffectsInOrder) {
    // The same selection runs twice, with the control handler active and with it blocked; the only
    // difference expected is the missing last step.
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "not blocked");
        std::vector<std::string> order;
        Harness h;
        h.WithThreeItems();
        MockComboBoxHandler* pControl = h.InstallControlHandler(true, true);
        h.combo->SetCurrentIndex(1);
        // The answer is the previous state, which is unblocked in both rounds, so it is false
        // whichever value is passed.
        EXPECT_FALSE(h.combo->BlockControlHandler(blocked));

        NiceMock<MockComboBoxEventHandler> secondEvent;
        h.combo->GetEvent()->Add(&secondEvent);
        h.Forget();

        h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
            order.push_back("change kind " + std::to_string(args.GetType()));
        };
        // This replaces the default action the Harness gave its handler, so it has to record the
        // event itself or the size check on fired below would fail. The same holds for the Notify
        // action and notified.
        ON_CALL(h.eventHandler, On(_)).WillByDefault([&](IComboBoxEventArgs* p) {
            h.fired.push_back(FiredOf(*p));
            order.push_back("event 1");
        });
        ON_CALL(secondEvent, On(_)).WillByDefault([&](IComboBoxEventArgs*) {
            order.push_back("event 2");
        });
        ON_CALL(*pControl, Notify(_)).WillByDefault([&](ComboBoxEventArgs* p) {
            h.notified.push_back(FiredOf(*p));
            order.push_back("notify");
        });

        // The index has to differ from the current 1, because selecting the current item again
        // announces nothing and order would stay empty.
        EXPECT_TRUE(h.combo->SetCurrentIndex(2));

        std::vector<std::string> expected = {"change kind 6", "event 1", "event 2"};
        if (!blocked) {
            expected.push_back("notify");
        }
        EXPECT_EQ(order, expected);
        ASSERT_EQ(h.fired.size(), 1u);
        EXPECT_EQ(h.fired[0].type, 0);
        EXPECT_EQ(h.fired[0].text, L"C");
        EXPECT_EQ(h.fired[0].index, 2);
        EXPECT_EQ(h.fired[0].data, std::optional<int>(30));
        if (!blocked) {
            ASSERT_EQ(h.notified.size(), 1u);
            EXPECT_EQ(h.notified[0].pArgs, h.fired[0].pArgs);
        }
    }
}

// The combo box event reports the current item as the change handlers left it.
TEST(ComboBoxDefinitionTest, SetCurrentIndexReadsTheCurrentItemAfterTheChangeHandlers) {
    Harness h;
    h.WithThreeItems().Forget();
    // The handler deletes A while the selection of index 1 is still being announced. The list
    // becomes B, C and the index stays 1, so the event that follows has to report C with 30, not B
    // with 20. The deletion calls this handler again with its own kind, and the test for
    // CDCT_StateChanged keeps that call from deleting another item.
    h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
        if (args.GetType() == CDCT_StateChanged) {
            h.combo->DeleteItem(0);
        }
    };
    EXPECT_TRUE(h.combo->SetCurrentIndex(1));
    ASSERT_EQ(h.fired.size(), 1u);
    EXPECT_EQ(h.fired[0].index, 1);
    EXPECT_EQ(h.fired[0].text, L"C");
    EXPECT_EQ(h.fired[0].data, std::optional<int>(30));
}

// One row: failing must throw and leave no trace, next is the same operation with an ordinary
// value, and items and data are the lists expected after next.
struct FailingCopyCase {
    const char* name;
    std::function<bool(ComboBoxDefinition&)> failing;
    std::function<bool(ComboBoxDefinition&)> next;
    Items items;
    Data data;
};

// Each string the selection change hands on is made once: the record's identifier, and the
// identifier and current text of the combo box event's arguments. Nothing else allocates while
// the journal declines its records and nobody listens.
TEST(ComboBoxDefinitionTest, SetCurrentIndexCopiesEachStringOnce) {
    // Built without the Harness, whose recorders would allocate while copying what they see. The
    // identifier and texts are long enough to exceed the small-string buffer of the common
    // std::wstring implementations, so each copy costs an allocation and can be counted.
    OwnerPtr<ComboBoxDefinition> combo(new ComboBoxDefinition(L"combo.FontSize", kCaption));
    combo->AddItem(L"Twelve points");
    combo->AddItem(L"Fourteen points");
    JournalProvider::SetCreateFails(true);

    // Counting begins once the combo box, its items and the journal setting are in place, so only
    // the selection itself is measured.
    const test::AllocationCounter counter;
    EXPECT_TRUE(combo->SetCurrentIndex(1));
    EXPECT_EQ(counter.NewCount(), 3u);
}

// A failure while the data is stored takes the text back out: the lists stay parallel and the
// combo box goes on working without any "数据有误".
TEST(ComboBoxDefinitionTest, AnItemIsStoredWholeOrNotAtAll) {
    const FailingCopyCase cases[] = {
        {"AddItem",
         [](ComboBoxDefinition& c) { return c.AddItem(L"X", Any(CopyFails{})); },
         [](ComboBoxDefinition& c) { return c.AddItem(L"D", Any(40)); },
         {L"A", L"B", L"C", L"D"},
         {10, 20, 30, 40}},
        {"InsertItem",
         [](ComboBoxDefinition& c) { return c.InsertItem(1, L"X", Any(CopyFails{})); },
         [](ComboBoxDefinition& c) { return c.InsertItem(1, L"Y", Any(50)); },
         {L"A", L"Y", L"B", L"C"},
         {10, 50, 20, 30}},
    };
    for (const FailingCopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WithThreeItems().Forget();

        EXPECT_THROW(c.failing(*h.combo), std::runtime_error);

        EXPECT_EQ(h.combo->GetAllItems(), (Items{L"A", L"B", L"C"}));
        // Nothing may be announced for an item that was not stored, so the change has to come
        // after both the text and the data are in.
        EXPECT_TRUE(h.recorder.changes.empty());
        EXPECT_TRUE(JournalChanges().empty());

        EXPECT_TRUE(c.next(*h.combo));
        EXPECT_EQ(h.combo->GetAllItems(), c.items);
        // A text left behind by the failed call would shift the texts against the data. After
        // InsertItem, for example, Y at index 1 has to read 50 and B at index 2 has to read 20.
        EXPECT_EQ(h.AllData(), c.data);
        // AllData has just read the data at every index, so a text without matching data would
        // have warned here.
        EXPECT_EQ(h.warnings.Count(), 0u);
    }
}

// --- The combo box's row of the definition suite (the contract is at the top of its header).

struct ComboBoxDefinitionTraits {
    using Definition = ComboBoxDefinition;
    using Handler = IComboBoxHandler;
    using Observer = test::EventWatchOf<IComboBoxEventHandler, IComboBoxEventArgs>;
    static constexpr const char* kSetControlHandlerName =
        "velk::ComboBoxDefinition::SetControlHandler";
    static constexpr const wchar_t* kEmptyHandlerMessage = L"pControlHandler为空";
    static constexpr bool kAsksEnabled = true;
    static constexpr bool kHandlerOutlivesKind5 = true;  // the change event is the last member
    static constexpr const wchar_t* kControlKey = L"";

    // Items A, B, C with the data 10, 20, 30; A is current.
    static OwnerPtr<Definition> Make() {
        // The rows and expected readings below depend on these three items: index 2 has to exist,
        // and the current index has to be 0.
        OwnerPtr<ComboBoxDefinition> combo(new ComboBoxDefinition(kId, kCaption));
        combo->AddItem(L"A", Any(10));
        combo->AddItem(L"B", Any(20));
        combo->AddItem(L"C", Any(30));
        return combo;
    }

    static OwnerPtr<Handler> MakeHandler(test::HandlerScript& script) {
        return OwnerPtr<Handler>(new test::ScriptedHandler<Handler, ComboBoxEventArgs>(script));
    }

    // The event is handed only the address, so the observer remains the caller's.
    static void Watch(Definition& combo, Observer& observer) { combo.GetEvent()->Add(&observer); }

    static bool IsVisible(const Definition& combo) { return combo.IsVisible(); }
    static bool IsEnabled(const Definition& combo) { return combo.IsEnabled(); }
    static bool SetVisible(Definition& combo, bool visible) { return combo.SetVisible(visible); }
    static bool SetEnabled(Definition& combo, bool enabled) { return combo.SetEnabled(enabled); }

    static Change StateChanged() { return Kind(CDCT_StateChanged); }

    // Each row holds a name, a call on a combo box from Make, the change it must emit and a flag
    // that is true for the two selections, the rows that also fire the combo box event. The
    // indexes 2 and -1 both differ from the initial 0; selecting 0 would emit nothing.
    static std::vector<test::EmittingCall<Definition>> EmittingCalls() {
        using C = ComboBoxDefinition;
        return {
            {"AddItem(text)", [](C& c) { return c.AddItem(L"D"); }, Kind(0, kNoIndex, L"", L"D"),
             false},
            {"AddItem(text, data)", [](C& c) { return c.AddItem(L"D", Any(40)); },
             Kind(0, kNoIndex, L"", L"D"), false},
            {"InsertItem(index, text)", [](C& c) { return c.InsertItem(1, L"X"); },
             Kind(1, 1, L"", L"X"), false},
            {"InsertItem(index, text, data)", [](C& c) { return c.InsertItem(2, L"X", Any(99)); },
             Kind(1, 2, L"", L"X"), false},
            {"InsertItem at the front", [](C& c) { return c.InsertItem(0, L"X", Any(9)); },
             Kind(1, 0, L"", L"X"), false},
            {"DeleteItem", [](C& c) { return c.DeleteItem(2); }, Kind(2, 2), false},
            {"DeleteItem in the middle", [](C& c) { return c.DeleteItem(1); }, Kind(2, 1), false},
            {"DeleteAllItems", [](C& c) { return c.DeleteAllItems(); }, Kind(3), false},
            {"SetCurrentIndex", [](C& c) { return c.SetCurrentIndex(2); }, Kind(6, kNoIndex, kId),
             true},
            {"SetCurrentIndex(-1)", [](C& c) { return c.SetCurrentIndex(-1); },
             Kind(6, kNoIndex, kId), true},
        };
    }

    // Puts the readable state into one line of text, so that a handler called during construction
    // or destruction can be checked by a single comparison. It starts from the base interface, and
    // a failed cast gives a text that matches none of the expected ones.
    static std::string Read(IControlDefinition& definition) {
        auto* pCombo = dynamic_cast<IComboBoxDefinition*>(&definition);
        if (pCombo == nullptr) {
            return "not a combo box";
        }
        std::string items;
        // Each item is followed by a comma, the last one included, so three items read "A,B,C,"
        // and no items read as nothing.
        for (const std::wstring& item : pCombo->GetAllItems()) {
            items += StringUtil::ToString(item) + ",";
        }
        // Missing data is shown as "-". Reading data and text each warn if the index lies past the
        // end, as it does while there are no items.
        const std::optional<int> data = IntOf(pCombo->GetCurrentData());
        const IComboBoxEvent* pEvent = pCombo->GetEvent();
        return "id " + StringUtil::ToString(pCombo->GetId()) + " items " + items + " current " +
               std::to_string(pCombo->GetCurrentIndex()) + " " +
               StringUtil::ToString(pCombo->GetCurrentText()) + " " +
               (data ? std::to_string(*data) : "-") + " visible " +
               std::to_string(pCombo->IsVisible()) + " enabled " +
               std::to_string(pCombo->IsEnabled()) + " event " +
               (pEvent != nullptr ? StringUtil::ToString(pEvent->GetName()) : "none");
    }

    // Built but for its items: the index 0 designates none yet.
    static std::string Kind4Read() {
        // The double spaces are intended: the first surrounds the empty item list, the second the
        // empty current text between the index 0 and the "-" for missing data.
        return "id combo.Units items  current 0  - visible 1 enabled 1 event ComboBoxEvent";
    }

    // Items, handler and combo box event still exist.
    static std::string Kind5Read() {
        // In "current 0 A 10" the parts are the index, the text and the data of the current item,
        // which shows that both lists are still intact at this point.
        return "id combo.Units items A,B,C, current 0 A 10 visible 0 enabled 1 event "
               "ComboBoxEvent";
    }

    // No warning is expected because index 0 still designates A when the state is read.
    static std::vector<std::wstring> Kind5Warnings() { return {}; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(ComboBox, DefinitionKindSuite, ComboBoxDefinitionTraits);

}  // namespace
}  // namespace velk
