// The menu entries: the menu item they are built on, the command menu item, and the menu-item
// container with its visibility walk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/CommandButtonMenuDefinition.h"
#include "ControlDefinition/CommandMenuItemDefinition.h"
#include "ControlDefinition/CommandMenuItemDefinitionReference.h"
#include "ControlDefinition/MenuItemContainerDefinition.h"
#include "ControlDefinition/MenuItemContainerDefinitionReference.h"
#include "ControlDefinition/MenuItemDefinition.h"
#include "VelkCommandInterface/CommandManagerProvider.h"
#include "VelkDevService/FilePath.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/HostObjects.h"
#include "support/MenuTestSupport.h"
#include "support/WarningLog.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// Defined only in builds where the sanitizer header above is included, so the leak exemption
// further down compiles only where its function is declared.
#define VELK_TEST_HAS_LSAN 1
#endif

namespace velk {
namespace {

using test::ServeExecutable;

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Messages = std::vector<std::wstring>;

// Fixes the caption and tooltip so that a test states only the id and the command. The icon path
// is left empty, which means that building an entry resolves no path. The result is typed as the
// interface because that is what AddSubMenuItem takes.
OwnerPtr<IMenuItemDefinition> CommandItem(const std::wstring& id, const std::wstring& commandId) {
    return OwnerPtr<IMenuItemDefinition>(
        new CommandMenuItemDefinition(id, commandId, L"caption", L"tooltip", L""));
}

// --- The menu item the entries are built on.

TEST(MenuItemDefinitionTest, TakesItsStringsAsIdCommandCaptionTooltipIcon) {
    // A relative icon path is resolved against the directory of the running executable, so this
    // must come before the item is constructed. With "/opt/velk/bin/host" the file name drops off
    // and "/opt/velk/bin/" is the base expected below.
    ServeExecutable("/opt/velk/bin/host");
    const MenuItemDefinition item(L"id", L"cmd", L"caption", L"tooltip", L"icons/a.png");
    EXPECT_EQ(item.GetId(), L"id");
    EXPECT_EQ(item.GetCommandId(), L"cmd");
    EXPECT_EQ(item.GetCaption(), L"caption");
    EXPECT_EQ(item.GetTooltip(), L"tooltip");
    EXPECT_EQ(item.GetIconPath(), FilePath::GetAbsolutePath(L"icons/a.png", L"/opt/velk/bin/"));
    // The plain item answers -1 as its type, while the command item and the container both answer
    // 2 in their own tests.
    EXPECT_EQ(item.GetType(), -1);
    EXPECT_TRUE(item.GetSubMenuItems().empty());
}

TEST(MenuItemDefinitionTest, AppendsEverySubItemWithoutAnyCheck) {
    MenuItemDefinition item(L"id", L"", L"", L"", L"");
    auto first = test::TrackedMenuItem::Make(L"same");
    auto second = test::TrackedMenuItem::Make(L"same");
    // The raw pointers are taken before the owners are moved into the item, because they are what
    // the final list is compared with. Both sub-items carry the id "same", and an empty owner goes
    // between them, so the list holds three entries only if neither a duplicate id nor null is
    // refused.
    IMenuItemDefinition* pFirst = first.get();
    IMenuItemDefinition* pSecond = second.get();
    EXPECT_TRUE(item.AddSubMenuItem(std::move(first)));
    EXPECT_TRUE(item.AddSubMenuItem(OwnerPtr<IMenuItemDefinition>()));
    EXPECT_TRUE(item.AddSubMenuItem(std::move(second)));
    EXPECT_THAT(item.GetSubMenuItems(), ElementsAre(pFirst, nullptr, pSecond));
}

// A sub-item that asks its owner while it is destroyed meets emptied members, never destroyed
// ones; the sub-items go first to last.
TEST(MenuItemDefinitionTest, DestroysIconPathAndCommandStateThenSubItemsFirstToLast) {
    ServeExecutable("/opt/velk/bin/host");
    std::vector<std::wstring> log;
    // Held by raw pointer so that the test picks the moment of destruction, and so that the hooks
    // below can still call the item while its destructor is running.
    auto* pItem = new MenuItemDefinition(L"id", L"cmd", L"caption", L"", L"icon.png");
    for (const wchar_t* id : {L"a", L"b", L"c"}) {
        auto sub = test::TrackedMenuItem::Make(id, false, nullptr, &log);
        // The owner hands out the interface type, and the hook exists only on the tracked type,
        // hence the cast. The hook captures the log by reference, so the log has to be declared
        // before the item and outlive the delete.
        static_cast<test::TrackedMenuItem*>(sub.get())->onDestroyed = [&log, pItem] {
            log.push_back(L"owner " + pItem->GetId() + L"|" + pItem->GetCommandId() + L"|" +
                          pItem->GetIconPath() + L"|" +
                          std::to_wstring(pItem->GetSubMenuItems().size()));
        };
        pItem->AddSubMenuItem(std::move(sub));
    }
    // Created just before the delete, so that the zero count below speaks for the destruction
    // alone.
    test::WarningLog warnings;
    delete pItem;
    // Each hook record reads id, command, icon path and sub-item count. "owner |||3" therefore
    // means that the three strings are already empty while the list still reports its full length.
    // The count stays at 3 even for "c", so entries are not taken out of the list as they are
    // destroyed.
    EXPECT_THAT(log, ElementsAre(L"~a", L"owner |||3", L"~b", L"owner |||3", L"~c", L"owner |||3"));
    EXPECT_EQ(warnings.Count(), 0u);
}

// --- The command menu item.

TEST(CommandMenuItemDefinitionTest, PassesItsFiveStringsOnInTheSameOrder) {
    ServeExecutable("/opt/velk/bin/host");
    // The counter keeps running across calls, so the test compares differences and does not depend
    // on how many paths were resolved before it.
    const int pathCalls = FilePath::GetAbsolutePathCallCount();
    const CommandMenuItemDefinition item(L"id", L"cmd", L"caption", L"tooltip", L"icons/a.png");
    // This has to be checked before the icon path comparison below, which calls GetAbsolutePath
    // itself and raises the counter once more. That is also why the counter is read afresh before
    // the last check.
    EXPECT_EQ(FilePath::GetAbsolutePathCallCount(), pathCalls + 1);
    EXPECT_EQ(item.GetId(), L"id");
    EXPECT_EQ(item.GetCommandId(), L"cmd");
    EXPECT_EQ(item.GetCaption(), L"caption");
    EXPECT_EQ(item.GetTooltip(), L"tooltip");
    EXPECT_EQ(item.GetIconPath(), FilePath::GetAbsolutePath(L"icons/a.png", L"/opt/velk/bin/"));
    EXPECT_EQ(item.GetType(), 2);
    EXPECT_TRUE(item.GetSubMenuItems().empty());

    // The rule runs at construction only: asking again computes nothing.
    const int afterConstruction = FilePath::GetAbsolutePathCallCount();
    item.GetIconPath();
    EXPECT_EQ(FilePath::GetAbsolutePathCallCount(), afterConstruction);
}

// Unlike its neighbours, this test needs no executable path, since an empty icon path must not
// reach the resolver at all. The unchanged call counter proves it; the empty result alone would
// not.
TEST(CommandMenuItemDefinitionTest, AnEmptyIconPathStaysEmptyWithoutResolving) {
    const int pathCalls = FilePath::GetAbsolutePathCallCount();
    const CommandMenuItemDefinition item(L"id", L"cmd", L"caption", L"tooltip", L"");
    EXPECT_EQ(item.GetIconPath(), L"");
    EXPECT_EQ(FilePath::GetAbsolutePathCallCount(), pathCalls);
}

// The first four flags set up the world and the last two are the expected answers. When registered
// is false, commandVisible and commandEnabled go unused, because no command is added.
struct CommandAnswerCase {
    const char* name;
    bool registered;
    bool commandVisible;
    bool commandEnabled;
    bool refusedByEditMode;
    bool visible;
    bool enabled;
};

TEST(CommandMenuItemDefinitionTest, AnswersThroughTheCommandAndTheEditMode) {
    // An unregistered command leaves the entry visible and enabled, and in the second row even a
    // refusing edit mode does not change that. The last row shows that a refusal turns off only
    // the enabled answer: the entry stays visible.
    const CommandAnswerCase cases[] = {
        {"no such command", false, false, false, false, true, true},
        {"no such command, edit mode refuses", false, false, false, true, true, true},
        {"visible and enabled command", true, true, true, false, true, true},
        {"hidden, disabled command", true, false, false, false, false, false},
        {"enabled command refused by the edit mode", true, true, true, true, true, false},
    };
    for (const CommandAnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager and the edit mode are rebuilt for each row and declared before the item, so
        // the item is destroyed first and no lookup carries over to the next row.
        test::FakeCommandManager commands;
        if (c.registered) {
            commands.Add(L"cmd", c.commandVisible, c.commandEnabled);
        }
        test::RefusingEditMode editMode(c.refusedByEditMode ? std::set<std::wstring>{L"cmd"}
                                                            : std::set<std::wstring>{});
        const CommandMenuItemDefinition item(L"id", L"cmd", L"", L"", L"");
        EXPECT_EQ(item.IsVisible(), c.visible);
        EXPECT_EQ(item.IsEnabled(), c.enabled);
        // One lookup belongs to IsVisible and one to IsEnabled. The item keeps no command between
        // calls, so a command registered or removed later shows up in the next answer.
        EXPECT_THAT(commands.lookups, ElementsAre(L"cmd", L"cmd"));
    }
}

// --- The menu-item container.

TEST(MenuItemContainerDefinitionTest, HasOnlyAnIdAndACaptionAndIsAlwaysEnabled) {
    MenuItemContainerDefinition container(L"id", L"caption");
    EXPECT_EQ(container.GetId(), L"id");
    EXPECT_EQ(container.GetCaption(), L"caption");
    EXPECT_EQ(container.GetTooltip(), L"");
    EXPECT_EQ(container.GetCommandId(), L"");
    EXPECT_EQ(container.GetIconPath(), L"");
    EXPECT_EQ(container.GetType(), 2);
    EXPECT_TRUE(container.IsEnabled());
    // With nothing beneath it the container has no qualifying entry, so it starts out invisible
    // although it is enabled.
    EXPECT_FALSE(container.IsVisible());

    test::FakeCommandManager commands;
    // The command is both hidden and disabled. The container still answers enabled afterwards, so
    // that answer is not derived from its sub-items, whereas visibility is.
    commands.Add(L"hidden", false, false);
    container.AddSubMenuItem(CommandItem(L"a", L"hidden"));
    EXPECT_TRUE(container.IsEnabled());
    EXPECT_FALSE(container.IsVisible());
}

TEST(MenuItemContainerDefinitionTest, KeepsSubItemsInTheOrderAddedEmptyAndSameIdIncluded) {
    MenuItemContainerDefinition container(L"id", L"caption");
    // Both entries get the same id and an empty command, which makes the pointers the only way to
    // tell them apart in the comparison below.
    auto first = CommandItem(L"same", L"");
    auto second = CommandItem(L"same", L"");
    IMenuItemDefinition* pFirst = first.get();
    IMenuItemDefinition* pSecond = second.get();
    EXPECT_TRUE(container.AddSubMenuItem(std::move(first)));
    EXPECT_TRUE(container.AddSubMenuItem(OwnerPtr<IMenuItemDefinition>()));
    EXPECT_TRUE(container.AddSubMenuItem(std::move(second)));
    EXPECT_THAT(container.GetSubMenuItems(), ElementsAre(pFirst, nullptr, pSecond));
}

TEST(MenuItemContainerDefinitionTest, TakesItsWholeSubTreeWithIt) {
    auto container =
        OwnerPtr<MenuItemContainerDefinition>(new MenuItemContainerDefinition(L"o", L""));
    auto inner = OwnerPtr<MenuItemContainerDefinition>(new MenuItemContainerDefinition(L"i", L""));
    bool leafDestroyed = false;
    inner->AddSubMenuItem(test::TrackedMenuItem::Make(L"leaf", false, &leafDestroyed));
    // The weak link is made before ownership moves into the outer container. It reads null once
    // the inner container is destroyed, so it shows the end of an object the test no longer owns.
    const WeakPtr<MenuItemContainerDefinition> innerLink(inner.get());
    container->AddSubMenuItem(std::move(inner));
    // Dropping the one outer owner has to destroy the inner container and, through it, the leaf.
    // The flag and the weak link check one level each.
    container = nullptr;
    EXPECT_TRUE(leafDestroyed);
    EXPECT_EQ(innerLink.Get(), nullptr);
}

// The inner menu item is already out of the container's hands while it destroys the sub-items:
// a sub-item that asks the container from its destructor meets neutral answers, and one handed
// to it then is destroyed at once, since nothing would destroy it later.
TEST(MenuItemContainerDefinitionTest, ASubItemAskingItsContainerWhileDestroyedMeetsNeutralAnswers) {
    auto* pContainer = new MenuItemContainerDefinition(L"o", L"caption");
    auto sub = test::TrackedMenuItem::Make(L"leaf");
    std::vector<std::wstring> seen;
    bool lateDestroyed = false;
    // Starts as true, and lateDestroyed as false, the opposite of what is expected, so that a hook
    // that never ran would fail the checks instead of passing them by default.
    bool lateAccepted = true;
    static_cast<test::TrackedMenuItem*>(sub.get())->onDestroyed = [&] {
        seen.push_back(pContainer->GetId() + L"|" + pContainer->GetCaption() + L"|" +
                       pContainer->GetTooltip() + L"|" + pContainer->GetCommandId() + L"|" +
                       pContainer->GetIconPath() + L"|" +
                       std::to_wstring(pContainer->GetSubMenuItems().size()) + L"|" +
                       std::to_wstring(pContainer->IsVisible()) + L"|" +
                       std::to_wstring(pContainer->IsEnabled()));
        // Runs inside the container's destructor. The refusal is reported through the return
        // value, yet the ownership has already passed over, so the late item is destroyed and does
        // not come back to the caller.
        lateAccepted =
            pContainer->AddSubMenuItem(test::TrackedMenuItem::Make(L"late", false, &lateDestroyed));
    };
    pContainer->AddSubMenuItem(std::move(sub));
    test::WarningLog warnings;

    delete pContainer;

    // Five empty strings, then 0 sub-items, not visible (0) and enabled (1). The plain menu item
    // differs here: it still reports its full sub-item count during its own destruction.
    EXPECT_THAT(seen, ElementsAre(L"|||||0|0|1"));
    EXPECT_FALSE(lateAccepted);
    EXPECT_TRUE(lateDestroyed);
    EXPECT_EQ(warnings.Count(), 0u);
}

// The commands of the walk cases: "shown" and "hidden" are registered, anything else is not.
struct WalkCase {
    const char* name;
    // Fills an empty container before the warning log exists, so only what the walk itself reports
    // is compared.
    std::function<void(MenuItemContainerDefinition&)> build;
    bool visible;
    // The command ids expected from a single IsVisible call, in the order they are asked. An id
    // missing here must not be asked at all, which is how a case shows where the walk ended.
    std::vector<std::wstring> lookups;
    Messages warnings;
};

// Takes the entries by value and moves each one on, so the caller gives up ownership. Null entries
// are passed along as they are, which lets a case place an empty entry in an inner container.
OwnerPtr<IMenuItemDefinition> Container(const std::wstring& id,
                                        std::vector<OwnerPtr<IMenuItemDefinition>> items) {
    OwnerPtr<MenuItemContainerDefinition> container(new MenuItemContainerDefinition(id, L""));
    for (auto& item : items) {
        container->AddSubMenuItem(std::move(item));
    }
    return OwnerPtr<IMenuItemDefinition>(std::move(container));
}

std::vector<OwnerPtr<IMenuItemDefinition>> Items(OwnerPtr<IMenuItemDefinition> a,
                                                 OwnerPtr<IMenuItemDefinition> b = nullptr) {
    std::vector<OwnerPtr<IMenuItemDefinition>> items;
    items.push_back(std::move(a));
    // A null second argument means "not given" and is dropped, while the first is stored even when
    // null. An empty entry can therefore only be placed through the first argument.
    if (b) {
        items.push_back(std::move(b));
    }
    return items;
}

TEST(MenuItemContainerDefinitionTest, IsVisibleWhenACommandEntryBeneathItQualifies) {
    using C = MenuItemContainerDefinition;
    const WalkCase cases[] = {
        {"no sub-items", [](C&) {}, false, {}, {}},
        {"an unregistered command",
         [](C& c) { c.AddSubMenuItem(CommandItem(L"a", L"free")); },
         true,
         {L"free"},
         {}},
        {"the empty command identifier",
         [](C& c) { c.AddSubMenuItem(CommandItem(L"a", L"")); },
         true,
         {L""},
         {}},
        {"a hidden command",
         [](C& c) { c.AddSubMenuItem(CommandItem(L"a", L"hidden")); },
         false,
         {L"hidden"},
         {}},
        {"a shown command",
         [](C& c) { c.AddSubMenuItem(CommandItem(L"a", L"shown")); },
         true,
         {L"shown"},
         {}},
        {"the first qualifying entry ends the walk",
         [](C& c) {
             // "a" is asked and does not qualify, "b" qualifies and settles the answer, and "c"
             // would qualify too but is never asked. The expected lookups are therefore "hidden"
             // and "shown", without "free".
             c.AddSubMenuItem(CommandItem(L"a", L"hidden"));
             c.AddSubMenuItem(CommandItem(L"b", L"shown"));
             c.AddSubMenuItem(CommandItem(L"c", L"free"));
         },
         true,
         {L"hidden", L"shown"},
         {}},
        {"only an empty sub-item",
         [](C& c) { c.AddSubMenuItem(OwnerPtr<IMenuItemDefinition>()); },
         false,
         {},
         {L"pControlDefinition为空"}},
        {"nested: a qualifying entry in the inner container",
         [](C& c) {
             // The walk goes in list order and descends into the inner container when it gets
             // there, so the outer "hidden" is asked before the inner "shown".
             c.AddSubMenuItem(CommandItem(L"a", L"hidden"));
             c.AddSubMenuItem(Container(L"inner", Items(CommandItem(L"b", L"shown"))));
         },
         true,
         {L"hidden", L"shown"},
         {}},
        {"nested: an empty entry in the inner container",
         [](C& c) {
             // The empty entry is warned about and stepped over, and the walk goes on to ask
             // "hidden". The message differs from the one for an empty direct sub-item, because
             // another function meets it.
             c.AddSubMenuItem(Container(
                 L"inner", Items(OwnerPtr<IMenuItemDefinition>(), CommandItem(L"b", L"hidden"))));
         },
         false,
         {L"hidden"},
         {L"pMenuItemDefinition为空"}},
        {"nested three deep",
         [](C& c) {
             // The entry sits in container "2", inside "1", inside the container under test. The
             // walk must pass through two levels that have no command entry of their own.
             c.AddSubMenuItem(
                 Container(L"1", Items(Container(L"2", Items(CommandItem(L"b", L"free"))))));
         },
         true,
         {L"free"},
         {}},
        {"an empty inner container contributes nothing",
         [](C& c) { c.AddSubMenuItem(Container(L"inner", {})); },
         false,
         {},
         {}},
        {"other items count only through their sub-items, never by their own answer",
         [](C& c) { c.AddSubMenuItem(test::TrackedMenuItem::Make(L"t", true)); },
         false,
         {},
         {}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is never handed to the container. Constructing the fake is enough for the
        // entries to find it, so it has to exist before IsVisible is called.
        test::FakeCommandManager commands;
        commands.Add(L"shown", true);
        commands.Add(L"hidden", false);
        MenuItemContainerDefinition container(L"menu", L"");
        c.build(container);
        test::WarningLog warnings;
        EXPECT_EQ(container.IsVisible(), c.visible);
        EXPECT_EQ(commands.lookups, c.lookups);
        EXPECT_EQ(warnings.Messages(), c.warnings);
        // Nothing is cached: a second call walks again, and warns again.
        commands.lookups.clear();
        // Both logs are cleared between the calls. Otherwise the second comparison would see the
        // entries of both walks and fail even when the walk behaves the same.
        warnings.Clear();
        EXPECT_EQ(container.IsVisible(), c.visible);
        EXPECT_EQ(commands.lookups, c.lookups);
        EXPECT_EQ(warnings.Messages(), c.warnings);
    }
}

TEST(MenuItemContainerDefinitionTest, AWalkWarningNamesTheStepThatMetTheEmptyEntry) {
    MenuItemContainerDefinition container(L"menu", L"");
    container.AddSubMenuItem(OwnerPtr<IMenuItemDefinition>());
    container.AddSubMenuItem(Container(L"inner", Items(OwnerPtr<IMenuItemDefinition>())));
    test::WarningLog warnings;
    EXPECT_FALSE(container.IsVisible());
    // The direct empty sub-item is met by IsVisible itself, and the one in the inner container by
    // IsMenuItemVisible. The order follows the order in which they were added.
    EXPECT_THAT(warnings.Functions(),
                ElementsAre("velk::MenuItemContainerDefinition::IsVisible",
                            "velk::MenuItemContainerDefinition::IsMenuItemVisible"));
}

TEST(MenuItemContainerDefinitionTest, WithoutACommandManagerEveryCommandEntryCountsAsUnknown) {
    // Takes the manager away altogether. The entry names "hidden", but with nobody to look it up
    // it is treated like an unregistered command and makes the container visible, without a
    // warning.
    CommandManagerProvider::Install(nullptr);
    MenuItemContainerDefinition container(L"menu", L"");
    container.AddSubMenuItem(Container(L"inner", Items(CommandItem(L"a", L"hidden"))));
    test::WarningLog warnings;
    EXPECT_TRUE(container.IsVisible());
    EXPECT_EQ(warnings.Count(), 0u);
}

TEST(MenuItemContainerDefinitionTest, ReferencesTakePartInTheWalkAsTheirTargetsWould) {
    test::FakeCommandManager commands;
    commands.Add(L"hidden", false);
    commands.Add(L"shown", true);
    OwnerPtr<CommandMenuItemDefinition> shown(
        new CommandMenuItemDefinition(L"s", L"shown", L"", L"", L""));
    OwnerPtr<MenuItemContainerDefinition> elsewhere(new MenuItemContainerDefinition(L"e", L""));
    // The only entry behind the container reference is hidden, so the first answer is false. The
    // command reference added next is what turns it to true.
    elsewhere->AddSubMenuItem(CommandItem(L"h", L"hidden"));

    MenuItemContainerDefinition container(L"menu", L"");
    container.AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new MenuItemContainerDefinitionReference(elsewhere.get())));
    EXPECT_FALSE(container.IsVisible());
    container.AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new CommandMenuItemDefinitionReference(shown.get())));
    // Removes the lookup made by the first IsVisible call, so the list below describes the second
    // walk alone.
    commands.lookups.clear();
    test::WarningLog warnings;
    EXPECT_TRUE(container.IsVisible());
    EXPECT_THAT(commands.lookups, ElementsAre(L"hidden", L"shown"));
    EXPECT_EQ(warnings.Count(), 0u);
}

// An orphaned command menu item reference answers the empty command identifier, which must not
// make its container visible.
TEST(MenuItemContainerDefinitionTest, AnOrphanedCommandMenuItemReferenceContributesNothing) {
    test::FakeCommandManager commands;
    OwnerPtr<CommandMenuItemDefinition> target(
        new CommandMenuItemDefinition(L"t", L"free", L"", L"", L""));
    MenuItemContainerDefinition container(L"menu", L"");
    container.AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new CommandMenuItemDefinitionReference(target.get())));
    // Shows that the reference qualifies while its target lives. Without this check, the false
    // answer below could have another cause than the loss of the target.
    EXPECT_TRUE(container.IsVisible());

    // The reference does not own its target, so clearing this owner destroys the target and leaves
    // the reference in the container as an orphan.
    target = nullptr;
    commands.lookups.clear();
    test::WarningLog warnings;
    EXPECT_FALSE(container.IsVisible());
    // No lookup at all, not even of the empty id. A living command entry with an empty id does ask
    // for it and counts as visible, so the walk has to tell the two apart before it asks.
    EXPECT_THAT(commands.lookups, IsEmpty());
    EXPECT_THAT(warnings.Messages(), ElementsAre(L"m_wpCommandMenuItemDefinition为空"));

    // Nor does a reference made from nothing, nor an orphaned container reference.
    OwnerPtr<MenuItemContainerDefinition> gone(new MenuItemContainerDefinition(L"g", L""));
    // While it lived, this unregistered command would have made the container visible through the
    // reference, so a false answer below means that the orphaned reference was not followed.
    gone->AddSubMenuItem(CommandItem(L"x", L"free"));
    MenuItemContainerDefinition other(L"other", L"");
    other.AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new CommandMenuItemDefinitionReference(nullptr)));
    other.AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new MenuItemContainerDefinitionReference(gone.get())));
    gone = nullptr;
    warnings.Clear();
    EXPECT_FALSE(other.IsVisible());
    EXPECT_THAT(commands.lookups, IsEmpty());
    EXPECT_THAT(warnings.Messages(), ElementsAre(L"m_wpCommandMenuItemDefinition为空",
                                                 L"m_wpMenuItemContainerDefinition为空"));
}

// Cycles are reached through references (or a container made to own itself); within one call
// each entry is visited at most once, so the walk ends with the answer of what lies beneath.
TEST(MenuItemContainerDefinitionTest, AContainerReferringToItselfEndsItsWalk) {
    test::FakeCommandManager commands;
    commands.Add(L"hidden", false);
    MenuItemContainerDefinition container(L"menu", L"");
    container.AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new MenuItemContainerDefinitionReference(&container)));
    EXPECT_FALSE(container.IsVisible());

    container.AddSubMenuItem(CommandItem(L"a", L"hidden"));
    EXPECT_FALSE(container.IsVisible());
    // The walk first enters the container through its own reference and asks "a" there, then meets
    // "a" again as a direct sub-item. The earlier walk had no command to ask.
    EXPECT_THAT(commands.lookups, ElementsAre(L"hidden"));  // reached twice, asked once

    container.AddSubMenuItem(CommandItem(L"b", L"free"));
    EXPECT_TRUE(container.IsVisible());
}

TEST(MenuItemContainerDefinitionTest, TwoContainersReferringToEachOtherEndTheirWalks) {
    test::FakeCommandManager commands;
    commands.Add(L"hidden", false);
    OwnerPtr<MenuItemContainerDefinition> first(new MenuItemContainerDefinition(L"1", L""));
    OwnerPtr<MenuItemContainerDefinition> second(new MenuItemContainerDefinition(L"2", L""));
    first->AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new MenuItemContainerDefinitionReference(second.get())));
    second->AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new MenuItemContainerDefinitionReference(first.get())));
    second->AddSubMenuItem(CommandItem(L"a", L"hidden"));
    EXPECT_FALSE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    // One lookup for each of the two calls. What has been visited is remembered only within a
    // call, so the second walk asks "hidden" again.
    EXPECT_THAT(commands.lookups, ElementsAre(L"hidden", L"hidden"));

    second->AddSubMenuItem(CommandItem(L"b", L"free"));
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(second->IsVisible());
}

TEST(MenuItemContainerDefinitionTest, AContainerAddedToItselfEndsItsWalk) {
    test::FakeCommandManager commands;
    commands.Add(L"hidden", false);
    // It owns itself from here on: nothing can destroy it without destroying it twice.
    auto* pContainer = new MenuItemContainerDefinition(L"menu", L"");
    // The container's only sub-item is now itself, so the walk meets its starting point at the
    // first step and must not descend into it again.
    pContainer->AddSubMenuItem(OwnerPtr<IMenuItemDefinition>(pContainer));
#if defined(VELK_TEST_HAS_LSAN)
    // The object is left alive on purpose, so the leak checker is told to leave it out of its
    // report.
    __lsan_ignore_object(pContainer);
#endif
    EXPECT_FALSE(pContainer->IsVisible());
    pContainer->AddSubMenuItem(CommandItem(L"a", L"hidden"));
    EXPECT_FALSE(pContainer->IsVisible());
    // The first walk found only the container itself and asked nothing, so this single lookup
    // comes from the second.
    EXPECT_THAT(commands.lookups, ElementsAre(L"hidden"));
    pContainer->AddSubMenuItem(CommandItem(L"b", L"free"));
    EXPECT_TRUE(pContainer->IsVisible());
}

// A command asked during the walk may destroy anything: what it destroyed is skipped, and the
// walk ends without a step into freed memory once the container itself is gone.
TEST(MenuItemContainerDefinitionTest, ACommandThatDestroysEntriesDuringTheWalkIsSurvived) {
    test::FakeCommandManager commands;
    test::FakeCommand& hidden = commands.Add(L"hidden", false);
    OwnerPtr<CommandMenuItemDefinition> target(
        new CommandMenuItemDefinition(L"t", L"free", L"", L"", L""));
    // The hook runs while the walk is asking "a" for its visibility. The reference added behind it
    // loses its target before its turn, and "free", which would have qualified, is never asked.
    hidden.onVisible = [&] { target = nullptr; };
    MenuItemContainerDefinition container(L"menu", L"");
    container.AddSubMenuItem(CommandItem(L"a", L"hidden"));
    container.AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new CommandMenuItemDefinitionReference(target.get())));
    EXPECT_FALSE(container.IsVisible());
    EXPECT_THAT(commands.lookups, ElementsAre(L"hidden"));

    OwnerPtr<MenuItemContainerDefinition> doomed(new MenuItemContainerDefinition(L"d", L""));
    doomed->AddSubMenuItem(
        Container(L"inner", Items(CommandItem(L"a", L"hidden"), CommandItem(L"b", L"free"))));
    doomed->AddSubMenuItem(CommandItem(L"c", L"free"));
    // Asking "a" destroys the outer container, and with it the inner one and both "free" entries,
    // while IsVisible is still running on them. The answer has to be false, with no lookup after
    // "hidden".
    hidden.onVisible = [&] { doomed = nullptr; };
    commands.lookups.clear();
    // The call goes through a raw pointer because the hook empties the owner in the middle of it.
    // The pointer must not be used after the call returns.
    MenuItemContainerDefinition* pDoomed = doomed.get();
    EXPECT_FALSE(pDoomed->IsVisible());
    EXPECT_EQ(doomed.get(), nullptr);
    EXPECT_THAT(commands.lookups, ElementsAre(L"hidden"));
}

// --- Host command menu items in the walk, whose every answer is an outside call.

// A container of the host items a, b, c, each with the hidden command (c with the shown one when
// the case has a command hook); b's hook runs at its first answer, its command identifier.
struct HostWalkWorld {
    test::FakeCommandManager commands;
    std::vector<std::wstring> log;                 // outlives the items
    OwnerPtr<CommandButtonMenuDefinition> opMenu;  // the container's owner, when it has one
    OwnerPtr<MenuItemContainerDefinition> opContainer;
    // Still reaches the container after its owner has moved into the menu and opContainer is
    // empty. It dangles once a hook destroys the container, so the test checks a weak pointer
    // afterwards instead.
    MenuItemContainerDefinition* pContainer = nullptr;
};

struct HostWalkCase {
    const char* name;
    bool inMenu;  // the container is an item of a command button menu
    bool nested;  // b sits in an inner container
    // Left empty when the case acts from c's command instead. An empty function tests as false,
    // and the test then arms no hook on b.
    std::function<void(HostWalkWorld&)> act;
    std::function<void(HostWalkWorld&)> commandAct;  // while c's command is asked
    bool visible;
};

OwnerPtr<IMenuItemDefinition> HostCommandItem(const std::wstring& id, const std::wstring& commandId,
                                              std::vector<std::wstring>& log,
                                              test::HostCommandMenuItem** ppItem = nullptr) {
    // Make reports the concrete item through this pointer, since the owner it returns does not
    // give access to the hook. Callers that need no hook leave ppItem out.
    test::HostCommandMenuItem* pItem = nullptr;
    auto item = test::HostCommandMenuItem::Make(pItem, id, commandId, &log);
    if (ppItem != nullptr) {
        *ppItem = pItem;
    }
    return item;
}

class ContainerHostItemTest : public ::testing::TestWithParam<HostWalkCase> {};

TEST_P(ContainerHostItemTest, TheWalkStopsOnceTheContainerIsGone) {
    const HostWalkCase& c = GetParam();
    test::WarningLog warnings;
    HostWalkWorld w;
    w.commands.Add(L"hidden", false);
    test::FakeCommand& shown = w.commands.Add(L"shown", true);
    // The capture is by reference, which holds because the world and the parameter both outlive
    // the walk. Cases without a command action give c the hidden command, so this is not reached
    // for them.
    shown.onVisible = [&w, &c] {
        if (c.commandAct) {
            c.commandAct(w);
        }
    };
    w.opContainer =
        OwnerPtr<MenuItemContainerDefinition>(new MenuItemContainerDefinition(L"m", L""));
    w.pContainer = w.opContainer.get();
    test::HostCommandMenuItem* pHooked = nullptr;
    w.pContainer->AddSubMenuItem(HostCommandItem(L"a", L"hidden", w.log));
    auto b = HostCommandItem(L"b", L"hidden", w.log, &pHooked);
    w.pContainer->AddSubMenuItem(c.nested ? Container(L"inner", Items(std::move(b)))
                                          : std::move(b));
    // With a command action, c uses "shown", which would make the container visible. The case
    // expects false all the same, because the container is destroyed while the command is being
    // asked.
    w.pContainer->AddSubMenuItem(HostCommandItem(L"c", c.commandAct ? L"shown" : L"hidden", w.log));
    if (c.inMenu) {
        w.opMenu = OwnerPtr<CommandButtonMenuDefinition>(
            new CommandButtonMenuDefinition(L"menu", L"", L"", L"", L""));
        // Ownership moves to the menu and opContainer becomes empty, so from here on the container
        // can be destroyed only by way of opMenu.
        w.opMenu->AddItem(OwnerPtr<IMenuItemDefinition>(std::move(w.opContainer)));
    }
    if (c.act) {
        // Armed after everything is put together, so that an answer asked for while the menu is
        // being built cannot use up the hook before the walk.
        pHooked->hook.Arm([&w, &c] { c.act(w); });
    }
    // Taken before the walk, while the container surely exists. It is the only way to learn
    // afterwards whether the container survived, as pContainer itself does not change.
    const WeakPtr<const IMenuItemDefinition> wpContainer(w.pContainer);
    warnings.Clear();

    EXPECT_EQ(w.pContainer->IsVisible(), c.visible);
    EXPECT_EQ(warnings.Count(), 0u);
    // A case whose container survives skips this check. Where the container is gone, b must be
    // gone with it, including when the hook that destroyed it was running inside b.
    if (wpContainer.Get() == nullptr) {
        EXPECT_THAT(w.log, ::testing::Contains(L"~b")) << "gone with its container";
    }
}

INSTANTIATE_TEST_SUITE_P(HookAtAnAnswer, ContainerHostItemTest,
                         ::testing::ValuesIn(std::vector<HostWalkCase>{
                             {"destroys_the_container", false, false,
                              [](HostWalkWorld& w) { w.opContainer = nullptr; }, nullptr, false},
                             {"has_its_owner_destroy_the_container", true, false,
                              [](HostWalkWorld& w) { w.opMenu = nullptr; }, nullptr, false},
                             {"destroys_the_outer_container_from_a_nested_one", false, true,
                              [](HostWalkWorld& w) { w.opContainer = nullptr; }, nullptr, false},
                             {"adds_a_sub_item_whose_command_is_not_registered", false, false,
                              [](HostWalkWorld& w) {
                                  // The entries a, b and c are all hidden in this case, so the
                                  // expected true can come only from d. The walk must therefore
                                  // notice an entry appended after it has started.
                                  EXPECT_TRUE(w.pContainer->AddSubMenuItem(
                                      HostCommandItem(L"d", L"free", w.log)));
                              },
                              nullptr, true},
                             {"a_later_entrys_command_destroys_the_container", false, false,
                              nullptr, [](HostWalkWorld& w) { w.opContainer = nullptr; }, false},
                         }),
                         [](const ::testing::TestParamInfo<HostWalkCase>& info) {
                             // The case name becomes part of the test name, where GoogleTest
                             // accepts only letters, digits and underscores and requires each name
                             // to be unique. New cases have to keep to that.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velk
