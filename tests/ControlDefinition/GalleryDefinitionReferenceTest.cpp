// The gallery reference: its row of the reference suite, and what it passes through to its
// gallery.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/ControlDefinitionLibrary.h"
#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/GalleryDefinition.h"
#include "ControlDefinition/GalleryDefinitionReference.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "VelkDevService/StringUtil.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/Any.h"
#include "interface/AnyCast.h"
#include "interface/IGalleryEvent.h"
#include "interface/IGalleryEventArgs.h"
#include "interface/IGalleryEventHandler.h"
#include "interface/IGalleryItemDefinition.h"
#include "interface/OwnerPtr.h"
#include "support/ChangeRecorder.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The non-virtual operations exist on both classes but not on their interface: `call` runs on
// whichever of the two `via` is.
template <class Call>
auto OnEither(IGalleryDefinition& via, Call call) {
    // The pointer form of the cast gives null for a plain gallery, so control falls to the second
    // cast, whose reference form throws std::bad_cast for an object that is neither class. The two
    // returns share one deduced type, so a call compiles only if both classes answer it with
    // exactly the same type.
    if (auto* pReference = dynamic_cast<GalleryDefinitionReference*>(&via)) {
        return call(*pReference);
    }
    return call(dynamic_cast<GalleryDefinition&>(via));
}

// Logs into the road any gallery event that reaches it; the gallery fires none.
class RecordingGalleryEventHandler : public IGalleryEventHandler {
public:
    // The road is held by reference, so it must outlive the handler.
    explicit RecordingGalleryEventHandler(test::Road& road) : m_road(road) {}
    void On(IGalleryEventArgs* /*pArgs*/) override { m_road.push_back("gallery event"); }

private:
    test::Road& m_road;
};

// A null item reads as "-". Items are told apart by identifier rather than by address, so the
// answer does not depend on which gallery object holds them.
std::string IdOf(const IGalleryItemDefinition* pItem) {
    return pItem != nullptr ? StringUtil::ToString(pItem->GetId()) : "-";
}

// The gallery's traits for the reference suite (the contract is at the top of its header).
struct GalleryReferenceTraits {
    using Definition = GalleryDefinition;
    using Interface = IGalleryDefinition;
    using Reference = GalleryDefinitionReference;
    using Observer = RecordingGalleryEventHandler;
    // The log names a function as this text, "::" and the operation, as in
    // velk::GalleryDefinitionReference::GetCurrentIndex.
    static constexpr const char* kReferenceName = "velk::GalleryDefinitionReference";
    static constexpr const char* kReferenceSource = "GalleryDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_Gallery;
    static constexpr bool kHasChangeEvent = true;

    // The target starts without items. The three numbers differ from one another, so a getter that
    // answered with the wrong one would show.
    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new GalleryDefinition(id, L"样式", 4, 32, 24));
    }

    // The operation is ignored because the gallery reference logs the same text whichever call
    // finds its gallery gone.
    static std::wstring DeadMessage(const std::string& /*operation*/) {
        return L"m_wpGalleryDefinition为空";
    }

    // Each row holds the operation's name, the answer expected once the gallery is gone, and the
    // call to make. Overloads share a name, so GetItem appears twice, by identifier and by
    // position. The casts on nullptr give the expected answer the pointer type of the call.
    // Failure values are not uniform: GetItemIndex answers -1, GetCurrentIndex 0.
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        using R = test::Rows<Interface>;
        using Items = std::vector<IGalleryItemDefinition*>;
        // The size getters, GetColumnCount and SetCurrentIndex are not on the interface, so those
        // rows need the concrete class. They capture this lambda by value, since the returned rows
        // outlive the function.
        const auto reference = [](Interface& r) -> Reference& {
            return dynamic_cast<Reference&>(r);
        };
        return test::Concat(
            test::CommonOrphanedCalls<Interface>(),
            {
                R::Answers("AddItem", false,
                           [](Interface& r) { return r.AddItem(L"a", L"A", L"", L"", Any(7)); }),
                R::Answers(
                    "InsertItem", false,
                    [](Interface& r) { return r.InsertItem(L"a", L"x", L"", L"", L"", Any(7)); }),
                R::Answers("DeleteItem", false, [](Interface& r) { return r.DeleteItem(L"a"); }),
                R::Answers("DeleteAllItems", false,
                           [](Interface& r) { return r.DeleteAllItems(); }),
                R::Answers("GetItem", static_cast<IGalleryItemDefinition*>(nullptr),
                           [](Interface& r) { return r.GetItem(L"a"); }),
                R::Answers("GetItem", static_cast<IGalleryItemDefinition*>(nullptr),
                           [](Interface& r) { return r.GetItem(0); }),
                R::Answers("GetItemIndex", -1, [](Interface& r) { return r.GetItemIndex(L"a"); }),
                R::Answers("GetAllItems", Items(), [](Interface& r) { return r.GetAllItems(); }),
                R::Answers("GetCurrentItem", static_cast<const IGalleryItemDefinition*>(nullptr),
                           [](Interface& r) { return r.GetCurrentItem(); }),
                R::Answers("GetCurrentIndex", 0, [](Interface& r) { return r.GetCurrentIndex(); }),
                R::Answers("SetCurrentGalleryItem", false,
                           [](Interface& r) { return r.SetCurrentGalleryItem(L""); }),
                R::Answers("SetColumnCount", false,
                           [](Interface& r) { return r.SetColumnCount(2); }),
                R::Answers("GetEvent", static_cast<IGalleryEvent*>(nullptr),
                           [](Interface& r) { return r.GetEvent(); }),
                R::Answers("GetItemWidth", 0,
                           [=](Interface& r) { return reference(r).GetItemWidth(); }),
                R::Answers("GetItemHeight", 0,
                           [=](Interface& r) { return reference(r).GetItemHeight(); }),
                R::Answers("GetColumnCount", 0,
                           [=](Interface& r) { return reference(r).GetColumnCount(); }),
                R::AnswersNothing("SetCurrentIndex",
                                  [=](Interface& r) { reference(r).SetCurrentIndex(1); }),
            });
    }

    // Items a, b, c (user data 1, 2, 3), b current, the observer on the gallery event.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer& observer) {
        // The gallery starts with the same constructor numbers as MakeTarget, so SetColumnCount(4)
        // in the rows below is the unchanged case.
        OwnerPtr<Definition> gallery(new GalleryDefinition(id, L"样式", 4, 32, 24));
        // The user data differs per item, so an answer taken from the wrong item can be seen in
        // its number. Having b current leaves one item on either side of it.
        gallery->AddItem(L"a", L"A", L"tip a", L"", Any(1));
        gallery->AddItem(L"b", L"B", L"tip b", L"", Any(2));
        gallery->AddItem(L"c", L"C", L"tip c", L"", Any(3));
        gallery->SetCurrentGalleryItem(L"b");
        // The caller owns the observer; only its address is handed to the event.
        gallery->GetEvent()->Add(&observer);
        return gallery;
    }

    // In each row, via is the object the operation goes through and g is the gallery itself, used
    // to see what arrived. Answers are turned into text so that rows of different result types fit
    // one table. The identifiers and positions rely on the items a, b, c from MakeTwin: z is
    // absent and position 3 is one past the end.
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        using G = GalleryDefinition;
        using I = IGalleryDefinition;
        // Text lets a success flag be joined with a number in one answer, such as true41.
        const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
        return test::Concat(
            test::CommonBoundCalls<I, G>(),
            {
                {"AddItem, with its user data",
                 [=](I& via, G& g) {
                     // The item is added through via but read back from g, so the row shows that
                     // the user data reached the gallery: a successful add reads true41.
                     const bool added = via.AddItem(L"d", L"D", L"tip", L"", Any(41));
                     // The value is kept in a local because AnyCast on it gives a pointer into it,
                     // which is dereferenced on the next line.
                     const Any data = g.GetItem(L"d")->GetUserData();
                     return yes(added) + std::to_string(*AnyCast<int>(data));
                 }},
                {"AddItem, identifier taken",
                 [=](I& via, G&) { return yes(via.AddItem(L"a", L"", L"", L"", Any())); }},
                {"InsertItem, with its user data",
                 [=](I& via, G& g) {
                     // If x goes in ahead of b, it takes position 1 and the row reads true42.
                     // Behind b, position 1 would still be b and the row would read true2.
                     const bool inserted = via.InsertItem(L"b", L"x", L"X", L"", L"", Any(42));
                     const Any data = g.GetItem(1)->GetUserData();
                     return yes(inserted) + std::to_string(*AnyCast<int>(data));
                 }},
                {"InsertItem, reference absent",
                 [=](I& via, G&) { return yes(via.InsertItem(L"z", L"x", L"", L"", L"", Any())); }},
                {"DeleteItem", [=](I& via, G&) { return yes(via.DeleteItem(L"a")); }},
                {"DeleteItem, absent", [=](I& via, G&) { return yes(via.DeleteItem(L"z")); }},
                {"DeleteAllItems", [=](I& via, G&) { return yes(via.DeleteAllItems()); }},
                {"GetItem by identifier",
                 [](I& via, G& g) {
                     // Pointers are compared, so a copy with the same identifier would count as
                     // another item. Position 2 is c.
                     return std::string(via.GetItem(L"c") == g.GetItem(2) ? "its item" : "another");
                 }},
                {"GetItem by identifier, absent",
                 [](I& via, G&) { return IdOf(via.GetItem(L"z")); }},
                {"GetItem by position", [](I& via, G&) { return IdOf(via.GetItem(1)); }},
                {"GetItem past the end", [](I& via, G&) { return IdOf(via.GetItem(3)); }},
                {"GetItemIndex", [](I& via, G&) { return std::to_string(via.GetItemIndex(L"c")); }},
                {"GetAllItems",
                 [](I& via, G& g) {
                     // The lists hold pointers, so they are equal only when they have the same
                     // item objects in the same order.
                     return std::string(via.GetAllItems() == g.GetAllItems() ? "its items"
                                                                             : "others");
                 }},
                {"GetCurrentItem", [](I& via, G&) { return IdOf(via.GetCurrentItem()); }},
                {"GetCurrentIndex",
                 [](I& via, G&) { return std::to_string(via.GetCurrentIndex()); }},
                {"SetCurrentGalleryItem",
                 [=](I& via, G&) { return yes(via.SetCurrentGalleryItem(L"c")); }},
                {"SetCurrentGalleryItem, cleared",
                 [=](I& via, G&) { return yes(via.SetCurrentGalleryItem(L"")); }},
                {"SetCurrentGalleryItem, absent",
                 [=](I& via, G&) { return yes(via.SetCurrentGalleryItem(L"z")); }},
                {"SetColumnCount", [=](I& via, G&) { return yes(via.SetColumnCount(6)); }},
                {"SetColumnCount, unchanged",
                 [=](I& via, G&) { return yes(via.SetColumnCount(4)); }},
                {"SetColumnCount(0)", [=](I& via, G&) { return yes(via.SetColumnCount(0)); }},
                {"GetEvent",
                 [](I& via, G& g) {
                     // Identity matters here: handlers added through via must land on the
                     // gallery's own event, not on one kept by the reference.
                     return std::string(via.GetEvent() == g.GetEvent() ? "its event" : "another");
                 }},
                {"GetItemWidth",
                 [](I& via, G&) {
                     // The generic lambda is compiled once for each class, since the interface
                     // does not declare this getter.
                     return std::to_string(OnEither(via, [](auto& x) { return x.GetItemWidth(); }));
                 }},
                {"GetItemHeight",
                 [](I& via, G&) {
                     return std::to_string(
                         OnEither(via, [](auto& x) { return x.GetItemHeight(); }));
                 }},
                {"GetColumnCount",
                 [](I& via, G&) {
                     return std::to_string(
                         OnEither(via, [](auto& x) { return x.GetColumnCount(); }));
                 }},
                {"SetCurrentIndex past the items, then the current item",
                 [](I& via, G&) {
                     // The setter returns nothing, so its effect is read through the current item.
                     // Position 7 lies beyond the last item, 2, which leaves no current item and
                     // gives "-".
                     OnEither(via, [](auto& x) { x.SetCurrentIndex(7); });
                     return IdOf(via.GetCurrentItem());
                 }},
                {"GetControlDefinitionChangeEvent",
                 [](I& via, G& g) {
                     // As with the gallery event, the two addresses must match; an event of the
                     // reference's own would read as another.
                     return std::string(OnEither(via,
                                                 [](auto& x) {
                                                     return x.GetControlDefinitionChangeEvent();
                                                 }) == g.GetControlDefinitionChangeEvent()
                                            ? "its change event"
                                            : "another");
                 }},
            });
    }

    // What a bound operation may have changed, read straight from the gallery.
    static std::string StateOf(GalleryDefinition& gallery) {
        // For the gallery as MakeTwin leaves it, the text begins "items a,b,c, current 1 columns
        // 4".
        std::string items;
        for (const IGalleryItemDefinition* pItem : gallery.GetAllItems()) {
            items += IdOf(pItem) + ",";
        }
        // The current index is read rather than the current item, because GetCurrentItem logs a
        // warning when the index is out of range, and reading the state would then add to the log.
        return "items " + items + " current " + std::to_string(gallery.GetCurrentIndex()) +
               " columns " + std::to_string(gallery.GetColumnCount()) + " size " +
               std::to_string(gallery.GetItemWidth()) + "x" +
               std::to_string(gallery.GetItemHeight());
    }
};

// This runs the whole typed suite against the traits above. The suite reaches the gallery only
// through them, so a new gallery operation is covered once it has its rows there.
INSTANTIATE_TYPED_TEST_SUITE_P(Gallery, DefinitionReferenceSuite, GalleryReferenceTraits);

// --- What only the gallery reference shows.

class GalleryDefinitionReferenceTest : public ::testing::Test {
protected:
    // The tests delete the gallery from the library by this identifier. Its initialiser runs
    // before the constructor body that uses it.
    const std::wstring kId = L"gallery.Styles";

    GalleryDefinitionReferenceTest() {
        OwnerPtr<GalleryDefinition> gallery(new GalleryDefinition(kId, L"样式", 4, 32, 24));
        gallery->AddItem(L"a", L"A", L"", L"", Any(1));
        gallery->AddItem(L"b", L"B", L"", L"", Any(2));
        // The raw pointer has to be taken before the move, which hands the gallery over to the
        // library.
        m_pGallery = gallery.get();
        m_library.AddControlDefinition(std::move(gallery));
        // Listening starts after the two items are in, so their additions are not among the
        // recorded changes. The journal and the log are emptied last, so each test counts from
        // zero.
        m_recorder.Listen(m_pGallery->GetControlDefinitionChangeEvent());
        JournalProvider::ClearRecords();
        m_log.Clear();
    }

    // The recorder is declared before the library and so destroyed after it. A gallery still in
    // the library at the end announces its destruction to its listeners, and the recorder must be
    // alive to hear it.
    test::ChangeRecorder m_recorder;
    ControlDefinitionLibrary m_library;
    // Not owned: it is valid only until the library deletes the gallery, so after a deletion the
    // tests go through the reference alone.
    GalleryDefinition* m_pGallery = nullptr;
    test::WarningLog m_log;
};

// A gone gallery answers 0 for its current index, where a living one without a current item
// answers -1.
TEST_F(GalleryDefinitionReferenceTest, AnOrphanAnswersZeroForTheCurrentIndex) {
    // The fixture selects no item, so the living gallery answers -1, and does so without a
    // warning.
    GalleryDefinitionReference reference(m_pGallery);
    EXPECT_EQ(reference.GetCurrentIndex(), -1);
    EXPECT_EQ(m_log.Count(), 0u);

    ASSERT_TRUE(m_library.DeleteControlDefinition(kId));
    // Clearing after the deletion leaves only the warnings of the two calls below, one each and in
    // call order.
    m_log.Clear();
    EXPECT_EQ(reference.GetCurrentIndex(), 0);
    EXPECT_EQ(reference.GetItemIndex(L"a"), -1);
    EXPECT_THAT(m_log.Messages(),
                ElementsAre(L"m_wpGalleryDefinition为空", L"m_wpGalleryDefinition为空"));
    EXPECT_THAT(m_log.Functions(), ElementsAre("velk::GalleryDefinitionReference::GetCurrentIndex",
                                               "velk::GalleryDefinitionReference::GetItemIndex"));
}

// Setting the index directly bypasses what a selection by identifier does: no range check, no
// change event and no journal entry.
TEST_F(GalleryDefinitionReferenceTest, SetCurrentIndexStoresAnyValueWithoutAWord) {
    GalleryDefinitionReference reference(m_pGallery);
    // The gallery holds two items, at positions 0 and 1, so 7 is out of range.
    reference.SetCurrentIndex(7);
    EXPECT_EQ(m_pGallery->GetCurrentIndex(), 7);
    EXPECT_EQ(m_log.Count(), 0u);
    EXPECT_THAT(m_recorder.changes, IsEmpty());
    EXPECT_THAT(test::JournalChanges(), IsEmpty());

    // The bad index comes to light only when the item is looked up. This lookup logs a warning, so
    // it has to follow the check that the log is empty.
    EXPECT_EQ(m_pGallery->GetCurrentItem(), nullptr);
    EXPECT_THAT(m_log.Messages(), ElementsAre(L"index不正确"));
}

// The change must not be reported once by the reference and again by the gallery.
TEST_F(GalleryDefinitionReferenceTest, ASelectionThroughTheReferenceIsOneRecordOnTheGallery) {
    GalleryDefinitionReference reference(m_pGallery);
    EXPECT_TRUE(reference.SetCurrentGalleryItem(L"b"));
    // The expected record carries b as its identifier and -1 as its number, although b sits at
    // position 1. The listener and the journal must each hold this single entry.
    const std::vector<test::Change> selected{test::Kind(CDCT_StateChanged, -1, L"b")};
    EXPECT_EQ(m_recorder.changes, selected);
    EXPECT_EQ(test::JournalChanges(), selected);
    EXPECT_EQ(m_pGallery->GetCurrentIndex(), 1);
}

TEST_F(GalleryDefinitionReferenceTest, AnOrphanStoresNothingAndLeavesTheCallersDataAlone) {
    GalleryDefinitionReference reference(m_pGallery);
    ASSERT_TRUE(m_library.DeleteControlDefinition(kId));
    // The same value is passed to both refused calls, so a call that emptied or replaced it would
    // be noticed below.
    const Any data(5);
    EXPECT_FALSE(reference.AddItem(L"c", L"C", L"", L"", data));
    EXPECT_FALSE(reference.InsertItem(L"a", L"x", L"X", L"", L"", data));
    // AnyCast gives null if the value no longer holds an int; the assertion then ends the test
    // before the dereference.
    ASSERT_NE(AnyCast<int>(data), nullptr);
    EXPECT_EQ(*AnyCast<int>(data), 5);
    EXPECT_THAT(m_recorder.Kinds(), ElementsAre(CDCT_EventDestroyed));  // nothing but the end
}

// A handler that deletes the gallery from the library during a forwarded call: the reference
// answers what the gallery answered, and from then on is an orphan.
TEST_F(GalleryDefinitionReferenceTest, AGalleryDeletedDuringAForwardedCallLeavesAnOrphan) {
    GalleryDefinitionReference reference(m_pGallery);
    // The action runs on the first change the recorder hears, here the added child, while AddItem
    // is still under way. Running once matters, as the deletion itself sends a further change to
    // the same recorder.
    m_recorder.RunOnce([&] { m_library.DeleteControlDefinition(kId); });

    // The answer is true although the gallery no longer exists when the call returns.
    EXPECT_TRUE(reference.AddItem(L"c", L"C", L"", L"", Any(3)));

    EXPECT_THAT(m_recorder.Kinds(), ElementsAre(CDCT_ChildAdded, CDCT_EventDestroyed));
    // The call began with a living gallery, so its end must not be logged as a call on an orphan.
    EXPECT_EQ(m_log.Count(), 0u);
    EXPECT_EQ(reference.GetCurrentIndex(), 0);
    EXPECT_EQ(reference.GetControlDefinitionChangeEvent(), nullptr);
    // Of the two calls just made, GetCurrentIndex logs its warning, while asking an orphan for its
    // change event gives null silently; hence one entry and not two.
    EXPECT_EQ(m_log.Count(), 1u);
}

}  // namespace
}  // namespace velk
