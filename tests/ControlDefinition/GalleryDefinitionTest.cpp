/*
 * Checks a gallery definition, its items and its event by what they answer, announce and warn
 * about. The usual path is to build a Harness, fill the gallery, call Forget to drop what the
 * setup recorded, run an operation, then compare the change recorder, the journal and the warning
 * log with the expected values. Traced user data writes to a common log, which puts item
 * destruction and announcements into one order. Other tests read, change or destroy the gallery
 * from inside a handler, so construction, destruction and re-entry are covered too. Journal, trace
 * log and executable link reader outlive a single test and have to be cleared or reset around
 * their use.
 */
#include "ControlDefinition/GalleryDefinition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ControlDefinition/ControlDefinitionLibrary.h"
#include "ControlDefinition/GalleryItemDefinition.h"
#include "Event/Event.h"
#include "Event/GalleryEvent.h"
#include "Event/GalleryEventArgs.h"
#include "ExecutablePath.h"
#include "VelkDevService/FilePath.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/Any.h"
#include "interface/AnyCast.h"
#include "interface/IGalleryEvent.h"
#include "interface/IGalleryEventArgs.h"
#include "interface/IGalleryEventHandler.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"
#include "support/LifecycleReads.h"
#include "support/MockHandlers.h"
#include "support/WarningLog.h"

namespace velk {

// A user-data value that reports when an Any holding it lets it go: it shows in which order the
// items are destroyed.
struct Traced {
    // Tells the items apart in the log; it is the only part of the value that the policy below
    // keeps.
    int id;
};

// The log is a function-local static, built on first use and shared by all tests of the program. A
// test that reads it has to clear it first, or lines from earlier work appear in the comparison.
std::vector<std::string>& TraceLog() {
    static std::vector<std::string> s_log;
    return s_log;
}

namespace anyimpl {

// Keeps the id itself, as an integer, in the pointer slot of the Any instead of pointing to an
// allocated copy. Traced{2} leaves the number 2 in the slot, and letting that slot go logs "item 2
// destroyed".
class TracedPolicy final : public IPolicy {
public:
    std::size_t GetSize() override { return sizeof(Traced); }
    // Frees nothing, since the slot holds a number and not an address. It writes a line per call,
    // so an Any that is merely a copy or a temporary logs as well; the tests therefore clear the
    // log after the items are added.
    void StaticDelete(void** object) override {
        TraceLog().push_back("item " + std::to_string(reinterpret_cast<std::intptr_t>(*object)) +
                             " destroyed");
    }
    void CopyFromValue(void const* source, void** destination) override {
        // Without a destination there is no slot to write to, and the value is dropped.
        if (destination != nullptr) {
            *destination = reinterpret_cast<void*>(
                static_cast<std::intptr_t>(static_cast<const Traced*>(source)->id));
        }
    }
    // Copying the slot is a full copy here. Several slots may carry the same id, because no memory
    // stands behind it that could be freed twice; Move relies on the same fact and leaves its
    // source as it was.
    void Clone(void* const* source, void** destination) override { *destination = *source; }
    void Move(void* const* source, void** destination) override { *destination = *source; }
    // Answers the address of the slot, not its content: the value lives in the slot, and the
    // content would be a small number taken for an address.
    void* GetValue(void** object) override { return object; }
    std::size_t GetTypeHash() override { return typeid(Traced).hash_code(); }
};

// This specialization has to stand before the first Any made from a Traced, since the language
// does not allow one to be declared after the template was already instantiated for that type.
template <>
IPolicy* GetPolicy<Traced>() {
    // One policy object serves every Traced value, which works because the policy has no state of
    // its own.
    static TracedPolicy s_policy;
    return &s_policy;
}

}  // namespace anyimpl

namespace {

using test::Change;
using test::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::wstring kId = L"gallery.Styles";
const std::wstring kCaption = L"样式";
// The tests compare against these three numbers to see that an operation left the layout alone; a
// table entry that changes the column count must use a value other than 4 to be noticed.
constexpr int kColumns = 4;
constexpr int kWidth = 32;
constexpr int kHeight = 24;

using Ids = std::vector<std::wstring>;

// Turns the item pointers into identifiers, so that a failed comparison prints names in gallery
// order. A null entry shows up as "<null>" instead of being dereferenced.
Ids IdsOf(const std::vector<IGalleryItemDefinition*>& items) {
    Ids ids;
    for (const IGalleryItemDefinition* pItem : items) {
        ids.push_back(pItem != nullptr ? pItem->GetId() : L"<null>");
    }
    return ids;
}

// A gallery with a change recorder, declared before it so that it still listens when the
// gallery announces its destruction.
struct Harness {
    // The recorder can listen only once the gallery exists, so it hears nothing that is announced
    // during construction. Tests of the creation notice use ReadAtCreation or the creation check
    // instead.
    Harness() : gallery(new GalleryDefinition(kId, kCaption, kColumns, kWidth, kHeight)) {
        recorder.Listen(gallery->GetControlDefinitionChangeEvent());
    }

    // Items a, b, c, with b current.
    Harness& WithThreeItems() {
        // The user data 1, 2, 3 follows the positions 0, 1, 2. These calls are announced like any
        // others, so a test that compares records calls Forget afterwards.
        gallery->AddItem(L"a", L"A", L"tip a", L"", Any(1));
        gallery->AddItem(L"b", L"B", L"tip b", L"", Any(2));
        gallery->AddItem(L"c", L"C", L"tip c", L"", Any(3));
        // Selecting b puts the current index at 1, in the middle, so that items can be deleted or
        // inserted on both sides of it.
        gallery->SetCurrentGalleryItem(L"b");
        return *this;
    }

    // Empties all three places a test compares. The journal is reached through static calls and
    // does not belong to this harness, so creating a new Harness alone would not clear it.
    Harness& Forget() {
        recorder.changes.clear();
        JournalProvider::ClearRecords();
        warnings.Clear();
        return *this;
    }

    // Members are destroyed in reverse order: the gallery goes first, while both the recorder and
    // the warning log still exist to take what its destruction reports.
    test::WarningLog warnings;
    test::ChangeRecorder recorder;
    OwnerPtr<GalleryDefinition> gallery;
};

TEST(GalleryDefinitionTest, ANewGalleryHasNoCurrentItemAndAnnouncesItsCreation) {
    Harness h;
    GalleryDefinition& g = *h.gallery;
    EXPECT_EQ(g.GetId(), kId);
    EXPECT_EQ(g.GetCaption(), kCaption);
    // The constructor is given no tooltip, and the caption is answered in its place.
    EXPECT_EQ(g.GetTooltip(), kCaption);
    EXPECT_TRUE(g.IsVisible());
    EXPECT_TRUE(g.IsEnabled());
    EXPECT_EQ(g.GetType(), CDT_Gallery);
    EXPECT_EQ(g.GetColumnCount(), kColumns);
    EXPECT_EQ(g.GetItemWidth(), kWidth);
    EXPECT_EQ(g.GetItemHeight(), kHeight);
    // -1 stands for no selection. Asking for the current item in that state answers null without a
    // warning, as the count at the end of the test confirms.
    EXPECT_EQ(g.GetCurrentIndex(), -1);
    EXPECT_EQ(g.GetCurrentItem(), nullptr);
    EXPECT_THAT(g.GetAllItems(), IsEmpty());

    ASSERT_NE(g.GetEvent(), nullptr);
    EXPECT_EQ(g.GetEvent()->GetName(), L"GalleryEvent");
    EXPECT_EQ(g.GetEvent()->GetSender(), &g);
    test::ExpectAnnouncedCreation(g, L"GalleryDefineChangeEvent");
    EXPECT_EQ(h.warnings.Count(), 0u);
}

// The change event is declared before the items: made in the constructor body, its kind 4 meets
// a gallery whose items list exists (and is empty).
TEST(GalleryDefinitionTest, AKindFourHandlerMeetsAWholeGalleryWithoutItems) {
    test::WarningLog warnings;
    std::vector<std::string> read;
    // The gallery is passed as a factory, not as a finished object, because the reading has to
    // happen while its constructor is still running.
    OwnerPtr<GalleryDefinition> gallery = test::ReadAtCreation<GalleryDefinition>(
        [] {
            return OwnerPtr<GalleryDefinition>(
                new GalleryDefinition(kId, kCaption, kColumns, kWidth, kHeight));
        },
        [&](GalleryDefinition& g) {
            read.push_back("items " + std::to_string(g.GetAllItems().size()));
            read.push_back("index of a " + std::to_string(g.GetItemIndex(L"a")));
            read.push_back(g.GetItem(L"a") == nullptr ? "no item a" : "item a");
            read.push_back(g.GetCurrentItem() == nullptr ? "no current" : "current");
            read.push_back("current " + std::to_string(g.GetCurrentIndex()));
            read.push_back("columns " + std::to_string(g.GetColumnCount()));
            read.push_back(g.GetEvent() != nullptr ? "event" : "no event");
            // The handler runs while the change event is still being made, so the gallery's own
            // pointer to it is null at this moment.
            read.push_back(g.GetControlDefinitionChangeEvent() == nullptr ? "not yet stored"
                                                                          : "stored");
            read.push_back(g.GetId() == kId ? "its id" : "another id");
            // Even a change is kept; there is no change event yet to announce it on.
            read.push_back(g.AddItem(L"early", L"", L"", L"", Any()) ? "added" : "refused");
        });

    EXPECT_THAT(read,
                ElementsAre("items 0", "index of a -1", "no item a", "no current", "current -1",
                            "columns 4", "event", "not yet stored", "its id", "added"));
    // The item added during construction is still there afterwards: the rest of the constructor
    // does not reset the list.
    EXPECT_EQ(IdsOf(gallery->GetAllItems()), Ids{L"early"});
    EXPECT_EQ(warnings.Count(), 0u);
}

using Records = std::function<std::vector<Change>(const GalleryDefinition& g)>;

// One row of the operation table: the call, its answer and the complete state expected after it.
// Every row starts from a fresh gallery with a, b, c and b current, so rows do not depend on their
// order.
struct OperationCase {
    const char* name;
    std::function<bool(GalleryDefinition&)> call;
    bool result;
    std::vector<std::wstring> warnings;  // each reported by `function`
    // Stays empty in rows without warnings, where it is never compared.
    std::string function;
    Ids itemsAfter;
    int currentAfter;
    int columnsAfter;
    // A function and not a finished list, because the record of an arrival holds a pointer to an
    // item that exists only after the call has run.
    Records changes;  // the records expected; `g` is the gallery, for the items they concern
};

const Ids kThree{L"a", L"b", L"c"};

// Expects no record at all, for calls that change nothing and for SetCurrentIndex, which changes
// the index silently.
Records None() {
    return [](const GalleryDefinition&) { return std::vector<Change>(); };
}

// A call that changes the gallery as given, without a warning.
OperationCase Applies(const char* name, std::function<bool(GalleryDefinition&)> call,
                      Ids itemsAfter, int currentAfter, int columnsAfter, Records changes) {
    return {name,         std::move(call),   true, {}, "", std::move(itemsAfter), currentAfter,
            columnsAfter, std::move(changes)};
}

// A call that leaves the gallery as it was (items a, b, c, b current) and announces nothing.
OperationCase Keeps(const char* name, std::function<bool(GalleryDefinition&)> call, bool result,
                    std::vector<std::wstring> warnings = {}, std::string function = "") {
    // The answer is a parameter because leaving the gallery alone is not always a refusal:
    // selecting b again or setting 4 columns again answers true, while SetColumnCount(0) answers
    // false.
    return {name, std::move(call), result, std::move(warnings), std::move(function), kThree,
            1,    kColumns,        None()};
}

// For records that concern no item pointer and can therefore be written down before the call.
Records Just(Change change) {
    return [change](const GalleryDefinition&) { return std::vector<Change>{change}; };
}

// The record of an item arrival, concerning the item that now has `id`.
Records Arrival(int kind, int index, const std::wstring& id) {
    // The item is looked up when the function is called, after the operation. A lookup at table
    // construction would have no gallery to ask.
    return [kind, index, id](const GalleryDefinition& g) {
        return std::vector<Change>{Change{kind, g.GetItem(id), index, L"", L""}};
    };
}

// From items a, b, c with b current (index 1): each operation's answer, warnings, records and
// what it leaves. Item changes never move the current index.
TEST(GalleryDefinitionTest, EachOperationAnswersWarnsAndAnnouncesAsItsOwn) {
    // AddItem and InsertItem report a taken identifier with the same text, so the function name in
    // the row is what tells the two apart.
    const std::wstring unique = L"m_pGalleryItems内GalleryItem名字必须唯一";
    const std::string add = "velk::GalleryDefinition::AddItem";
    const std::string insert = "velk::GalleryDefinition::InsertItem";
    const std::string del = "velk::GalleryDefinition::DeleteItem";
    const std::string select = "velk::GalleryDefinition::SetCurrentGalleryItem";
    using G = GalleryDefinition;
    // Answers true on its own account, only to fit the signature of the table; the effect is
    // judged by the index left behind.
    const auto setIndex = [](int index) {
        return [index](G& g) {
            g.SetCurrentIndex(index);
            return true;
        };
    };
    // Rows show which number a record carries. An added item reports -1, an inserted one its new
    // position: x before c in a, b, c lands at 2. A deletion reports the position the item had, so
    // c gives 2. A taken identifier is checked before the reference, so when both are wrong only
    // the first is reported. Identifiers compare by case: A may join a, and B does not find b.
    // Clearing the selection with an empty identifier gives index -1. SetCurrentIndex takes 99 and
    // -7 without checking, warning or record.
    const OperationCase cases[] = {
        Applies(
            "AddItem", [](G& g) { return g.AddItem(L"d", L"D", L"", L"", Any()); },
            {L"a", L"b", L"c", L"d"}, 1, kColumns, Arrival(CDCT_ChildAdded, -1, L"d")),
        Keeps(
            "AddItem, identifier taken", [](G& g) { return g.AddItem(L"a", L"", L"", L"", Any()); },
            false, {unique}, add),
        Applies(
            "AddItem, identifier differing in case",
            [](G& g) { return g.AddItem(L"A", L"", L"", L"", Any()); }, {L"a", L"b", L"c", L"A"}, 1,
            kColumns, Arrival(CDCT_ChildAdded, -1, L"A")),
        Applies(
            "InsertItem before the first",
            [](G& g) { return g.InsertItem(L"a", L"x", L"X", L"", L"", Any()); },
            {L"x", L"a", L"b", L"c"}, 1, kColumns, Arrival(CDCT_ChildInserted, 0, L"x")),
        Applies(
            "InsertItem before the last",
            [](G& g) { return g.InsertItem(L"c", L"x", L"X", L"", L"", Any()); },
            {L"a", L"b", L"x", L"c"}, 1, kColumns, Arrival(CDCT_ChildInserted, 2, L"x")),
        Keeps(
            "InsertItem, reference absent",
            [](G& g) { return g.InsertItem(L"z", L"x", L"", L"", L"", Any()); }, false,
            {L"没找到插入参考的Item"}, insert),
        Keeps(
            "InsertItem, identifier taken and reference absent",
            [](G& g) { return g.InsertItem(L"z", L"a", L"", L"", L"", Any()); }, false, {unique},
            insert),
        Keeps(
            "InsertItem before itself",
            [](G& g) { return g.InsertItem(L"a", L"a", L"", L"", L"", Any()); }, false, {unique},
            insert),
        Applies(
            "DeleteItem before the current", [](G& g) { return g.DeleteItem(L"a"); }, {L"b", L"c"},
            1, kColumns, Just(Kind(CDCT_ChildDeleted, 0))),
        Applies(
            "DeleteItem, the last", [](G& g) { return g.DeleteItem(L"c"); }, {L"a", L"b"}, 1,
            kColumns, Just(Kind(CDCT_ChildDeleted, 2))),
        Keeps(
            "DeleteItem, absent", [](G& g) { return g.DeleteItem(L"z"); }, false, {L"找不到菜单项"},
            del),
        Keeps(
            "DeleteItem, case differs", [](G& g) { return g.DeleteItem(L"B"); }, false,
            {L"找不到菜单项"}, del),
        Applies(
            "DeleteAllItems", [](G& g) { return g.DeleteAllItems(); }, {}, 1, kColumns,
            Just(Kind(CDCT_AllChildrenDeleted))),
        Applies(
            "SetCurrentGalleryItem", [](G& g) { return g.SetCurrentGalleryItem(L"c"); }, kThree, 2,
            kColumns, Just(Kind(CDCT_StateChanged, -1, L"c"))),
        Keeps(
            "SetCurrentGalleryItem, the current one",
            [](G& g) { return g.SetCurrentGalleryItem(L"b"); }, true),
        Applies(
            "SetCurrentGalleryItem, cleared", [](G& g) { return g.SetCurrentGalleryItem(L""); },
            kThree, -1, kColumns, Just(Kind(CDCT_StateChanged, -1, L""))),
        Keeps(
            "SetCurrentGalleryItem, absent", [](G& g) { return g.SetCurrentGalleryItem(L"z"); },
            false, {L"没找到Item"}, select),
        Applies(
            "SetColumnCount", [](G& g) { return g.SetColumnCount(6); }, kThree, 1, 6,
            Just(Kind(CDCT_StateChanged))),
        Applies(
            "SetColumnCount(1)", [](G& g) { return g.SetColumnCount(1); }, kThree, 1, 1,
            Just(Kind(CDCT_StateChanged))),
        Keeps(
            "SetColumnCount, the stored count", [](G& g) { return g.SetColumnCount(kColumns); },
            true),
        Keeps(
            "SetColumnCount(0)", [](G& g) { return g.SetColumnCount(0); }, false),
        Keeps(
            "SetColumnCount(-3)", [](G& g) { return g.SetColumnCount(-3); }, false),
        Applies("SetCurrentIndex past the items", setIndex(99), kThree, 99, kColumns, None()),
        Applies("SetCurrentIndex, negative", setIndex(-7), kThree, -7, kColumns, None()),
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // The order matters: forgetting has to follow the filling, otherwise three arrivals and a
        // selection would stand before the record under test.
        h.WithThreeItems().Forget();

        EXPECT_EQ(c.call(*h.gallery), c.result);

        EXPECT_EQ(h.warnings.Messages(), c.warnings);
        for (const std::string& function : h.warnings.Functions()) {
            EXPECT_EQ(function, c.function);
        }
        // Built only now, when an added or inserted item can be found by its identifier.
        const std::vector<Change> expected = c.changes(*h.gallery);
        EXPECT_EQ(h.recorder.changes, expected);
        // Recorder and journal are two routes for the same change, and both have to show the same
        // records in the same order.
        EXPECT_EQ(test::JournalChanges(), expected);
        EXPECT_EQ(IdsOf(h.gallery->GetAllItems()), c.itemsAfter);
        EXPECT_EQ(h.gallery->GetCurrentIndex(), c.currentAfter);
        EXPECT_EQ(h.gallery->GetColumnCount(), c.columnsAfter);
        EXPECT_EQ(h.gallery->GetItemWidth(), kWidth);
        EXPECT_EQ(h.gallery->GetItemHeight(), kHeight);
    }
}

TEST(GalleryDefinitionTest, LookupsAnswerNullSilentlyOrWarnPastTheEnd) {
    Harness h;
    h.WithThreeItems().Forget();
    const GalleryDefinition& g = *h.gallery;
    // Lookups through the interface have to reach the same items as lookups on the class.
    const IGalleryDefinition& viaInterface = g;

    // Misses by identifier and a negative index are ordinary answers and stay silent; only an
    // index at or past the end, further down, is reported.
    EXPECT_EQ(g.GetItem(-1), nullptr);
    EXPECT_EQ(g.GetItem(L"z"), nullptr);
    EXPECT_EQ(g.GetItem(L"B"), nullptr);
    EXPECT_EQ(g.GetItemIndex(L"z"), -1);
    EXPECT_EQ(h.warnings.Count(), 0u);

    ASSERT_NE(g.GetItem(2), nullptr);
    EXPECT_EQ(g.GetItem(2)->GetId(), L"c");
    EXPECT_EQ(viaInterface.GetItem(L"b"), g.GetItem(1));
    EXPECT_EQ(g.GetItemIndex(L"c"), 2);
    EXPECT_EQ(g.GetCurrentItem(), g.GetItem(1));
    EXPECT_EQ(h.warnings.Count(), 0u);

    // With three items the valid indexes are 0 to 2, so 3 is the first one that is refused.
    EXPECT_EQ(g.GetItem(3), nullptr);
    EXPECT_THAT(h.warnings.Messages(), ElementsAre(L"索引不正确"));
    EXPECT_THAT(h.warnings.Functions(), ElementsAre("velk::GalleryDefinition::GetItem"));
}

// The current index is a position: item changes leave it where it was, and it designates
// whatever item stands there now, or nothing (with a warning) past the end.
TEST(GalleryDefinitionTest, TheCurrentPositionStaysWhereItWasAsItemsChange) {
    Harness h;
    h.WithThreeItems().Forget();
    GalleryDefinition& g = *h.gallery;

    // Removing a leaves b, c. Index 1 is untouched and now means c instead of b.
    ASSERT_TRUE(g.DeleteItem(L"a"));
    EXPECT_EQ(g.GetCurrentIndex(), 1);
    ASSERT_NE(g.GetCurrentItem(), nullptr);
    EXPECT_EQ(g.GetCurrentItem()->GetId(), L"c");

    // The item now at the current position counts as selected.
    h.Forget();
    EXPECT_TRUE(g.SetCurrentGalleryItem(L"c"));
    EXPECT_THAT(h.recorder.changes, IsEmpty());

    // Inserting x before b gives x, b, c, so index 1 moves its meaning from c back to b, again
    // without any change of the number.
    ASSERT_TRUE(g.InsertItem(L"b", L"x", L"X", L"", L"", Any()));
    EXPECT_EQ(g.GetCurrentIndex(), 1);
    EXPECT_EQ(g.GetCurrentItem()->GetId(), L"b");

    // The index stays 1 even with nothing left to point at; reading the index is silent, and only
    // resolving it to an item warns.
    ASSERT_TRUE(g.DeleteAllItems());
    h.warnings.Clear();
    EXPECT_EQ(g.GetCurrentIndex(), 1);
    EXPECT_EQ(g.GetCurrentItem(), nullptr);
    // GetCurrentItem has its own wording, different from the one GetItem uses for a bad index, so
    // the text alone shows which check was hit.
    EXPECT_THAT(h.warnings.Messages(), ElementsAre(L"index不正确"));
    EXPECT_THAT(h.warnings.Functions(), ElementsAre("velk::GalleryDefinition::GetCurrentItem"));

    // The boundary for an empty list: index 0 equals the item count of 0 and is already past the
    // end.
    g.SetCurrentIndex(0);
    h.warnings.Clear();
    EXPECT_EQ(g.GetCurrentItem(), nullptr);
    EXPECT_EQ(h.warnings.Count(), 1u);
}

TEST(GalleryDefinitionTest, EmptyGalleriesAndEmptySelectionsStillAnswer) {
    Harness h;
    h.Forget();
    GalleryDefinition& g = *h.gallery;

    EXPECT_TRUE(g.SetCurrentGalleryItem(L""));  // nothing was selected
    EXPECT_THAT(h.recorder.changes, IsEmpty());

    ASSERT_TRUE(g.AddItem(L"a", L"A", L"", L"", Any()));
    // Fetched while the item is in the gallery, because the expected record needs its pointer and
    // the lookup would answer null after the deletion.
    const IControlDefinition* pItem = g.GetItem(0);
    ASSERT_TRUE(g.DeleteItem(L"a"));
    // Emptying a gallery that is already empty still answers true and still announces, unlike
    // selecting what is already selected.
    EXPECT_TRUE(g.DeleteAllItems());
    EXPECT_EQ(h.recorder.changes,
              (std::vector<Change>{test::KindOf(CDCT_ChildAdded, pItem), Kind(CDCT_ChildDeleted, 0),
                                   Kind(CDCT_AllChildrenDeleted)}));
    EXPECT_EQ(h.warnings.Count(), 0u);
}

// The definition concerned of an arrival is the item itself while it lives, and reads null once
// the gallery has deleted it.
TEST(GalleryDefinitionTest, AnArrivalRecordConcernsTheNewItem) {
    std::vector<const IControlDefinition*> concerned;  // outlives the gallery's last words
    Harness h;
    // The handler reads the arguments during the emission. An arrival names its item by pointer,
    // so the identifier field of the arguments is empty.
    h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
        concerned.push_back(args.GetDefinition());
        EXPECT_EQ(args.GetControlId(), L"");
    };
    ASSERT_TRUE(h.gallery->AddItem(L"a", L"A", L"", L"", Any()));
    ASSERT_TRUE(h.gallery->InsertItem(L"a", L"x", L"X", L"", L"", Any()));
    // Announcements follow the order of the calls, a and then x, although x stands before a in the
    // gallery.
    ASSERT_THAT(concerned, ElementsAre(h.gallery->GetItem(L"a"), h.gallery->GetItem(L"x")));

    const WeakPtr<IControlDefinition> arrived(h.gallery->GetItem(L"x"));
    ASSERT_TRUE(h.gallery->DeleteItem(L"x"));
    EXPECT_EQ(arrived.Get(), nullptr);
}

TEST(GalleryDefinitionTest, DeleteAllItemsDestroysFirstToLastBeforeItAnnounces) {
    Harness h;
    h.gallery->AddItem(L"a", L"", L"", L"", Any(Traced{1}));
    h.gallery->AddItem(L"b", L"", L"", L"", Any(Traced{2}));
    h.gallery->AddItem(L"c", L"", L"", L"", Any(Traced{3}));
    // Drops whatever the Any values logged while they were handed over, leaving only the
    // destruction of the stored items for the comparison.
    TraceLog().clear();
    h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
        // The destruction notice comes while h.gallery is itself going away, so the handler leaves
        // before it would read the gallery through that pointer.
        if (args.GetType() != CDCT_EventDestroyed) {
            TraceLog().push_back("kind " + std::to_string(args.GetType()) + " with " +
                                 std::to_string(h.gallery->GetAllItems().size()) + " items");
        }
    };

    EXPECT_TRUE(h.gallery->DeleteAllItems());

    // The handler writes to the same log as the policy, which makes the order visible: all three
    // items are gone, and the list reads as empty, before kind 3 is announced.
    EXPECT_THAT(TraceLog(), ElementsAre("item 1 destroyed", "item 2 destroyed", "item 3 destroyed",
                                        "kind 3 with 0 items"));
}

// Kind 5 comes after the items are gone: the destructor empties them first to last and then
// lets the change event go, so its handlers meet a living gallery with an empty items list.
TEST(GalleryDefinitionTest, AKindFiveHandlerMeetsTheGalleryWithoutItems) {
    OwnerPtr<GalleryDefinition> gallery(
        new GalleryDefinition(kId, kCaption, kColumns, kWidth, kHeight));
    gallery->AddItem(L"a", L"", L"", L"", Any(Traced{1}));
    gallery->AddItem(L"b", L"", L"", L"", Any(Traced{2}));
    gallery->AddItem(L"c", L"", L"", L"", Any(Traced{3}));
    // The selection and the 7 columns differ from a new gallery's -1 and 4, so the handler can see
    // that these values are still kept during destruction.
    gallery->SetCurrentGalleryItem(L"b");
    gallery->SetColumnCount(7);
    // Links to an item instead of the gallery, to show from inside the handler that the item has
    // already been destroyed.
    const WeakPtr<IControlDefinition> itemLink(gallery->GetItem(L"a"));
    std::vector<std::wstring> warningsDuringKindFive;
    TraceLog().clear();

    test::ReadAtDestruction(gallery, [&](GalleryDefinition& g) {
        TraceLog().push_back("kind 5");
        EXPECT_EQ(itemLink.Get(), nullptr);
        // A log of its own separates warnings raised by the reads in this handler from everything
        // before it. Its messages are copied out at the end, since the log ends with the handler.
        test::WarningLog during;
        EXPECT_EQ(g.GetId(), kId);
        EXPECT_EQ(g.GetTooltip(), kCaption);
        EXPECT_TRUE(g.IsVisible());
        EXPECT_THAT(g.GetAllItems(), IsEmpty());
        EXPECT_EQ(g.GetItemIndex(L"a"), -1);
        EXPECT_EQ(g.GetItem(L"a"), nullptr);
        EXPECT_EQ(g.GetCurrentIndex(), 1);
        EXPECT_EQ(g.GetColumnCount(), 7);
        EXPECT_EQ(g.GetItemWidth(), kWidth);
        EXPECT_EQ(g.GetCurrentItem(), nullptr);  // position 1 holds nothing now
        // A fatal check leaves only this lambda, not the test; the copy of the warnings below
        // would then be skipped and the comparison after the destruction would fail too.
        ASSERT_NE(g.GetEvent(), nullptr);
        EXPECT_EQ(g.GetEvent()->GetName(), L"GalleryEvent");
        EXPECT_EQ(g.GetControlDefinitionChangeEvent(), nullptr);  // on its way out
        warningsDuringKindFive = during.Messages();
    });

    EXPECT_THAT(TraceLog(),
                ElementsAre("item 1 destroyed", "item 2 destroyed", "item 3 destroyed", "kind 5"));
    EXPECT_THAT(warningsDuringKindFive, ElementsAre(L"index不正确"));
}

// Takes the interface, not the class, so that each call goes through the interface into a gallery
// that ends during the call.
struct DestroyingCase {
    const char* name;
    std::function<bool(IGalleryDefinition&)> operation;
};

// A handler that destroys the gallery from inside an operation's emission: the operation answers
// true and touches nothing of the gallery again, whether the gallery is owned by the caller or
// by the library, and whether the call came directly or through the gallery's interface.
TEST(GalleryDefinitionTest, AHandlerMayDestroyTheGalleryDuringAnEmission) {
    const DestroyingCase cases[] = {
        {"AddItem",
         [](IGalleryDefinition& g) { return g.AddItem(L"d", L"D", L"", L"", Any(Traced{4})); }},
        {"InsertItem",
         [](IGalleryDefinition& g) {
             return g.InsertItem(L"b", L"x", L"X", L"", L"", Any(Traced{5}));
         }},
        {"DeleteItem", [](IGalleryDefinition& g) { return g.DeleteItem(L"b"); }},
        {"DeleteAllItems", [](IGalleryDefinition& g) { return g.DeleteAllItems(); }},
        {"SetCurrentGalleryItem",
         [](IGalleryDefinition& g) { return g.SetCurrentGalleryItem(L"c"); }},
        {"SetCurrentGalleryItem, cleared",
         [](IGalleryDefinition& g) { return g.SetCurrentGalleryItem(L""); }},
        {"SetColumnCount", [](IGalleryDefinition& g) { return g.SetColumnCount(9); }},
    };
    // Each operation runs twice, since the handler destroys the gallery differently for each
    // owner: by resetting the harness pointer, or by deleting it from the library by identifier.
    for (const bool inLibrary : {false, true}) {
        for (const DestroyingCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inLibrary ? ", in the library" : ", owned"));
            Harness h;
            h.WithThreeItems();
            ControlDefinitionLibrary library;
            // Taken before ownership moves: afterwards h.gallery is empty in the library case, and
            // the call still needs a way to reach the gallery.
            GalleryDefinition* pGallery = h.gallery.get();
            if (inLibrary) {
                ASSERT_TRUE(library.AddControlDefinition(std::move(h.gallery)));
            }
            // Attached after the harness recorder, so it stands behind the destroying handler. It
            // must not hear the operation's own change, because the gallery is gone before its
            // turn comes.
            test::ChangeRecorder later(pGallery->GetControlDefinitionChangeEvent());
            h.Forget();
            int destroyedAt = 0;
            h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
                // Destroying the gallery announces a further change to this same handler. Leaving
                // early keeps it from destroying the gallery a second time, and keeps the count at
                // 1.
                if (args.GetType() == CDCT_EventDestroyed) {
                    return;
                }
                ++destroyedAt;
                if (inLibrary) {
                    library.DeleteControlDefinition(kId);
                } else {
                    h.gallery = nullptr;
                }
            };

            // The gallery is alive when the call begins and gone when it returns, so from here on
            // only the answer and the recorders may be used, not pGallery.
            EXPECT_TRUE(c.operation(*pGallery));

            EXPECT_EQ(destroyedAt, 1);
            EXPECT_EQ(library.GetControlDefinition(kId), nullptr);
            EXPECT_FALSE(h.gallery);
            // Two records: the change of the operation itself, then the destruction it led to.
            ASSERT_EQ(h.recorder.changes.size(), 2u);
            EXPECT_EQ(h.recorder.changes.back().kind, CDCT_EventDestroyed);
            // The handler after the destroying one heard only the destruction.
            EXPECT_THAT(later.Kinds(), ElementsAre(CDCT_EventDestroyed));
            // A fatal check, because calling back() on an empty vector is undefined.
            ASSERT_FALSE(JournalProvider::GetRecords().empty());
            EXPECT_EQ(JournalProvider::GetRecords().back().kind, CDCT_EventDestroyed);
        }
    }
}

// A handler may also change the gallery from inside an emission; the outer operation keeps its
// own answer and each change is announced once.
TEST(GalleryDefinitionTest, AHandlerMayChangeTheGalleryDuringAnEmission) {
    Harness h;
    h.WithThreeItems().Forget();
    // The handler acts on the first announcement only; its own deletion announces again, and a
    // second run would find no d to delete.
    h.recorder.RunOnce([&] { EXPECT_TRUE(h.gallery->DeleteItem(L"d")); });

    // Answers true although d is gone by the time the call returns: the answer tells that the item
    // was added, not that it is still there.
    EXPECT_TRUE(h.gallery->AddItem(L"d", L"D", L"", L"", Any()));

    EXPECT_EQ(IdsOf(h.gallery->GetAllItems()), (Ids{L"a", L"b", L"c"}));
    EXPECT_THAT(h.recorder.Kinds(), ElementsAre(CDCT_ChildAdded, CDCT_ChildDeleted));
    EXPECT_EQ(test::JournalChanges().size(), 2u);
    EXPECT_EQ(h.warnings.Count(), 0u);
}

// --- Gallery items.

class GalleryItemDefinitionTest : public ::testing::Test {
protected:
    // The link reader is set through a static call and would otherwise keep serving a made-up
    // executable path to later tests.
    void TearDown() override { ExecutablePath::ResetLinkReader(); }

    // Stands in for reading the executable's link. It copies at most the size of the buffer,
    // writes no terminating zero and answers the number of bytes: the 18 characters of
    // "/opt/velk/bin/host" give 18, or 10 with a buffer of 10. The path is captured by value
    // because the reader is used after this function has returned.
    static void ServeExecutable(const std::string& path) {
        ExecutablePath::SetLinkReader([path](char* buffer, std::size_t size) {
            const std::size_t count = std::min(size, path.size());
            std::memcpy(buffer, path.data(), count);
            return static_cast<std::ptrdiff_t>(count);
        });
    }
};

TEST_F(GalleryItemDefinitionTest, AnItemKeepsWhatItWasGivenAndCannotBeBlocked) {
    test::WarningLog warnings;
    // The const object shows that the getters need no changeable item; the second one is there for
    // BlockControlHandler.
    const GalleryItemDefinition constItem(L"item.Red", L"红", L"红色", L"", Any(42));
    GalleryItemDefinition item(L"item.Red", L"红", L"红色", L"", Any(42));
    EXPECT_EQ(constItem.GetId(), L"item.Red");
    EXPECT_EQ(constItem.GetCaption(), L"红");
    EXPECT_EQ(constItem.GetTooltip(), L"红色");
    EXPECT_EQ(constItem.GetType(), CDT_GalleryItem);
    // Held in a local so that the pointer AnyCast answers is read while the Any is alive.
    const Any data = constItem.GetUserData();
    ASSERT_NE(AnyCast<int>(data), nullptr);
    EXPECT_EQ(*AnyCast<int>(data), 42);
    EXPECT_TRUE(
        IsEmptyAny(GalleryItemDefinition(L"item.None", L"", L"", L"", Any()).GetUserData()));

    // Blocking and unblocking are both refused silently, and the item stays visible and enabled.
    EXPECT_FALSE(item.BlockControlHandler(true));
    EXPECT_FALSE(item.BlockControlHandler(false));
    EXPECT_TRUE(item.IsVisible());
    EXPECT_TRUE(item.IsEnabled());
    EXPECT_EQ(warnings.Count(), 0u);
}

// An empty path skips the resolution and stays empty. An absolute one passes through it, which
// counts as 1, and comes back unchanged.
struct IconCase {
    const char* name;
    std::wstring given;
    std::wstring stored;
    int resolutions;  // calls of the path resolution
};

// The icon path is made absolute against the executable's folder once, at construction.
TEST_F(GalleryItemDefinitionTest, TheIconPathIsMadeAbsoluteAtConstructionOnly) {
    ServeExecutable("/opt/velk/bin/host");
    const IconCase cases[] = {
        {"empty", L"", L"", 0},
        {"relative", L"icons/red.png", L"/opt/velk/bin/icons/red.png", 1},
        {"absolute", L"/usr/share/red.png", L"/usr/share/red.png", 1},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is static and keeps growing over the whole run, so only the difference from
        // this point belongs to the case.
        const int before = FilePath::GetAbsolutePathCallCount();
        // Set again for every case, because the end of the previous round moved the executable to
        // another folder.
        ServeExecutable("/opt/velk/bin/host");
        GalleryItemDefinition item(L"item", L"", L"", c.given, Any());
        EXPECT_EQ(FilePath::GetAbsolutePathCallCount() - before, c.resolutions);
        EXPECT_EQ(item.GetIconPath(), c.stored);

        // Shows that the getter does not resolve again: if it did, the relative case would now
        // answer "/elsewhere/icons/red.png" and the count would rise.
        ServeExecutable("/elsewhere/host");
        EXPECT_EQ(item.GetIconPath(), c.stored);
        EXPECT_EQ(FilePath::GetAbsolutePathCallCount() - before, c.resolutions);
    }
}

TEST_F(GalleryItemDefinitionTest, TheGalleryBuildsItsItemsWithTheGivenValues) {
    ServeExecutable("/opt/velk/bin/host");
    Harness h;
    ASSERT_TRUE(h.gallery->AddItem(L"a", L"甲", L"提示", L"icons/a.png", Any(7)));
    // The second item takes the other way in, through InsertItem, and has no icon, so both ways of
    // building an item are compared with the values given.
    ASSERT_TRUE(h.gallery->InsertItem(L"a", L"x", L"乙", L"", L"", Any(8)));
    const IGalleryItemDefinition* pA = h.gallery->GetItem(L"a");
    ASSERT_NE(pA, nullptr);
    EXPECT_EQ(pA->GetCaption(), L"甲");
    EXPECT_EQ(pA->GetTooltip(), L"提示");
    EXPECT_EQ(pA->GetIconPath(), L"/opt/velk/bin/icons/a.png");
    const Any data = pA->GetUserData();
    ASSERT_NE(AnyCast<int>(data), nullptr);
    EXPECT_EQ(*AnyCast<int>(data), 7);
    EXPECT_EQ(h.gallery->GetItem(L"x")->GetIconPath(), L"");
    EXPECT_EQ(h.gallery->GetItem(L"x")->GetType(), CDT_GalleryItem);
}

// --- The gallery event: registered handlers stay, and no operation of the gallery fires it.

using MockGalleryEventHandler = test::MockEventHandler<IGalleryEventHandler, IGalleryEventArgs>;

// The strict mock fails the test on any call that was not expected, and none is expected here, so
// running the operations is itself the check.
TEST(GalleryEventTest, NoOperationOfTheGalleryFiresItsEvent) {
    Harness h;
    h.WithThreeItems();
    ::testing::StrictMock<MockGalleryEventHandler> handler;
    IGalleryEvent* pEvent = h.gallery->GetEvent();
    EXPECT_TRUE(pEvent->Add(&handler));
    // A handler is registered once: the second Add is refused and the count below stays 1.
    // Deleting works the same way, true the first time and false after that.
    EXPECT_FALSE(pEvent->Add(&handler));

    GalleryDefinition& g = *h.gallery;
    g.AddItem(L"d", L"", L"", L"", Any());
    g.InsertItem(L"a", L"x", L"", L"", L"", Any());
    g.DeleteItem(L"x");
    g.SetCurrentGalleryItem(L"c");
    g.SetCurrentIndex(0);
    g.SetColumnCount(2);
    g.DeleteAllItems();

    EXPECT_EQ(static_cast<GalleryEvent*>(pEvent)->GetHandlerCount(), 1);
    EXPECT_TRUE(pEvent->Delete(&handler));
    EXPECT_FALSE(pEvent->Delete(&handler));
}

// An event interface that is not a gallery event, for arguments emitted elsewhere.
class IOtherEvent : public IEvent {
public:
    virtual std::wstring GetName() const = 0;
    virtual bool Add(IGalleryEventHandler* pHandler) = 0;
    virtual bool Delete(IGalleryEventHandler* pHandler) = 0;
    virtual IGalleryDefinition* GetSender() const = 0;
};

using OtherEvent = Event<IGalleryDefinition, IOtherEvent, IGalleryEventHandler, GalleryEventArgs>;

// The warnings are listed in the order they come, those raised inside emit before the one from the
// read after it.
struct ArgsCase {
    const char* name;
    std::function<void(GalleryEventArgs&)> emit;  // emits the arguments, or not
    std::wstring expected;                        // the id of the item answered, or empty
    std::vector<std::wstring> warnings;
};

// Arguments fired by outside code answer the sending gallery's item at their position, each
// missing link reported with its own text.
TEST(GalleryEventArgsTest, TheCurrentItemIsTheSendersItemAtTheStoredPosition) {
    Harness h;
    h.WithThreeItems();
    GalleryDefinition& g = *h.gallery;
    auto* pEvent = static_cast<GalleryEvent*>(g.GetEvent());
    // The arguments reach the item by way of event, sender and position, and the event counts only
    // while it lives. The gallery's own event outlasts the call, so position 2 answers c. The
    // temporary event ends with its statement, and reading afterwards reports the event as empty,
    // just as if the arguments had never been emitted.
    const ArgsCase cases[] = {
        {"never emitted", [](GalleryEventArgs&) {}, L"", {L"pEvent为空"}},
        {"emitted by the gallery event",
         [pEvent](GalleryEventArgs& a) { pEvent->Emit(&a); },
         L"c",
         {}},
        {"emitted by an event that is gone",
         [&g](GalleryEventArgs& a) { GalleryEvent(L"GalleryEvent", &g).Emit(&a); },
         L"",
         {L"pEvent为空"}},
        {"emitted by another kind of event",
         [&g](GalleryEventArgs& a) {
             // A local event, alive for the read inside this lambda and gone for the read in the
             // loop. That is why this row lists two warnings: first the wrong kind of event, then
             // no event.
             OtherEvent other(L"Other", &g);
             other.Emit(&a);
             EXPECT_EQ(a.GetCurrentItem(), nullptr);
         },
         L"",
         {L"pGalleryEvent为空", L"pEvent为空"}},
        {"emitted by a gallery event without sender",
         [](GalleryEventArgs& a) {
             // The same two reads as in the row before: while the event lives its null sender is
             // reported, and after its end the event itself.
             GalleryEvent orphan(L"GalleryEvent", nullptr);
             orphan.Emit(&a);
             EXPECT_EQ(a.GetCurrentItem(), nullptr);
         },
         L"",
         {L"gallery为空", L"pEvent为空"}},
    };
    for (const ArgsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New arguments for every case, so none inherits the event of the case before.
        GalleryEventArgs args(static_cast<GalleryEventType>(3), 2, L"text");
        test::WarningLog warnings;
        c.emit(args);
        const IGalleryItemDefinition* pItem = args.GetCurrentItem();
        // No item compares as an empty identifier, which is clear here because a, b and c all have
        // one.
        EXPECT_EQ(pItem != nullptr ? pItem->GetId() : L"", c.expected);
        EXPECT_EQ(warnings.Messages(), c.warnings);
        for (const std::string& function : warnings.Functions()) {
            EXPECT_EQ(function, "velk::GalleryEventArgs::GetCurrentItem");
        }
        EXPECT_EQ(args.GetType(), static_cast<GalleryEventType>(3));
    }
}

// Position 3 is one past the last of three items. Event and sender are both in place, so the
// arguments report nothing themselves and the warning comes from the gallery's GetItem.
TEST(GalleryEventArgsTest, APositionPastTheItemsGetsTheGallerysOwnWarning) {
    Harness h;
    h.WithThreeItems();
    auto* pEvent = static_cast<GalleryEvent*>(h.gallery->GetEvent());
    ::testing::NiceMock<MockGalleryEventHandler> handler;
    std::vector<const IEvent*> seen;
    // The arguments are read inside the handler, where they already know the event that is
    // emitting them; the pointer is kept for the comparison after the emission.
    ON_CALL(handler, On).WillByDefault([&](IGalleryEventArgs* pArgs) {
        seen.push_back(pArgs->GetEvent());
        EXPECT_EQ(pArgs->GetCurrentItem(), nullptr);
    });
    pEvent->Add(&handler);
    test::WarningLog warnings;

    GalleryEventArgs args(static_cast<GalleryEventType>(0), 3, L"");
    pEvent->Emit(&args);

    EXPECT_THAT(seen, ElementsAre(pEvent));
    EXPECT_THAT(warnings.Messages(), ElementsAre(L"索引不正确"));
    EXPECT_THAT(warnings.Functions(), ElementsAre("velk::GalleryDefinition::GetItem"));
}

}  // namespace
}  // namespace velk
