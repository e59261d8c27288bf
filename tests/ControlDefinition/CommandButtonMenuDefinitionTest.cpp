/*
 * Pins down how a CommandButtonMenuDefinition behaves from the announcement of its creation to
 * that of its destruction: the values it stores, the items it owns, the change records it emits
 * and its visible and enabled answers. Many tests build a Harness, fill the menu, call Forget to
 * drop what the setup recorded, then run one operation and compare its answer with the recorder,
 * the journal, the item log and the warnings. The journal's records and listener are static state,
 * so a test that reads them clears them first. Several tests let a listener, handler or item
 * change or destroy the menu in the middle of a call; where the owning pointer may become null,
 * they make the call through a raw pointer and look at the owner afterwards.
 */
#include "ControlDefinition/CommandButtonMenuDefinition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ControlDefinition/CommandMenuItemDefinition.h"
#include "ControlDefinition/MenuItemContainerDefinition.h"
#include "VelkDevService/FilePath.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/ICommandButtonMenuDefinition.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"
#include "support/HostObjects.h"
#include "support/MenuTestSupport.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::ServeExecutable;

using test::Change;
using test::ChangeRecorder;
using test::Kind;
using test::TrackedMenuItem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Messages = std::vector<std::wstring>;
using Items = std::vector<IMenuItemDefinition*>;

constexpr int kNoIndex = ControlDefinitionChangeEventArgs::kNoIndex;

// The fixed texts matter to the tests: the "unchanged" setter cases pass "caption", "tooltip" and
// an empty icon path because those are the values given here. With the default empty command, the
// menu's visible and enabled answers come from its items.
OwnerPtr<CommandButtonMenuDefinition> MakeMenu(const std::wstring& commandId = L"") {
    return OwnerPtr<CommandButtonMenuDefinition>(
        new CommandButtonMenuDefinition(L"menu.Id", commandId, L"caption", L"", L"tooltip"));
}

// Builds on Kind and adds the definition the record must name, so a comparison fails when the
// right kind of change arrives for the wrong object. ChangeWith(1, pInserted, 0) is the insertion
// of pInserted at the front.
Change ChangeWith(int kind, const IControlDefinition* pDefinition, int index = kNoIndex) {
    Change change = Kind(kind, index);
    change.pDefinition = pDefinition;
    return change;
}

// A second owner of an object another OwnerPtr already owns: what a faulty caller hands over.
OwnerPtr<IMenuItemDefinition> SecondOwner(IMenuItemDefinition* pItem) {
    // The raw pointer is wrapped while its first owner keeps it, so two OwnerPtrs name one object.
    // If the menu let this one destroy the object, its own entry would dangle.
    return OwnerPtr<IMenuItemDefinition>(pItem);
}

// A menu with a recorder on its change event, declared first so that it still listens when the
// menu announces its destruction.
struct Harness {
    // The recorder can listen only once the menu exists, so the creation announcement never
    // reaches recorder.changes; it is seen in the journal alone.
    explicit Harness(const std::wstring& commandId = L"") : menu(MakeMenu(commandId)) {
        recorder.Listen(menu->GetControlDefinitionChangeEvent());
    }
    // Items a, b, c (tracked) that log their destruction.
    Harness& WithItems(std::vector<std::wstring> ids) {
        // These items answer false when asked whether they are visible or enabled, and they report
        // to this Harness's own log. The returned reference allows WithItems(...).Forget() to
        // leave a filled menu with nothing recorded.
        for (const std::wstring& id : ids) {
            menu->AddItem(TrackedMenuItem::Make(id, false, nullptr, &log));
        }
        return *this;
    }
    // Call this after the setup and before the operation under test. It empties all four places
    // the expectations read, so AddItem records and earlier journal entries cannot be taken for
    // results of the operation.
    Harness& Forget() {
        recorder.changes.clear();
        JournalProvider::ClearRecords();
        warnings.Clear();
        log.clear();
        return *this;
    }
    std::vector<std::wstring> Ids() const {
        std::vector<std::wstring> ids;
        for (IMenuItemDefinition* pItem : menu->GetAllItems()) {
            ids.push_back(pItem->GetId());
        }
        return ids;
    }

    ChangeRecorder recorder;
    // Items write to this from their destructors. Members are destroyed in reverse order, so the
    // log must stay declared before the menu to be there still when the items go.
    std::vector<std::wstring> log;
    test::WarningLog warnings;
    OwnerPtr<CommandButtonMenuDefinition> menu;
};

TEST(CommandButtonMenuDefinitionTest, TakesIdCommandCaptionIconTooltipInThatOrder) {
    ServeExecutable("/opt/velk/bin/host");
    JournalProvider::ClearRecords();
    CommandButtonMenuDefinition menu(L"id", L"cmd", L"caption", L"icons/m.png", L"tooltip");
    EXPECT_EQ(menu.GetId(), L"id");
    EXPECT_EQ(menu.GetCommandId(), L"cmd");
    EXPECT_EQ(menu.GetCaption(), L"caption");
    EXPECT_EQ(menu.GetTooltip(), L"tooltip");
    // The expected value comes from the same FilePath function, so what is checked is that the
    // constructor resolves the icon against the directory of the served executable,
    // "/opt/velk/bin/", and not how the two parts are joined.
    EXPECT_EQ(menu.GetIconPath(), FilePath::GetAbsolutePath(L"icons/m.png", L"/opt/velk/bin/"));
    EXPECT_EQ(menu.GetType(), 1);
    EXPECT_FALSE(menu.IsAutoChangeDisplayInformation());
    EXPECT_THAT(menu.GetAllItems(), IsEmpty());

    IControlDefinitionChangeEvent* pEvent = menu.GetControlDefinitionChangeEvent();
    ASSERT_NE(pEvent, nullptr);
    EXPECT_EQ(pEvent->GetName(), L"CommandButtonMenuDefinition");
    EXPECT_EQ(pEvent->GetSender(), &menu);
    // Kind 4 is the announcement of the creation. Being the single entry, it also shows that
    // storing the texts and resolving the icon path in the constructor give no change records of
    // their own.
    EXPECT_THAT(test::JournalChanges(), ElementsAre(ChangeWith(4, &menu)));
}

// During its own announcement the menu has its state holder but neither its change event nor its
// icon path; the icon-path rule runs after it, once.
TEST(CommandButtonMenuDefinitionTest, WhatTheCreationAnnouncementMeets) {
    ServeExecutable("/opt/velk/bin/host");
    // The call count is shared by the whole process and grows with other tests, so it is compared
    // with this starting value and never with a fixed number.
    const int pathCallsBefore = FilePath::GetAbsolutePathCallCount();
    std::vector<std::wstring> seen;
    // The starting values here are ones the expectations reject: -1 for the count, true for both
    // answers. If the listener never ran, the test would fail instead of passing by default.
    int pathCallsDuring = -1;
    bool addAnswer = true;
    bool setAnswer = true;
    bool itemDestroyed = false;
    JournalProvider::SetListener([&](const JournalRecord& record) {
        // The record carries the menu under construction: the one way to reach it then.
        auto* pMenu = static_cast<CommandButtonMenuDefinition*>(
            const_cast<IControlDefinition*>(record.pDefinition));
        // Nothing is read through pMenu until the record is known to be of kind 4 and to carry a
        // definition.
        if (record.kind != 4 || pMenu == nullptr) {
            return;
        }
        pathCallsDuring = FilePath::GetAbsolutePathCallCount();
        seen = {pMenu->GetId(), pMenu->GetCommandId(), pMenu->GetCaption(), pMenu->GetTooltip(),
                pMenu->GetIconPath()};
        EXPECT_EQ(pMenu->GetControlDefinitionChangeEvent(), nullptr);
        // A log local to the listener, so that it holds just what the next two calls cause: one
        // warning each about the change event that does not exist yet.
        test::WarningLog warnings;
        setAnswer = pMenu->SetCaption(L"changed");
        addAnswer = pMenu->AddItem(TrackedMenuItem::Make(L"early", false, &itemDestroyed));
        EXPECT_THAT(warnings.Messages(), ElementsAre(L"m_pButtonMenuDefineChangeEvent为空",
                                                     L"m_pButtonMenuDefineChangeEvent为空"));
    });
    OwnerPtr<CommandButtonMenuDefinition> menu(
        new CommandButtonMenuDefinition(L"id", L"cmd", L"caption", L"icon.png", L"tooltip"));
    // The listener holds references to locals of this test and the journal outlives them, so it is
    // taken off here. This also keeps the destruction of the menu below from reaching it.
    JournalProvider::SetListener(nullptr);

    EXPECT_THAT(seen, ElementsAre(L"id", L"cmd", L"caption", L"tooltip", L""));
    EXPECT_EQ(pathCallsDuring, pathCallsBefore);
    // Exactly one call in the whole construction, and since the count had not moved during the
    // announcement, that call came after it.
    EXPECT_EQ(FilePath::GetAbsolutePathCallCount(), pathCallsBefore + 1);
    // Refused as a change, yet the item stays with the menu; the caption is not stored.
    EXPECT_FALSE(setAnswer);
    EXPECT_EQ(menu->GetCaption(), L"caption");
    EXPECT_FALSE(addAnswer);
    ASSERT_EQ(menu->GetAllItems().size(), 1u);
    EXPECT_EQ(menu->GetAllItems()[0]->GetId(), L"early");
    EXPECT_FALSE(itemDestroyed);
    menu = nullptr;
    EXPECT_TRUE(itemDestroyed);
}

TEST(CommandButtonMenuDefinitionTest, AnIconPathSetLaterIsStoredAsGiven) {
    ServeExecutable("/opt/velk/bin/host");
    Harness h;
    // Read after the Harness has built its menu, so that whatever the constructor did is left out
    // and the count covers the setter alone. Resolving a relative path belongs to construction;
    // SetIconPath keeps "icons/relative.png" as it is.
    const int pathCalls = FilePath::GetAbsolutePathCallCount();
    EXPECT_EQ(h.menu->GetIconPath(), L"");
    EXPECT_TRUE(h.menu->SetIconPath(L"icons/relative.png"));
    EXPECT_EQ(h.menu->GetIconPath(), L"icons/relative.png");
    EXPECT_EQ(FilePath::GetAbsolutePathCallCount(), pathCalls);
}

struct RecordCase {
    const char* name;
    std::function<bool(CommandButtonMenuDefinition&)> operation;
    std::vector<Change> expected;  // a null definition stands for the operation's new item
};

// Items a, b, c. Each operation emits its own record on the menu's change event, the journal
// first; the caption, tooltip, command and icon setters announce also an unchanged value, the
// auto-change flag does not.
TEST(CommandButtonMenuDefinitionTest, EachOperationEmitsItsOwnRecords) {
    // The table is written before any new item exists, so it cannot name one. newItem leaves the
    // address here when an operation runs, and the loop below puts it into the expected records.
    IMenuItemDefinition* pNew = nullptr;
    const auto newItem = [&pNew] {
        auto item = TrackedMenuItem::Make(L"new");
        pNew = item.get();
        return item;
    };
    using M = CommandButtonMenuDefinition;
    // The index in an insertion record is the place the new item takes: before "a" in a, b, c it
    // is 0, before "c" it is 2. Kind 0 is an appended item, 3 the deletion of all items and 6 a
    // changed property. An unchanged auto-change flag still answers true but expects an empty
    // list.
    const RecordCase cases[] = {
        {"AddItem", [&](M& m) { return m.AddItem(newItem()); }, {Kind(0)}},
        {"InsertItem before the first",
         [&](M& m) { return m.InsertItem(L"a", newItem()); },
         {Kind(1, 0)}},
        {"InsertItem before the last",
         [&](M& m) { return m.InsertItem(L"c", newItem()); },
         {Kind(1, 2)}},
        {"DeleteAllItems",
         [](M& m) {
             // DeleteAllItems gives no answer to test, so the lambda supplies true to fit the
             // check shared by all cases.
             m.DeleteAllItems();
             return true;
         },
         {Kind(3)}},
        {"SetCaption", [](M& m) { return m.SetCaption(L"other"); }, {Kind(6)}},
        {"SetCaption unchanged", [](M& m) { return m.SetCaption(L"caption"); }, {Kind(6)}},
        {"SetTooltip", [](M& m) { return m.SetTooltip(L"other"); }, {Kind(6)}},
        {"SetTooltip unchanged", [](M& m) { return m.SetTooltip(L"tooltip"); }, {Kind(6)}},
        {"SetCommandId", [](M& m) { return m.SetCommandId(L"cmd"); }, {Kind(6)}},
        {"SetCommandId unchanged", [](M& m) { return m.SetCommandId(L""); }, {Kind(6)}},
        {"SetIconPath", [](M& m) { return m.SetIconPath(L"i.png"); }, {Kind(6)}},
        {"SetIconPath unchanged", [](M& m) { return m.SetIconPath(L""); }, {Kind(6)}},
        {"SetAutoChangeDisplayInformation",
         [](M& m) { return m.SetAutoChangeDisplayInformation(true); },
         {Kind(6)}},
        {"SetAutoChangeDisplayInformation unchanged",
         [](M& m) { return m.SetAutoChangeDisplayInformation(false); },
         {}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WithItems({L"a", L"b", L"c"}).Forget();
        // The item of the previous round died with that round's Harness. Without the reset its old
        // address could slip into this round's expectation.
        pNew = nullptr;
        EXPECT_TRUE(c.operation(*h.menu));
        std::vector<Change> expected = c.expected;
        for (Change& change : expected) {
            // Kinds 0 and 1 are the ones that name the new item; the others keep the definition
            // that Kind gave them.
            if (change.kind == 0 || change.kind == 1) {
                change.pDefinition = pNew;
            }
        }
        EXPECT_EQ(h.recorder.changes, expected);
        // The same list is expected from the journal as from the event, so an operation that
        // reported to one of them alone, or twice to either, would fail.
        EXPECT_EQ(test::JournalChanges(), expected);
        EXPECT_EQ(h.warnings.Count(), 0u);
    }
}

// The record table above looks at answers and changes but never reads a value back; this test
// does.
TEST(CommandButtonMenuDefinitionTest, SettersStoreWhatTheyAreGiven) {
    Harness h;
    EXPECT_TRUE(h.menu->SetCaption(L"c2"));
    EXPECT_TRUE(h.menu->SetTooltip(L"t2"));
    EXPECT_TRUE(h.menu->SetCommandId(L"cmd2"));
    EXPECT_TRUE(h.menu->SetAutoChangeDisplayInformation(true));
    EXPECT_EQ(h.menu->GetCaption(), L"c2");
    EXPECT_EQ(h.menu->GetTooltip(), L"t2");
    EXPECT_EQ(h.menu->GetCommandId(), L"cmd2");
    EXPECT_TRUE(h.menu->IsAutoChangeDisplayInformation());
}

// Checked when the test is compiled: adding SetCommandId to the interface, or dropping it from the
// class, stops the build.
static_assert(test::HasSetCommandId<CommandButtonMenuDefinition>::value);
static_assert(!test::HasSetCommandId<ICommandButtonMenuDefinition>::value,
              "the command identifier is changed on the definition only");

// --- The menu's ownership of its items.

TEST(CommandButtonMenuDefinitionTest, AddItemAppendsAndOwnsItsItems) {
    Harness h;
    bool destroyed = false;
    auto item = TrackedMenuItem::Make(L"a", false, &destroyed);
    // Taken before the move, which leaves `item` empty. The address stays good for comparison as
    // long as the menu holds the item.
    IMenuItemDefinition* pItem = item.get();
    EXPECT_TRUE(h.menu->AddItem(std::move(item)));
    EXPECT_THAT(h.menu->GetAllItems(), ElementsAre(pItem));
    EXPECT_FALSE(destroyed);
    h.menu = nullptr;
    EXPECT_TRUE(destroyed);
}

// The reference item "a" is there for InsertItem to find, so the empty pointer is the one reason
// for the refusal. Nothing is announced and the list stays as it was.
TEST(CommandButtonMenuDefinitionTest, RefusesAnEmptyItem) {
    Harness h;
    h.WithItems({L"a"}).Forget();
    EXPECT_FALSE(h.menu->AddItem(OwnerPtr<IMenuItemDefinition>()));
    EXPECT_FALSE(h.menu->InsertItem(L"a", OwnerPtr<IMenuItemDefinition>()));
    EXPECT_THAT(h.warnings.Messages(),
                ElementsAre(L"pMenuItemDefinition指针是空", L"pMenuItemDefinition指针是空"));
    EXPECT_THAT(h.warnings.Functions(),
                ElementsAre("velk::CommandButtonMenuDefinition::AddItem",
                            "velk::CommandButtonMenuDefinition::InsertItem"));
    EXPECT_THAT(h.Ids(), ElementsAre(L"a"));
    EXPECT_THAT(h.recorder.changes, IsEmpty());
}

// A second owner of an item the menu holds is refused and let go: the menu's own item lives on,
// and is destroyed once, with the menu.
TEST(CommandButtonMenuDefinitionTest, RefusingAnItemItHoldsLeavesThatItemAlive) {
    struct Case {
        const char* name;
        std::function<bool(CommandButtonMenuDefinition&, IMenuItemDefinition*)> offer;
        Messages warnings;
    };
    using M = CommandButtonMenuDefinition;
    // The third case fixes the order of the checks in InsertItem. The offered item is already held
    // and the reference "none" is missing, yet the one warning is about the reference, so that
    // search comes before the test for an item already held.
    const Case cases[] = {
        {"AddItem",
         [](M& m, IMenuItemDefinition* p) { return m.AddItem(SecondOwner(p)); },
         {L"menuItem已存在"}},
        {"InsertItem",
         [](M& m, IMenuItemDefinition* p) { return m.InsertItem(L"a", SecondOwner(p)); },
         {L"menuItem已存在"}},
        {"InsertItem without its reference item",
         [](M& m, IMenuItemDefinition* p) { return m.InsertItem(L"none", SecondOwner(p)); },
         {L"没找到插入参考的Item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        bool destroyed = false;
        h.menu->AddItem(TrackedMenuItem::Make(L"a"));
        auto held = TrackedMenuItem::Make(L"b", false, &destroyed);
        IMenuItemDefinition* pHeld = held.get();
        h.menu->AddItem(std::move(held));
        h.Forget();

        EXPECT_FALSE(c.offer(*h.menu, pHeld));
        EXPECT_EQ(h.warnings.Messages(), c.warnings);
        // The second owner was a by-value argument and is gone by now. Had it destroyed its
        // object, the flag would already be set and the GetItem check below would be reading a
        // dead item.
        EXPECT_FALSE(destroyed);
        EXPECT_THAT(h.Ids(), ElementsAre(L"a", L"b"));
        EXPECT_EQ(h.menu->GetItem(L"b"), pHeld);
        EXPECT_THAT(h.recorder.changes, IsEmpty());
        h.menu = nullptr;
        EXPECT_TRUE(destroyed);
    }
}

// Identifiers are matched with their case: the menu holds "a", the call asks for "A", and so the
// reference is not found. The menu has taken the new item by value and must destroy it rather than
// leave it without an owner.
TEST(CommandButtonMenuDefinitionTest, InsertItemWithoutItsReferenceItemDestroysTheNewItem) {
    Harness h;
    h.WithItems({L"a"}).Forget();
    bool destroyed = false;
    bool answer = true;
    // Read inside the call's full expression: the by-value argument would go at its end anyway.
    const bool destroyedOnReturn =
        (answer = h.menu->InsertItem(L"A", TrackedMenuItem::Make(L"x", false, &destroyed)),
         destroyed);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(destroyedOnReturn);
    EXPECT_THAT(h.warnings.Messages(), ElementsAre(L"没找到插入参考的Item"));
    EXPECT_THAT(h.Ids(), ElementsAre(L"a"));
    EXPECT_THAT(h.recorder.changes, IsEmpty());
}

// Identifiers need not be unique, and a search stops at the first match in menu order. Inserting
// before "same" in same, same therefore puts "x" at index 0 and moves the first item to index 1.
TEST(CommandButtonMenuDefinitionTest, ItemsWithTheSameIdAreAllKeptAndTheFirstIsFound) {
    Harness h;
    auto first = TrackedMenuItem::Make(L"same");
    IMenuItemDefinition* pFirst = first.get();
    EXPECT_TRUE(h.menu->AddItem(std::move(first)));
    EXPECT_TRUE(h.menu->AddItem(TrackedMenuItem::Make(L"same")));
    EXPECT_EQ(h.menu->GetItem(L"same"), pFirst);
    h.Forget();
    auto inserted = TrackedMenuItem::Make(L"x");
    IMenuItemDefinition* pInserted = inserted.get();
    EXPECT_TRUE(h.menu->InsertItem(L"same", std::move(inserted)));
    EXPECT_THAT(h.Ids(), ElementsAre(L"x", L"same", L"same"));
    EXPECT_EQ(h.menu->GetAllItems()[1], pFirst);
    EXPECT_THAT(h.recorder.changes, ElementsAre(ChangeWith(1, pInserted, 0)));
}

TEST(CommandButtonMenuDefinitionTest, GetItemSearchesTheMenusOwnItemsOnly) {
    Harness h;
    OwnerPtr<MenuItemContainerDefinition> container(new MenuItemContainerDefinition(L"sub", L""));
    container->AddSubMenuItem(TrackedMenuItem::Make(L"deep"));
    // The submenu is filled before this line because the move leaves `container` empty. "deep" now
    // sits one level below the menu, where GetItem does not look, so it misses just as the wrongly
    // cased "SUB" does.
    h.menu->AddItem(OwnerPtr<IMenuItemDefinition>(std::move(container)));
    h.Forget();
    EXPECT_NE(h.menu->GetItem(L"sub"), nullptr);
    EXPECT_EQ(h.menu->GetItem(L"deep"), nullptr);
    EXPECT_EQ(h.menu->GetItem(L"SUB"), nullptr);
    EXPECT_THAT(h.warnings.Messages(), ElementsAre(L"找不到菜单项", L"找不到菜单项"));
    EXPECT_THAT(h.warnings.Functions(), ElementsAre("velk::CommandButtonMenuDefinition::GetItem",
                                                    "velk::CommandButtonMenuDefinition::GetItem"));
}

// The items go first to last, and are gone when the deletion is announced.
TEST(CommandButtonMenuDefinitionTest, DeleteAllItemsDestroysTheItemsInOrderThenAnnounces) {
    Harness h;
    h.WithItems({L"a", L"b", L"c"}).Forget();
    // Starts with one null entry, so that finding it empty later proves the handler ran and read
    // the menu's list.
    std::vector<IMenuItemDefinition*> seen{nullptr};
    h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
        // The handler asks the menu in the middle of the emission. If the announcement came before
        // the items were destroyed, the log would have "announced" ahead of "~a" and the list
        // would not be empty.
        if (args.GetType() == CDCT_AllChildrenDeleted) {
            seen = h.menu->GetAllItems();
            h.log.push_back(L"announced");
        }
    };
    h.menu->DeleteAllItems();
    EXPECT_THAT(h.log, ElementsAre(L"~a", L"~b", L"~c", L"announced"));
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_THAT(h.recorder.changes, ElementsAre(Kind(3)));

    h.Forget();
    h.menu->DeleteAllItems();  // also when there is nothing to delete
    EXPECT_THAT(h.recorder.changes, ElementsAre(Kind(3)));
}

// --- Visibility and enablement.

TEST(CommandButtonMenuDefinitionTest, WithoutACommandItAnswersAsItsFirstWillingItem) {
    // Present so that its list of lookups can show that a menu without a command identifier never
    // turns to the command manager.
    test::FakeCommandManager commands;
    Harness h;
    EXPECT_FALSE(h.menu->IsVisible());
    EXPECT_FALSE(h.menu->IsEnabled());

    auto shy = TrackedMenuItem::Make(L"shy", false, nullptr, &h.log);
    auto willing = TrackedMenuItem::Make(L"willing", true, nullptr, &h.log);
    auto after = TrackedMenuItem::Make(L"after", true, nullptr, &h.log);
    h.menu->AddItem(std::move(shy));
    EXPECT_FALSE(h.menu->IsVisible());
    h.menu->AddItem(std::move(willing));
    h.menu->AddItem(std::move(after));
    h.log.clear();
    // The items are asked in menu order until one says yes. "shy" says no and "willing" says yes,
    // so "after" is not asked and does not appear in the log, for either question.
    EXPECT_TRUE(h.menu->IsVisible());
    EXPECT_TRUE(h.menu->IsEnabled());
    EXPECT_THAT(
        h.log, ElementsAre(L"shy visible", L"willing visible", L"shy enabled", L"willing enabled"));
    EXPECT_THAT(commands.lookups, IsEmpty());
}

TEST(CommandButtonMenuDefinitionTest, WithACommandItAnswersAsTheCommandWhateverItsItems) {
    struct Case {
        const char* name;
        bool registered;
        bool visible;
        bool enabled;
        bool refused;
        bool expectVisible;
        bool expectEnabled;
    };
    // A command the manager does not know counts as visible and enabled. A known one answers with
    // its own flags, and the edit mode can take away the enabled state but not the visible one:
    // visible, enabled and refused gives true and false.
    const Case cases[] = {
        {"unknown command, no items", false, false, false, false, true, true},
        {"hidden, disabled command", true, false, false, false, false, false},
        {"command refused by the edit mode", true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeCommandManager commands;
        if (c.registered) {
            commands.Add(L"cmd", c.visible, c.enabled);
        }
        test::RefusingEditMode editMode(c.refused ? std::set<std::wstring>{L"cmd"}
                                                  : std::set<std::wstring>{});
        Harness h(L"cmd");
        // The item added here would answer yes if asked, which would show in the log and, in the
        // hidden case, in the result. The unknown command runs with no items, where an answer
        // taken from the items would be false.
        if (c.registered) {
            h.menu->AddItem(TrackedMenuItem::Make(L"willing", true, nullptr, &h.log));
        }
        EXPECT_EQ(h.menu->IsVisible(), c.expectVisible);
        EXPECT_EQ(h.menu->IsEnabled(), c.expectEnabled);
        EXPECT_THAT(h.log, IsEmpty());  // the items are not asked
    }
}

// The first-willing-item rule again, now with entries that depend on the command manager and the
// edit mode themselves. Entry "a" gives neither answer, "b" adds visibility but is refused by the
// edit mode, and the container at last adds enablement.
TEST(CommandButtonMenuDefinitionTest, AnsweringThroughRealMenuEntries) {
    test::FakeCommandManager commands;
    commands.Add(L"hidden", false, false);
    test::RefusingEditMode editMode({L"refused"});
    commands.Add(L"refused", true, true);
    Harness h;
    h.menu->AddItem(OwnerPtr<IMenuItemDefinition>(
        new CommandMenuItemDefinition(L"a", L"hidden", L"", L"", L"")));
    EXPECT_FALSE(h.menu->IsVisible());
    h.menu->AddItem(OwnerPtr<IMenuItemDefinition>(
        new CommandMenuItemDefinition(L"b", L"refused", L"", L"", L"")));
    EXPECT_TRUE(h.menu->IsVisible());
    EXPECT_FALSE(h.menu->IsEnabled());
    OwnerPtr<MenuItemContainerDefinition> container(new MenuItemContainerDefinition(L"c", L""));
    h.menu->AddItem(OwnerPtr<IMenuItemDefinition>(std::move(container)));
    EXPECT_TRUE(h.menu->IsEnabled());  // a container is always enabled
}

// An item asked for its answer may destroy the menu: no further item is asked, nothing of the
// menu is touched, and the answer is false.
TEST(CommandButtonMenuDefinitionTest, AnItemThatDestroysTheMenuWhileAskedIsSurvived) {
    for (const bool askVisible : {true, false}) {
        SCOPED_TRACE(askVisible ? "IsVisible" : "IsEnabled");
        Harness h;
        auto first = TrackedMenuItem::Make(L"first", false, nullptr, &h.log);
        // The hook makes the item destroy its own owner, and so itself, while its answer is still
        // being worked out. The cast is needed because Make returns the interface type, which has
        // no onAsked.
        static_cast<TrackedMenuItem*>(first.get())->onAsked = [&h] { h.menu = nullptr; };
        h.menu->AddItem(std::move(first));
        h.menu->AddItem(TrackedMenuItem::Make(L"second", true, nullptr, &h.log));
        h.log.clear();
        // h.menu becomes null during the call, so the call goes through this copy. Once it
        // returns, pMenu dangles and must not be used again.
        CommandButtonMenuDefinition* pMenu = h.menu.get();
        EXPECT_FALSE(askVisible ? pMenu->IsVisible() : pMenu->IsEnabled());
        EXPECT_EQ(h.menu.get(), nullptr);
        // Only the first entry is compared, since the destruction of the items adds lines after
        // it. "second" would have said yes, so the false answer above also shows that the search
        // stopped.
        EXPECT_EQ(h.log.front(), askVisible ? L"first visible" : L"first enabled");
        EXPECT_EQ(std::count(h.log.begin(), h.log.end(), L"second visible") +
                      std::count(h.log.begin(), h.log.end(), L"second enabled"),
                  0);
    }
}

// --- Host items, whose every answer is an outside call.

using HostMenu = OwnerPtr<CommandButtonMenuDefinition>;

// What the hook of the host item "b", between the host items "a" and "c" (c alone answers
// visible), does at its first answer.
struct HostItemCase {
    const char* name;
    // The owner is passed by reference, so that a hook can destroy the menu by resetting the
    // pointer as well as change its items.
    std::function<void(HostMenu&, std::vector<std::wstring>&)> act;
    const wchar_t* found;  // GetItem(L"c"): the item answered, or null with the warning
    bool inserted;         // InsertItem(L"c", x); refused: x is destroyed
    // Empty both when the menu is gone and when it lives on without items; the insertion test
    // tells the two apart by looking at h.menu.
    std::vector<std::wstring> idsAfterInsert;
    bool visible;  // IsVisible of the menu without a command
};

// Make hands out the raw pointer through its first argument. Callers of this helper do not need
// it, so it is dropped; the fixture calls Make itself for the item whose hook it arms.
OwnerPtr<IMenuItemDefinition> HostItem(const std::wstring& id, std::vector<std::wstring>& log,
                                       bool answer = false) {
    test::HostCommandMenuItem* pItem = nullptr;
    return test::HostCommandMenuItem::Make(pItem, id, L"", &log, answer);
}

// The count and the names must match the loop in the "adds_enough_to_move_the_list" case. That
// hook appends n0 to n49 behind "c", and "x" goes in before "c", which gives a, b, x, c, n0 and so
// on.
std::vector<std::wstring> WithAddedItems(std::vector<std::wstring> ids) {
    for (int i = 0; i < 50; ++i) {
        ids.push_back(L"n" + std::to_wstring(i));
    }
    return ids;
}

// The hook sits on "b" and every search is for "c", so "b" is asked first and the menu changes
// halfway through the walk. The expected values describe the menu as the hook leaves it, not as it
// was when the call began.
const std::vector<HostItemCase>& HostItemCases() {
    static const std::vector<HostItemCase> cases = {
        {"destroys_the_menu",
         [](HostMenu& menu, std::vector<std::wstring>&) { menu = nullptr; },
         nullptr,
         false,
         {},
         false},
        {"adds_enough_to_move_the_list",
         [](HostMenu& menu, std::vector<std::wstring>& log) {
             for (int i = 0; i < 50; ++i) {
                 EXPECT_TRUE(menu->AddItem(HostItem(L"n" + std::to_wstring(i), log)));
             }
         },
         L"c", true, WithAddedItems({L"a", L"b", L"x", L"c"}), true},
        {"deletes_all",
         [](HostMenu& menu, std::vector<std::wstring>&) { menu->DeleteAllItems(); },
         nullptr,
         false,
         {},
         false},
        {"replaces_all_items_by_a_willing_one",
         [](HostMenu& menu, std::vector<std::wstring>& log) {
             // Destroys "b" while its own hook is running, along with the "c" that the walk had
             // yet to reach. The answer must come from the new "c", so the insertion ends as x, c.
             menu->DeleteAllItems();
             EXPECT_TRUE(menu->AddItem(HostItem(L"c", log, true)));
         },
         L"c",
         true,
         {L"x", L"c"},
         true},
        {"inserts_one_with_the_identifier_sought_before_the_first",
         [](HostMenu& menu, std::vector<std::wstring>& log) {
             // The list becomes c, a, b, c, with a match in front of the place the walk had
             // reached. The new first "c" must win, which puts "x" ahead of it: x, c, a, b, c.
             EXPECT_TRUE(menu->InsertItem(L"a", HostItem(L"c", log, true)));
         },
         L"c",
         true,
         {L"x", L"c", L"a", L"b", L"c"},
         true},
    };
    return cases;
}

class MenuHostItemTest : public ::testing::TestWithParam<HostItemCase> {
protected:
    void SetUp() override {
        h.menu->AddItem(HostItem(L"a", h.log));
        h.menu->AddItem(test::HostCommandMenuItem::Make(pHooked, L"b", L"", &h.log));
        h.menu->AddItem(HostItem(L"c", h.log, true));
        const HostItemCase& c = GetParam();
        // Armed after the last AddItem, so that building the menu cannot use up the hook.
        // Capturing the parameter by reference works because it lives for the whole test, beyond
        // SetUp.
        pHooked->hook.Arm([this, &c] { c.act(h.menu, h.log); });
        h.Forget();
    }

    Harness h;
    // Not an owner: the menu holds the item, and several hooks destroy it, so the pointer is used
    // in SetUp and nowhere later.
    test::HostCommandMenuItem* pHooked = nullptr;
};

TEST_P(MenuHostItemTest, GetItemAnswersTheLiveItemTheMenuNowHolds) {
    const HostItemCase& c = GetParam();
    CommandButtonMenuDefinition* pMenu = h.menu.get();
    IMenuItemDefinition* pFound = pMenu->GetItem(L"c");
    if (c.found == nullptr) {
        EXPECT_EQ(pFound, nullptr);
        // A living menu that has lost the item warns about it. A menu destroyed during the search
        // returns null without a warning.
        EXPECT_EQ(h.warnings.Messages(), h.menu ? Messages{L"找不到菜单项"} : Messages{});
        return;
    }
    ASSERT_TRUE(h.menu);
    const Items items = h.menu->GetAllItems();
    // Compares addresses only, so it can tell whether pFound is still among the menu's items
    // before anything relies on it.
    ASSERT_THAT(items, ::testing::Contains(pFound));
    EXPECT_EQ(pFound,
              *std::find_if(items.begin(), items.end(),
                            [](IMenuItemDefinition* pItem) { return pItem->GetId() == L"c"; }))
        << "the first in menu order";
    EXPECT_EQ(h.warnings.Count(), 0u);
}

TEST_P(MenuHostItemTest, InsertItemPlacesOrDestroysTheNewItemOnce) {
    const HostItemCase& c = GetParam();
    test::HostCommandMenuItem* pNew = nullptr;
    auto item = test::HostCommandMenuItem::Make(pNew, L"x");
    // Made before the move and owns nothing. It turns null when the item is destroyed, so it can
    // be asked whether the refused item is gone without touching that item.
    const WeakPtr<IMenuItemDefinition> wpNew(pNew);
    CommandButtonMenuDefinition* pMenu = h.menu.get();
    EXPECT_EQ(pMenu->InsertItem(L"c", std::move(item)), c.inserted);
    EXPECT_EQ(wpNew.Get() != nullptr, c.inserted) << "a refused item is destroyed";
    if (!h.menu) {
        // Ties the table to the outcome: a case that expects items after the insertion must not
        // end with the menu destroyed.
        EXPECT_THAT(c.idsAfterInsert, IsEmpty());
        EXPECT_EQ(h.warnings.Count(), 0u);
        return;
    }
    EXPECT_EQ(h.Ids(), c.idsAfterInsert);
    EXPECT_EQ(h.warnings.Messages(), c.inserted ? Messages{} : Messages{L"没找到插入参考的Item"});
}

TEST_P(MenuHostItemTest, IsVisibleAnswersAsTheItemsTheMenuNowHolds) {
    CommandButtonMenuDefinition* pMenu = h.menu.get();
    // "c" is the willing item behind the hooked "b". The answer is true where a willing item is
    // left or was put in, and false where the list is empty or the menu is gone.
    EXPECT_EQ(pMenu->IsVisible(), GetParam().visible);
    EXPECT_EQ(h.warnings.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(HookAtAnAnswer, MenuHostItemTest, ::testing::ValuesIn(HostItemCases()),
                         [](const ::testing::TestParamInfo<HostItemCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique, hence the form of the names in the
                             // table.
                             return std::string(info.param.name);
                         });

// --- The end of its life.

// The items, the icon path and the state holder are gone, emptied, when the destruction is
// announced: a handler or the journal that asks then gets neutral answers and the menu's own
// warnings, never a destroyed member.
TEST(CommandButtonMenuDefinitionTest, WhatTheDestructionAnnouncementMeets) {
    ServeExecutable("/opt/velk/bin/host");
    test::FakeCommandManager commands;
    bool itemDestroyed = false;
    bool itemGoneFirst = false;
    std::vector<std::string> answers;
    Messages warnings;
    std::vector<std::string> functions;
    // A value that is not null and is never dereferenced. The final check for null then proves
    // that the handler ran and that the menu had already let go of its event.
    IControlDefinitionChangeEvent* pEventSeen = reinterpret_cast<IControlDefinitionChangeEvent*>(1);
    ChangeRecorder recorder;
    OwnerPtr<CommandButtonMenuDefinition> menu(
        new CommandButtonMenuDefinition(L"id", L"cmd", L"caption", L"icon.png", L"tooltip"));
    menu->AddItem(TrackedMenuItem::Make(L"a", true, &itemDestroyed));
    recorder.Listen(menu->GetControlDefinitionChangeEvent());
    recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
        if (args.GetType() != CDCT_EventDestroyed) {
            return;
        }
        auto* pMenu = static_cast<CommandButtonMenuDefinition*>(args.GetDefinition());
        ASSERT_NE(pMenu, nullptr);
        itemGoneFirst = itemDestroyed;
        // Lives inside the handler and so holds the warnings of the calls made there; they are
        // copied out below before it goes.
        test::WarningLog log;
        const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
        // A braced list is evaluated from left to right, so the warnings come in the order of
        // these calls. Moving an entry means moving its lines in both expectations below.
        answers = {
            std::to_string(pMenu->GetId().size()),
            std::to_string(pMenu->GetCaption().size()),
            std::to_string(pMenu->GetTooltip().size()),
            std::to_string(pMenu->GetCommandId().size()),
            yes(pMenu->IsVisible()),
            yes(pMenu->IsEnabled()),
            std::to_string(pMenu->GetAllItems().size()),
            std::to_string(pMenu->GetIconPath().size()),
            yes(pMenu->GetItem(L"a") != nullptr),
            yes(pMenu->SetCaption(L"late")),
            yes(pMenu->SetIconPath(L"late.png")),
            yes(pMenu->SetAutoChangeDisplayInformation(true)),
            std::to_string(pMenu->GetType()),
        };
        pMenu->DeleteAllItems();
        pEventSeen = pMenu->GetControlDefinitionChangeEvent();
        warnings = log.Messages();
        functions = log.Functions();
    };
    JournalProvider::ClearRecords();
    menu = nullptr;

    EXPECT_TRUE(itemGoneFirst);
    EXPECT_THAT(answers, ElementsAre("0", "0", "0", "0", "false", "false", "0", "0", "false",
                                     "false", "false", "false", "1"));
    const std::wstring stateGone = L"m_basicControlDefinition为空";
    const std::wstring eventGone = L"m_pButtonMenuDefineChangeEvent为空";
    // Eleven warnings for fifteen calls: GetAllItems, GetIconPath, GetType and
    // GetControlDefinitionChangeEvent answer without one. SetCaption reports the missing state
    // holder and stops there, while SetIconPath, the auto-change setter and DeleteAllItems report
    // the missing event.
    EXPECT_THAT(warnings,
                ElementsAre(stateGone, stateGone, stateGone, stateGone, stateGone, stateGone,
                            L"找不到菜单项", stateGone, eventGone, eventGone, eventGone));
    EXPECT_THAT(functions, ElementsAre("velk::CommandButtonMenuDefinition::GetId",
                                       "velk::CommandButtonMenuDefinition::GetCaption",
                                       "velk::CommandButtonMenuDefinition::GetTooltip",
                                       "velk::CommandButtonMenuDefinition::GetCommandId",
                                       "velk::CommandButtonMenuDefinition::IsVisible",
                                       "velk::CommandButtonMenuDefinition::IsEnabled",
                                       "velk::CommandButtonMenuDefinition::GetItem",
                                       "velk::CommandButtonMenuDefinition::SetCaption",
                                       "velk::CommandButtonMenuDefinition::SetIconPath",
                                       "velk::CommandButtonMenuDefinition::"
                                       "SetAutoChangeDisplayInformation",
                                       "velk::CommandButtonMenuDefinition::DeleteAllItems"));
    EXPECT_EQ(pEventSeen, nullptr);
    // The menu has a command identifier, yet IsVisible and IsEnabled answer false at the missing
    // state holder and never reach the command manager.
    EXPECT_THAT(commands.lookups, IsEmpty());
    ASSERT_FALSE(test::JournalChanges().empty());
    EXPECT_EQ(test::JournalChanges().back().kind, 5);
}

TEST(CommandButtonMenuDefinitionTest, DestroysItsItemsFirstToLast) {
    std::vector<std::wstring> log;
    {
        Harness h;
        h.WithItems({L"a", L"b", L"c"});
        h.recorder.onChange = [&](IControlDefinitionChangeEventArgs& args) {
            if (args.GetType() == CDCT_EventDestroyed) {
                // Copied out at the announcement because h.log dies with the Harness. The copy
                // holds all three lines only if the items were destroyed before the menu announced
                // its end.
                log = h.log;
            }
        };
    }
    EXPECT_THAT(log, ElementsAre(L"~a", L"~b", L"~c"));
}

// A handler that destroys the menu during an emission: the operation returns without touching
// it again (the sanitizer sees any use of freed memory).
TEST(CommandButtonMenuDefinitionTest, AHandlerThatDestroysTheMenuMidEmissionIsSurvived) {
    using M = CommandButtonMenuDefinition;
    const std::pair<const char*, std::function<bool(M&)>> cases[] = {
        {"AddItem", [](M& m) { return m.AddItem(TrackedMenuItem::Make(L"new")); }},
        {"InsertItem", [](M& m) { return m.InsertItem(L"a", TrackedMenuItem::Make(L"new")); }},
        {"DeleteAllItems",
         [](M& m) {
             m.DeleteAllItems();
             return true;
         }},
        {"SetCaption", [](M& m) { return m.SetCaption(L"x"); }},
        {"SetTooltip", [](M& m) { return m.SetTooltip(L"x"); }},
        {"SetCommandId", [](M& m) { return m.SetCommandId(L"x"); }},
        {"SetIconPath", [](M& m) { return m.SetIconPath(L"x"); }},
        {"SetAutoChangeDisplayInformation",
         [](M& m) { return m.SetAutoChangeDisplayInformation(true); }},
    };
    for (const auto& [name, operation] : cases) {
        SCOPED_TRACE(name);
        Harness h;
        h.WithItems({L"a"}).Forget();
        ChangeRecorder later;  // added after the destroying handler: still told of kind 5
        // The handler destroys the menu inside the first emission, which sets off a second, nested
        // one for the destruction. Both must finish before the operation returns.
        h.recorder.RunOnce([&h] { h.menu = nullptr; });
        later.Listen(h.menu->GetControlDefinitionChangeEvent());
        CommandButtonMenuDefinition* pMenu = h.menu.get();
        // The change was made before it was announced, so the answer stays true although the menu
        // no longer exists when the call returns.
        EXPECT_TRUE(operation(*pMenu));
        EXPECT_EQ(h.menu.get(), nullptr);
        EXPECT_EQ(h.recorder.changes.back().kind, 5);
        // Just "~a" appears, once: the items called "new" are made without a log and leave no line
        // of their own.
        EXPECT_THAT(h.log, ElementsAre(L"~a"));
    }
}

}  // namespace
}  // namespace velk
