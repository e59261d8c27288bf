/*
 * Checks how a control definition library registers, finds, deletes and destroys the definitions
 * it owns, and above all how it behaves when outside code re-enters it in the middle of a call.
 * That code gets in at three points: a handler of the library event, the destruction hook of a
 * dying definition, and the answer of a host definition. Fakes write a tag to a shared list as
 * they die, so order and number of destructions can be compared exactly. Where outside code may
 * reset the owning pointer, a test calls through a raw pointer fetched beforehand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/ControlDefinitionLibrary.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEventArgs.h"
#include "interface/IControlDefinitionChangeEventHandler.h"
#include "interface/IControlDefinitionLibraryEvent.h"
#include "interface/IControlDefinitionLibraryEventArgs.h"
#include "interface/IControlDefinitionLibraryEventHandler.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"
#include "support/FakeDefinition.h"
#include "support/HostObjects.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A definition of no particular kind that logs its destruction under its tag. Its destruction
// hook stands for the last announcement a definition makes while it is being destroyed.
class FakeDefinition : public IControlDefinition {
public:
    FakeDefinition(std::wstring id, std::wstring tag, ControlDefinitionType type,
                   std::vector<std::wstring>& destroyed)
        : m_id(std::move(id)), m_tag(std::move(tag)), m_type(type), m_destroyed(destroyed) {}

    // The tag is logged before the hook runs, so whatever the hook destroys is listed after this
    // definition. If the hook of "b" destroys a library still holding a and c, the log reads b, a,
    // c.
    ~FakeDefinition() override {
        m_destroyed.push_back(m_tag);
        if (onDestroy) {
            auto hook = std::move(onDestroy);
            hook();
        }
    }

    std::wstring GetId() const override { return m_id; }
    std::wstring GetCaption() const override { return L"caption"; }
    std::wstring GetTooltip() const override { return L"tooltip"; }
    bool IsVisible() const override { return true; }
    bool IsEnabled() const override { return true; }
    ControlDefinitionType GetType() const override { return m_type; }

    // Empty unless a test sets it, which it may do after registration through the raw pointer it
    // kept or by a lookup. It runs at most once, from the destructor.
    std::function<void()> onDestroy;

private:
    std::wstring m_id;
    std::wstring m_tag;
    ControlDefinitionType m_type;
    // Held by reference and written from the destructor, so the vector must outlive every fake
    // made with it.
    std::vector<std::wstring>& m_destroyed;
};

// The call is counted before the callback runs, so a callback that destroys the library or
// triggers a nested announcement is still counted correctly. Without a callback the handler just
// counts.
class LibraryHandler : public IControlDefinitionLibraryEventHandler {
public:
    explicit LibraryHandler(std::function<void(IControlDefinitionLibraryEventArgs*)> on = {})
        : m_on(std::move(on)) {}

    void On(IControlDefinitionLibraryEventArgs* pArgs) override {
        ++calls;
        if (m_on) {
            m_on(pArgs);
        }
    }

    int calls = 0;

private:
    std::function<void(IControlDefinitionLibraryEventArgs*)> m_on;
};

std::vector<std::wstring> IdsOf(const IControlDefinitionLibrary& library) {
    std::vector<std::wstring> ids;
    for (const IControlDefinition* pDefinition : library.GetAllIControlDefinition()) {
        // An empty element becomes a readable entry instead of a null dereference, so a comparison
        // of identifiers shows where the list has a hole.
        ids.push_back(pDefinition == nullptr ? L"<null>" : pDefinition->GetId());
    }
    return ids;
}

class ControlDefinitionLibraryTest : public ::testing::Test {
protected:
    // The result has no owner yet; the caller must hand it to an OwnerPtr. An empty tag falls back
    // to the identifier, while an explicit one, such as "a#1" and "a#2", tells apart two
    // definitions that share the identifier "a".
    FakeDefinition* NewFake(const std::wstring& id, const std::wstring& tag = {},
                            ControlDefinitionType type = CDT_ComboBox) {
        return new FakeDefinition(id, tag.empty() ? id : tag, type, destroyed);
    }

    // Registers a new fake; the library owns it.
    FakeDefinition* Add(const std::wstring& id, const std::wstring& tag = {},
                        ControlDefinitionType type = CDT_ComboBox) {
        FakeDefinition* pDefinition = NewFake(id, tag, type);
        // The library takes ownership here, so the returned raw pointer is good only while the
        // definition stays registered. After a deletion it may be compared as an address but not
        // dereferenced.
        EXPECT_TRUE(library->AddControlDefinition(OwnerPtr<IControlDefinition>(pDefinition)));
        return pDefinition;
    }

    std::vector<std::wstring> Ids() const { return IdsOf(*library); }

    // Members are destroyed in reverse order of declaration, so this must stay above the library:
    // definitions still registered at the end of a test log their tags here while the library goes
    // down.
    std::vector<std::wstring> destroyed;  // outlives the library
    std::unique_ptr<ControlDefinitionLibrary> library =
        std::make_unique<ControlDefinitionLibrary>();
    test::WarningLog warnings;
};

TEST_F(ControlDefinitionLibraryTest, KeepsDefinitionsInTheOrderOfAdding) {
    FakeDefinition* pB = Add(L"b");
    FakeDefinition* pA = Add(L"a");
    FakeDefinition* pC = Add(L"c");

    // The identifiers are added out of alphabetical order on purpose of the check: a register that
    // sorted them would answer a, b, c and fail here.
    EXPECT_THAT(library->GetAllIControlDefinition(), ElementsAre(pB, pA, pC));
    EXPECT_EQ(library->GetControlDefinition(L"a"), pA);
    EXPECT_EQ(library->GetControlDefinition(L"b"), pB);
    EXPECT_EQ(library->GetControlDefinition(L"c"), pC);
    EXPECT_EQ(library->GetControlDefinition(L"d"), nullptr);
    EXPECT_EQ(warnings.Count(), 0u);  // a miss is silent
    EXPECT_THAT(destroyed, IsEmpty());
}

TEST_F(ControlDefinitionLibraryTest, EventIsNamedAndSentByTheLibrary) {
    IControlDefinitionLibraryEvent* pEvent = library->GetEvent();
    ASSERT_NE(pEvent, nullptr);
    EXPECT_EQ(pEvent->GetName(), L"ControlDefinitionLibraryEvent");
    // Handlers can thus tell which library an event belongs to by comparing the sender with its
    // address.
    EXPECT_EQ(pEvent->GetSender(), library.get());
}

TEST_F(ControlDefinitionLibraryTest, RefusesAndDestroysADuplicate) {
    FakeDefinition* pFirst = Add(L"a", L"a#1");
    // Ownership passes with the call even when the answer is false, so the caller has nothing to
    // release and must not use the refused object again.
    EXPECT_FALSE(
        library->AddControlDefinition(OwnerPtr<IControlDefinition>(NewFake(L"a", L"a#2"))));

    EXPECT_THAT(warnings.Messages(), ElementsAre(L"已经存在id相同的定义"));
    EXPECT_THAT(warnings.Functions(),
                ElementsAre("velk::ControlDefinitionLibrary::AddControlDefinition"));
    // Both definitions have the identifier "a"; the tag proves that the newcomer died and the
    // registered one was left alone.
    EXPECT_THAT(destroyed, ElementsAre(L"a#2"));
    EXPECT_THAT(library->GetAllIControlDefinition(), ElementsAre(pFirst));
    EXPECT_EQ(library->GetControlDefinition(L"a"), pFirst);
}

TEST_F(ControlDefinitionLibraryTest, RefusesAnEmptyDefinitionWithAWarning) {
    // An OwnerPtr that holds nothing is turned down before anything reaches the list, so lookups
    // need not expect empty elements.
    EXPECT_FALSE(library->AddControlDefinition(OwnerPtr<IControlDefinition>()));
    EXPECT_THAT(warnings.Messages(), ElementsAre(L"pControlDefinition为空"));
    EXPECT_THAT(warnings.Functions(),
                ElementsAre("velk::ControlDefinitionLibrary::AddControlDefinition"));
    EXPECT_THAT(library->GetAllIControlDefinition(), IsEmpty());
}

TEST_F(ControlDefinitionLibraryTest, IdentifiersAreCaseSensitive) {
    FakeDefinition* pUpper = Add(L"Save");
    FakeDefinition* pLower = Add(L"save");

    EXPECT_EQ(library->GetControlDefinition(L"Save"), pUpper);
    EXPECT_EQ(library->GetControlDefinition(L"save"), pLower);
    EXPECT_EQ(library->GetControlDefinition(L"SAVE"), nullptr);
    // The trailing space makes this a different identifier: the comparison neither trims nor folds
    // case.
    EXPECT_EQ(library->GetControlDefinition(L"Save "), nullptr);

    // A near match must not delete anything; the check below that only "save" was destroyed covers
    // this call too.
    EXPECT_FALSE(library->DeleteControlDefinition(L"SAVE"));
    EXPECT_TRUE(library->DeleteControlDefinition(L"save"));
    EXPECT_THAT(library->GetAllIControlDefinition(), ElementsAre(pUpper));
    EXPECT_THAT(destroyed, ElementsAre(L"save"));
}

TEST_F(ControlDefinitionLibraryTest, DeletingInTheMiddleKeepsTheOrderAndASecondDeletionWarns) {
    for (const wchar_t* id : {L"a", L"b", L"c", L"d"}) {
        Add(id);
    }
    EXPECT_TRUE(library->DeleteControlDefinition(L"b"));
    EXPECT_THAT(Ids(), ElementsAre(L"a", L"c", L"d"));
    EXPECT_THAT(destroyed, ElementsAre(L"b"));
    // Checked before the second deletion, so the single message found afterwards must come from
    // that one.
    EXPECT_EQ(warnings.Count(), 0u);

    EXPECT_FALSE(library->DeleteControlDefinition(L"b"));
    EXPECT_THAT(warnings.Messages(), ElementsAre(L"删除的对象不存在"));
    EXPECT_THAT(warnings.Functions(),
                ElementsAre("velk::ControlDefinitionLibrary::DeleteControlDefinition"));
    EXPECT_THAT(Ids(), ElementsAre(L"a", L"c", L"d"));
    EXPECT_THAT(destroyed, ElementsAre(L"b"));
}

TEST_F(ControlDefinitionLibraryTest, HandlerFindsTheDefinitionStillRegistered) {
    const std::vector<ControlDefinitionType> types = {CDT_Unknown, CDT_ComboBox, CDT_LineEdit,
                                                      CDT_RadioButton};
    std::vector<FakeDefinition*> definitions;
    for (std::size_t i = 0; i < types.size(); ++i) {
        definitions.push_back(Add(L"x" + std::to_wstring(i), {}, types[i]));
    }

    // Holds what the handler saw at the moment of the announcement. The values are copied because
    // the definition is gone by the time they are checked; pRegistered is compared only as an
    // address.
    struct Seen {
        std::wstring id;
        ControlDefinitionType type;
        IControlDefinition* pRegistered;
        const IEvent* pEvent;
        std::vector<std::wstring> ids;
    };
    std::vector<Seen> seen;
    LibraryHandler handler([&](IControlDefinitionLibraryEventArgs* pArgs) {
        seen.push_back({pArgs->GetDefinitionId(), pArgs->GetDefinitionType(),
                        library->GetControlDefinition(pArgs->GetDefinitionId()), pArgs->GetEvent(),
                        Ids()});
    });
    ASSERT_TRUE(library->GetEvent()->Add(&handler));
    const IEvent* pLibraryEvent = library->GetEvent();

    // Deletes from the front, so the list shrinks by one each round: at i = 2 the handler sees x2
    // and x3.
    for (std::size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(i);
        const std::wstring id = L"x" + std::to_wstring(i);
        // Taken while the definition lives. After the deletion definitions[i] dangles, and only
        // this link can tell that the object was really destroyed.
        const WeakPtr<IControlDefinition> wpDefinition(definitions[i]);
        ASSERT_TRUE(library->DeleteControlDefinition(id));
        ASSERT_EQ(seen.size(), i + 1);
        EXPECT_EQ(seen[i].id, id);
        EXPECT_EQ(seen[i].type, types[i]);
        EXPECT_EQ(seen[i].pRegistered, definitions[i]);
        EXPECT_EQ(seen[i].pEvent, pLibraryEvent);
        EXPECT_EQ(seen[i].ids.front(), id);  // still registered, earlier ones already gone
        EXPECT_EQ(wpDefinition.Get(), nullptr);
        EXPECT_EQ(library->GetControlDefinition(id), nullptr);
    }
    EXPECT_EQ(handler.calls, static_cast<int>(types.size()));
}

// A library-event handler acts once, during the deletion of "b" out of a, b, c.
struct ReentrantCase {
    const char* name;
    // Receives the library and a factory that takes an identifier and a tag, in that order, and
    // returns an owned new fake.
    std::function<void(IControlDefinitionLibrary&, const std::function<OwnerPtr<IControlDefinition>(
                                                       const std::wstring&, const std::wstring&)>&)>
        act;
    // The identifiers left once the outer deletion has returned, in list order; the tags below are
    // in order of destruction, nested deletions included.
    std::vector<std::wstring> idsAfter;
    std::vector<std::wstring> destroyedAfter;
};

// Appends n0 to n49, the identifiers the "adds enough" cases register. The count of 50 must stay
// equal to the one in their loops, or the expected lists no longer match.
std::vector<std::wstring> WithMany(std::vector<std::wstring> ids) {
    for (int i = 0; i < 50; ++i) {
        ids.push_back(L"n" + std::to_wstring(i));
    }
    return ids;
}

TEST_F(ControlDefinitionLibraryTest, DeletionSurvivesHandlersThatChangeTheLibrary) {
    const std::vector<ReentrantCase> cases = {
        {"queries",
         [](IControlDefinitionLibrary& lib, const auto&) {
             // The announcement comes before the removal, so "b" is still found and still stands
             // in its place.
             EXPECT_NE(lib.GetControlDefinition(L"b"), nullptr);
             EXPECT_THAT(IdsOf(lib), ElementsAre(L"a", L"b", L"c"));
         },
         {L"a", L"c"},
         {L"b"}},
        {"deletes the same definition",
         [](IControlDefinitionLibrary& lib, const auto&) {
             // The nested call removes and destroys "b". The outer one then has nothing left to
             // remove, yet it must still answer true, give no warning and not destroy "b" again.
             EXPECT_TRUE(lib.DeleteControlDefinition(L"b"));
         },
         {L"a", L"c"},
         {L"b"}},
        {"deletes a later definition",
         [](IControlDefinitionLibrary& lib, const auto&) {
             // The nested deletion runs to its end before the outer one resumes, which is why "c"
             // is logged before "b".
             EXPECT_TRUE(lib.DeleteControlDefinition(L"c"));
         },
         {L"a"},
         {L"c", L"b"}},
        {"deletes an earlier definition",
         [](IControlDefinitionLibrary& lib, const auto&) {
             // Removing "a" shifts "b" from index 1 to index 0. An index remembered from before
             // the announcement would now point at "c" and delete the wrong definition.
             EXPECT_TRUE(lib.DeleteControlDefinition(L"a"));
         },
         {L"c"},
         {L"a", L"b"}},
        {"adds enough definitions to move the register",
         [](IControlDefinitionLibrary& lib, const auto& make) {
             // The list grows from 3 to 53 entries, so a reference or iterator into it kept across
             // the announcement may no longer be valid.
             for (int i = 0; i < 50; ++i) {
                 const std::wstring id = L"n" + std::to_wstring(i);
                 EXPECT_TRUE(lib.AddControlDefinition(make(id, id)));
             }
         },
         WithMany({L"a", L"c"}),
         {L"b"}},
        {"replaces the definition under the same identifier",
         [](IControlDefinitionLibrary& lib, const auto& make) {
             // After this the identifier "b" names another object. The outer deletion must go by
             // the object it announced, not by the identifier: "b#2" stays, at the end of the
             // list, and only the first "b" is destroyed.
             EXPECT_TRUE(lib.DeleteControlDefinition(L"b"));
             EXPECT_TRUE(lib.AddControlDefinition(make(L"b", L"b#2")));
         },
         {L"a", L"c", L"b"},
         {L"b"}},
        {"deletes everything",
         [](IControlDefinitionLibrary& lib, const auto&) {
             // The outer deletion resumes with an empty list and must still succeed silently, with
             // each definition destroyed once.
             for (const wchar_t* id : {L"a", L"b", L"c"}) {
                 EXPECT_TRUE(lib.DeleteControlDefinition(id));
             }
         },
         {},
         {L"a", L"b", L"c"}},
    };

    for (const ReentrantCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        library = std::make_unique<ControlDefinitionLibrary>();
        // The reset at the end of the previous round logged the definitions that had survived it;
        // without this they would count as destroyed in the new round.
        destroyed.clear();
        warnings.Clear();
        for (const wchar_t* id : {L"a", L"b", L"c"}) {
            Add(id);
        }
        const auto make = [this](const std::wstring& id, const std::wstring& tag) {
            return OwnerPtr<IControlDefinition>(NewFake(id, tag));
        };
        bool acted = false;
        LibraryHandler handler([&](IControlDefinitionLibraryEventArgs*) {
            // A deletion made by the act announces itself to this same handler. Without the flag
            // the case that deletes "b" again would recurse without end.
            if (!acted) {
                acted = true;
                testCase.act(*library, make);
            }
        });
        library->GetEvent()->Add(&handler);

        // The act runs inside this call, at the announcement, and the expectations below describe
        // the state after both the nested and the outer work are done.
        EXPECT_TRUE(library->DeleteControlDefinition(L"b"));
        EXPECT_THAT(Ids(), ElementsAreArray(testCase.idsAfter));
        EXPECT_THAT(destroyed, ElementsAreArray(testCase.destroyedAfter));
        EXPECT_EQ(warnings.Count(), 0u);
        // The library goes before the handler registered with its event, which leaves scope at the
        // end of this round.
        library.reset();
    }
}

TEST_F(ControlDefinitionLibraryTest, HandlerThatDestroysTheLibraryEndsTheDeletion) {
    for (const wchar_t* id : {L"a", L"b", L"c"}) {
        Add(id);
    }
    // The reset in the handler empties the owning pointer, so the call is made through a raw one.
    // It must not be used once the deletion has returned.
    ControlDefinitionLibrary* pLibrary = library.get();
    LibraryHandler handler([&](IControlDefinitionLibraryEventArgs*) { library.reset(); });
    pLibrary->GetEvent()->Add(&handler);

    // The answer is true because "b" is gone, though the library's destructor removed it. The
    // order a, b, c shows this: had the deletion itself destroyed "b", it would come first.
    EXPECT_TRUE(pLibrary->DeleteControlDefinition(L"b"));
    EXPECT_EQ(library, nullptr);
    EXPECT_THAT(destroyed, ElementsAre(L"a", L"b", L"c"));
    EXPECT_EQ(handler.calls, 1);
}

// What a dying definition's last announcement would see of the library it lived in.
struct Snapshot {
    std::vector<std::wstring> ids;
    bool foundItself = false;
    bool eventAlive = false;
};

// Meant to be called from a destruction hook. It asks the library through its public methods and
// keeps copies, so the result can be checked after the definition, and even the library, is gone.
Snapshot TakeSnapshot(ControlDefinitionLibrary& library, const std::wstring& ownId) {
    Snapshot snapshot;
    snapshot.ids = IdsOf(library);
    snapshot.foundItself = library.GetControlDefinition(ownId) != nullptr;
    snapshot.eventAlive = library.GetEvent() != nullptr;
    return snapshot;
}

TEST_F(ControlDefinitionLibraryTest, DyingDefinitionIsNoLongerRegisteredWhenDeleted) {
    for (const wchar_t* id : {L"a", L"b", L"c"}) {
        Add(id);
    }
    Snapshot snapshot;
    // The cast holds because this fixture registers nothing but its own fakes. The hook runs
    // inside the deletion below, after "b" has left the list and while the library is still whole.
    static_cast<FakeDefinition*>(library->GetControlDefinition(L"b"))->onDestroy = [&] {
        snapshot = TakeSnapshot(*library, L"b");
    };

    EXPECT_TRUE(library->DeleteControlDefinition(L"b"));
    EXPECT_THAT(snapshot.ids, ElementsAre(L"a", L"c"));
    EXPECT_FALSE(snapshot.foundItself);
    EXPECT_EQ(warnings.Count(), 0u);  // no empty element was passed
}

TEST_F(ControlDefinitionLibraryTest, RejectedDuplicateSeesOnlyTheRegisteredOne) {
    FakeDefinition* pFirst = Add(L"a", L"a#1");
    FakeDefinition* pSecond = NewFake(L"a", L"a#2");
    std::vector<const IControlDefinition*> seen;
    IControlDefinition* pFound = nullptr;
    // Runs inside the refused addition, when the newcomer dies. Both queries must lead to the
    // first definition, which shows that the newcomer never stood in the list, not even briefly.
    pSecond->onDestroy = [&] {
        seen = library->GetAllIControlDefinition();
        pFound = library->GetControlDefinition(L"a");
    };

    EXPECT_FALSE(library->AddControlDefinition(OwnerPtr<IControlDefinition>(pSecond)));
    EXPECT_THAT(seen, ElementsAre(pFirst));
    EXPECT_EQ(pFound, pFirst);
}

TEST_F(ControlDefinitionLibraryTest, DestroysTheEventFirstThenDefinitionsFirstToLast) {
    const std::vector<std::wstring> ids = {L"e", L"a", L"d", L"b", L"c"};
    // While reset() runs the destructor, the owning pointer is already null, so the hooks must
    // reach the library through this one.
    ControlDefinitionLibrary* pLibrary = library.get();
    const WeakPtr<IControlDefinitionLibraryEvent> wpEvent(pLibrary->GetEvent());
    LibraryHandler handler;
    // Attached to show that destroying the library announces no deletions: its count must stay at
    // zero.
    pLibrary->GetEvent()->Add(&handler);

    std::vector<Snapshot> snapshots;
    std::vector<bool> eventLinkAlive;
    for (const std::wstring& id : ids) {
        Add(id)->onDestroy = [&, id] {
            snapshots.push_back(TakeSnapshot(*pLibrary, id));
            // The weak link is a second witness beside GetEvent(): it shows that the event object
            // is destroyed, not merely no longer handed out.
            eventLinkAlive.push_back(wpEvent.Get() != nullptr);
        };
    }

    library.reset();
    EXPECT_THAT(destroyed, ElementsAreArray(ids));
    EXPECT_EQ(handler.calls, 0);
    EXPECT_THAT(eventLinkAlive, ElementsAre(false, false, false, false, false));
    ASSERT_EQ(snapshots.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        // Each dying definition sees only those after it. For i = 1, "a" is dying, "e" is gone,
        // and d, b, c remain.
        EXPECT_THAT(snapshots[i].ids,
                    ElementsAreArray(std::vector<std::wstring>(ids.begin() + i + 1, ids.end())));
        EXPECT_FALSE(snapshots[i].foundItself);
        EXPECT_FALSE(snapshots[i].eventAlive);
    }
    EXPECT_EQ(warnings.Count(), 0u);
}

TEST_F(ControlDefinitionLibraryTest, DyingDefinitionMayChangeTheLibraryBeingDestroyed) {
    for (const wchar_t* id : {L"a", L"b", L"c"}) {
        Add(id);
    }
    ControlDefinitionLibrary* pLibrary = library.get();
    // "a" dies first, with b and c still listed. The hook removes "c" at once and appends "z",
    // leaving b and z for the destructor to go on with, hence a, c, b, z.
    static_cast<FakeDefinition*>(pLibrary->GetControlDefinition(L"a"))->onDestroy = [&] {
        EXPECT_TRUE(pLibrary->DeleteControlDefinition(L"c"));
        // An addition during destruction is accepted, and the library then owns "z" like the
        // others, so the destructor must go on until the list is empty instead of working through
        // a fixed count.
        EXPECT_TRUE(pLibrary->AddControlDefinition(OwnerPtr<IControlDefinition>(NewFake(L"z"))));
    };

    library.reset();
    EXPECT_THAT(destroyed, ElementsAre(L"a", L"c", L"b", L"z"));
}

TEST_F(ControlDefinitionLibraryTest, DyingDefinitionMayDestroyTheLibrary) {
    for (const wchar_t* id : {L"a", L"b", L"c"}) {
        Add(id);
    }
    ControlDefinitionLibrary* pLibrary = library.get();
    // "b" has already left the list when its hook runs, so the library's destructor finds only a
    // and c and does not destroy "b" a second time.
    static_cast<FakeDefinition*>(pLibrary->GetControlDefinition(L"b"))->onDestroy = [&] {
        library.reset();
    };
    EXPECT_TRUE(pLibrary->DeleteControlDefinition(L"b"));
    EXPECT_THAT(destroyed, ElementsAre(L"b", L"a", L"c"));

    library = std::make_unique<ControlDefinitionLibrary>();
    destroyed.clear();
    // The earlier address belongs to a destroyed library and must be replaced before the second
    // half.
    pLibrary = library.get();
    Add(L"a");
    FakeDefinition* pDuplicate = NewFake(L"a", L"a#2");
    // Here the library dies while an addition is being refused. The call must still answer false
    // without touching the library again, and "a" follows "a#2" in the log.
    pDuplicate->onDestroy = [&] { library.reset(); };
    EXPECT_FALSE(pLibrary->AddControlDefinition(OwnerPtr<IControlDefinition>(pDuplicate)));
    EXPECT_THAT(destroyed, ElementsAre(L"a#2", L"a"));
}

// --- Registered host definitions, whose every answer is an outside call.

using Library = std::unique_ptr<ControlDefinitionLibrary>;
using MakeHost = std::function<OwnerPtr<IControlDefinition>(const std::wstring&)>;

// What the hook of the host definition "b", registered between "a" and "c", does at its first
// answer.
struct HostAnswerCase {
    const char* name;
    // Gets the owning pointer itself rather than the library, so that a case can also destroy the
    // library by resetting it.
    std::function<void(Library&, const MakeHost&)> act;
    std::wstring sought;
    const wchar_t* found;  // GetControlDefinition(sought): the definition answered, or null
    bool added;            // AddControlDefinition of a new definition with that identifier
    // The three expected outcomes are independent of each other: each test starts from a new
    // library of a, b and c. An empty list also stands for a library that no longer exists.
    std::vector<std::wstring> idsAfterAdd;
    bool deleted;  // DeleteControlDefinition(sought)
    std::vector<std::wstring> idsAfterDelete;
};

void DeleteAll(IControlDefinitionLibrary& library) {
    for (const wchar_t* id : {L"a", L"b", L"c"}) {
        EXPECT_TRUE(library.DeleteControlDefinition(id));
    }
}

const std::vector<HostAnswerCase>& HostAnswerCases() {
    // The outcome follows the list as the hook leaves it. If the hook deletes "a" while "c" is
    // sought, the list becomes b, c and "c" moves from index 2 to 1; a search that simply went on
    // at index 2 would miss it. If the hook deletes "c" itself, the lookup finds nothing, an
    // addition of "c" succeeds and a deletion of it fails.
    static const std::vector<HostAnswerCase> cases = {
        {"destroys_the_library",
         [](Library& lib, const MakeHost&) { lib.reset(); },
         L"c",
         nullptr,
         false,
         {},
         false,
         {}},
        {"deletes_itself",
         [](Library& lib, const MakeHost&) { EXPECT_TRUE(lib->DeleteControlDefinition(L"b")); },
         L"c",
         L"c",
         false,
         {L"a", L"c"},
         true,
         {L"a"}},
        {"deletes_an_earlier_one",
         [](Library& lib, const MakeHost&) { EXPECT_TRUE(lib->DeleteControlDefinition(L"a")); },
         L"c",
         L"c",
         false,
         {L"b", L"c"},
         true,
         {L"b"}},
        {"deletes_the_one_sought",
         [](Library& lib, const MakeHost&) { EXPECT_TRUE(lib->DeleteControlDefinition(L"c")); },
         L"c",
         nullptr,
         true,
         {L"a", L"b", L"c"},
         false,
         {L"a", L"b"}},
        {"adds_enough_to_move_the_list",
         [](Library& lib, const MakeHost& make) {
             // As with the fakes, the list outgrows its three entries in the middle of a search,
             // while "c" keeps its place ahead of n0 to n49.
             for (int i = 0; i < 50; ++i) {
                 EXPECT_TRUE(lib->AddControlDefinition(make(L"n" + std::to_wstring(i))));
             }
         },
         L"c", L"c", false, WithMany({L"a", L"b", L"c"}), true, WithMany({L"a", L"b"})},
        {"adds_the_one_sought",
         [](Library& lib, const MakeHost& make) {
             // "d" is absent when the call begins and present once "b" has answered. The lookup
             // must therefore find it, the addition of another "d" must be refused, and the
             // deletion must remove it.
             EXPECT_TRUE(lib->AddControlDefinition(make(L"d")));
         },
         L"d",
         L"d",
         false,
         {L"a", L"b", L"c", L"d"},
         true,
         {L"a", L"b", L"c"}},
        {"deletes_all",
         [](Library& lib, const MakeHost&) { DeleteAll(*lib); },
         L"c",
         nullptr,
         true,
         {L"c"},
         false,
         {}},
    };
    return cases;
}

// Every case runs against lookup, addition and deletion, so 7 cases give 21 tests.
class LibraryHostAnswerTest : public ::testing::TestWithParam<HostAnswerCase> {
protected:
    // A library of the host definitions a, b, c; b's hook runs the case's act.
    void SetUp() override {
        for (const wchar_t* id : {L"a", L"b", L"c"}) {
            auto* pDefinition = new test::HostDefinition(id, &log);
            ASSERT_TRUE(library->AddControlDefinition(OwnerPtr<IControlDefinition>(pDefinition)));
            if (std::wstring(id) == L"b") {
                pHooked = pDefinition;
            }
        }
        const HostAnswerCase& c = GetParam();
        // Armed only after all three are registered: adding "c" already asks "b" for its
        // identifier to rule out a duplicate, and would set off the act during set-up.
        pHooked->hook.Arm([this, &c] { c.act(library, make); });
        log.clear();
        warnings.Clear();
    }

    void ExpectIds(const std::vector<std::wstring>& ids) {
        // With the library destroyed there is no list to read, so the only fitting expectation is
        // an empty one.
        if (library == nullptr) {
            EXPECT_THAT(ids, IsEmpty()) << "the library is gone";
            return;
        }
        EXPECT_THAT(IdsOf(*library), ElementsAreArray(ids));
    }

    std::vector<std::wstring> log;  // outlives the library
    Library library = std::make_unique<ControlDefinitionLibrary>();
    test::HostDefinition* pHooked = nullptr;
    MakeHost make = [this](const std::wstring& id) {
        return OwnerPtr<IControlDefinition>(new test::HostDefinition(id, &log));
    };
    test::WarningLog warnings;
};

TEST_P(LibraryHostAnswerTest, GetControlDefinitionAnswersTheLiveOneTheListNowHolds) {
    const HostAnswerCase& c = GetParam();
    IControlDefinition* pFound = library->GetControlDefinition(c.sought);
    if (c.found == nullptr) {
        EXPECT_EQ(pFound, nullptr);
    } else {
        ASSERT_NE(library, nullptr);
        // Comes before pFound is dereferenced: a pointer to a definition deleted by the hook would
        // dangle, and membership in the present list proves that it is alive.
        ASSERT_THAT(library->GetAllIControlDefinition(), ::testing::Contains(pFound));
        EXPECT_EQ(pFound->GetId(), c.found);
    }
    EXPECT_EQ(warnings.Count(), 0u);
}

TEST_P(LibraryHostAnswerTest, AddControlDefinitionKeepsTheIdentifiersUnique) {
    const HostAnswerCase& c = GetParam();
    auto* pNew = new test::HostDefinition(c.sought);
    // A refused definition is destroyed inside the call, so pNew cannot be asked afterwards; the
    // link reads null in that case and stays set when the library has accepted it.
    const WeakPtr<IControlDefinition> wpNew(pNew);
    ControlDefinitionLibrary* pLibrary = library.get();
    EXPECT_EQ(pLibrary->AddControlDefinition(OwnerPtr<IControlDefinition>(pNew)), c.added);
    EXPECT_EQ(wpNew.Get() != nullptr, c.added) << "a refused definition is destroyed, once";
    ExpectIds(c.idsAfterAdd);
    // A refusal has two causes. In a living library it is a duplicate and is reported; when the
    // hook has destroyed the library, the call answers false without a warning.
    if (!c.added && library != nullptr) {
        EXPECT_THAT(warnings.Messages(), ElementsAre(L"已经存在id相同的定义"));
    } else {
        EXPECT_EQ(warnings.Count(), 0u);
    }
}

TEST_P(LibraryHostAnswerTest, DeleteControlDefinitionRemovesTheOneTheListNowHolds) {
    const HostAnswerCase& c = GetParam();
    ControlDefinitionLibrary* pLibrary = library.get();
    EXPECT_EQ(pLibrary->DeleteControlDefinition(c.sought), c.deleted);
    ExpectIds(c.idsAfterDelete);
    // As with additions, a failed deletion is reported only by a library that still exists. When
    // the hook has deleted the sought "c", the library lives on and the call warns that there is
    // nothing to delete.
    if (!c.deleted && library != nullptr) {
        EXPECT_THAT(warnings.Messages(), ElementsAre(L"删除的对象不存在"));
    } else {
        EXPECT_EQ(warnings.Count(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(HookAtAnAnswer, LibraryHostAnswerTest,
                         ::testing::ValuesIn(HostAnswerCases()),
                         [](const ::testing::TestParamInfo<HostAnswerCase>& info) {
                             // The name becomes part of the test name, where GoogleTest accepts
                             // only letters, digits and underscores. That is why these cases are
                             // named with underscores, and the names must also be unique.
                             return std::string(info.param.name);
                         });

// The definition being deleted answers its type through an outside call: the announcement is
// made for it only while it and the library live, once.
TEST_F(ControlDefinitionLibraryTest, DeletionSurvivesAHostDefinitionsTypeAnswer) {
    struct Case {
        const char* name;
        std::function<void(Library&)> act;
        // False only if the library dies while "b" is giving its type, before any announcement. A
        // handler that destroys the library comes later, and there the deletion answers true.
        bool deleted;
        std::vector<std::wstring> idsAfter;
        // Calls of the library event's handler, nested deletions included. Deleting "c" from the
        // hook gives 2, one for "c" and one for "b"; deleting "b" itself gives 1, as the outer
        // call does not announce it again.
        int announcements;
    };
    const std::vector<Case> cases = {
        {"destroys the library", [](Library& lib) { lib.reset(); }, false, {}, 0},
        {"deletes itself",
         [](Library& lib) { EXPECT_TRUE(lib->DeleteControlDefinition(L"b")); },
         true,
         {L"a", L"c"},
         1},
        {"deletes another",
         [](Library& lib) { EXPECT_TRUE(lib->DeleteControlDefinition(L"c")); },
         true,
         {L"a"},
         2},
        {"adds enough to move the list",
         [](Library& lib) {
             for (int i = 0; i < 50; ++i) {
                 EXPECT_TRUE(lib->AddControlDefinition(OwnerPtr<IControlDefinition>(
                     new test::HostDefinition(L"n" + std::to_wstring(i)))));
             }
         },
         true, WithMany({L"a", L"c"}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        library = std::make_unique<ControlDefinitionLibrary>();
        test::HostDefinition* pHooked = nullptr;
        for (const wchar_t* id : {L"a", L"b", L"c"}) {
            auto* pDefinition = new test::HostDefinition(id);
            ASSERT_TRUE(library->AddControlDefinition(OwnerPtr<IControlDefinition>(pDefinition)));
            if (std::wstring(id) == L"b") {
                pHooked = pDefinition;
            }
        }
        LibraryHandler handler;
        library->GetEvent()->Add(&handler);
        pHooked->typeHook.Arm([this, &c] { c.act(library); });
        // "b" must be gone in every case, whether the outer call, the nested one or the library's
        // destructor removed it; pHooked itself can no longer be used to find out.
        const WeakPtr<IControlDefinition> wpHooked(pHooked);
        warnings.Clear();

        ControlDefinitionLibrary* pLibrary = library.get();
        EXPECT_EQ(pLibrary->DeleteControlDefinition(L"b"), c.deleted);
        EXPECT_EQ(wpHooked.Get(), nullptr);
        EXPECT_EQ(handler.calls, c.announcements);
        if (library != nullptr) {
            EXPECT_THAT(IdsOf(*library), ElementsAreArray(c.idsAfter));
        }
        EXPECT_EQ(warnings.Count(), 0u);
        // Done before the handler of this round goes out of scope; in the first case the pointer
        // is already null and this does nothing.
        library.reset();
    }
}

TEST(ControlDefinitionLibraryChangeEventTest, DestroyedAnnouncementSearchesOnlyLiveDefinitions) {
    auto library = std::make_unique<ControlDefinitionLibrary>();
    // The announcements also arrive during the reset below, when the owning pointer is already
    // null, so the handler searches through this one.
    const ControlDefinitionLibrary* pLibrary = library.get();
    // At each definition's kind 5: its id, whether the library still finds it, and what it holds.
    std::vector<std::vector<std::wstring>> seen;
    test::ChangeRecorder handler;
    handler.onChange = [&seen, &pLibrary](IControlDefinitionChangeEventArgs& args) {
        // Other kinds of change are passed over, so the record holds one entry for each dying
        // definition.
        if (args.GetType() != CDCT_EventDestroyed || pLibrary == nullptr) {
            return;
        }
        const std::wstring id = args.GetDefinition()->GetId();
        std::vector<std::wstring> ids = IdsOf(*pLibrary);
        // The first entry names the dying definition: "b:" if the library no longer finds it, "b
        // found" if it does. The identifiers still listed follow.
        ids.insert(ids.begin(), id + (pLibrary->GetControlDefinition(id) ? L" found" : L":"));
        seen.push_back(ids);
    };
    for (const wchar_t* id : {L"a", L"b", L"c", L"d"}) {
        auto* pDefinition = new test::FakeDefinition(id);
        // The handler is attached to the definition's own change event, not to the library's, and
        // so hears of its end both in a deletion and in the destruction of the library.
        pDefinition->GetChangeEvent()->Add(&handler);
        ASSERT_TRUE(library->AddControlDefinition(OwnerPtr<IControlDefinition>(pDefinition)));
    }

    EXPECT_TRUE(library->DeleteControlDefinition(L"b"));
    library.reset();

    using Ids = std::vector<std::wstring>;
    // "b" is deleted while a, c and d remain. The reset then takes the others from first to last,
    // and the remainder shrinks from c, d to d and to nothing.
    EXPECT_THAT(seen, ElementsAre(Ids{L"b:", L"a", L"c", L"d"}, Ids{L"a:", L"c", L"d"},
                                  Ids{L"c:", L"d"}, Ids{L"d:"}));
}

}  // namespace
}  // namespace velk
