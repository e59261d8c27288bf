// The command menu item and menu-item container references: their rows of the reference suite,
// and what they pass through to their targets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/CommandMenuItemDefinition.h"
#include "ControlDefinition/CommandMenuItemDefinitionReference.h"
#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/MenuItemContainerDefinition.h"
#include "ControlDefinition/MenuItemContainerDefinitionReference.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "VelkDevService/StringUtil.h"
#include "interface/OwnerPtr.h"
#include "support/MenuTestSupport.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::Ids;

using ::testing::ElementsAre;

// Neither kind has events or handlers of its own to observe.
struct NothingToObserve {
    // The road is taken and ignored, so both traits below can name this type as their Observer
    // although there is nothing to attach it to.
    explicit NothingToObserve(test::Road&) {}
};

// Gives the bool answer of AddSubMenuItem the same text form that the id, icon path and sub-item
// rows return.
std::string Yes(bool value) {
    return value ? "true" : "false";
}

// What both kinds answer, read through the interface they share.
template <class Interface, class Definition>
std::vector<test::BoundCall<Interface, Definition>> MenuItemBoundCalls() {
    using I = Interface;
    using D = Definition;
    // Each added lambda asks through the interface and ignores the definition behind it. Strings
    // are narrowed and sub-items flattened to their ids, each followed by a comma, so two
    // sub-items a and b read as "a,b,".
    return test::Concat(
        test::CommonBoundCallsButType<I, D>(),
        {
            {"GetCommandId", [](I& via, D&) { return StringUtil::ToString(via.GetCommandId()); }},
            {"GetIconPath", [](I& via, D&) { return StringUtil::ToString(via.GetIconPath()); }},
            {"GetSubMenuItems", [](I& via, D&) { return Ids(via.GetSubMenuItems()); }},
        });
}

// Once its target is gone a reference must answer these getters with empty strings and an empty
// list. By its text alone, an orphan's command id then looks like the empty id of a live item, a
// difference that matters to a container's visibility walk.
template <class Interface>
std::vector<test::OrphanedCall<Interface>> MenuItemOrphanedCalls() {
    using R = test::Rows<Interface>;
    return test::Concat(
        test::CommonOrphanedCalls<Interface>(),
        {
            R::Answers("GetCommandId", std::wstring(),
                       [](Interface& r) { return r.GetCommandId(); }),
            R::Answers("GetIconPath", std::wstring(), [](Interface& r) { return r.GetIconPath(); }),
            R::Answers("GetSubMenuItems", std::vector<IMenuItemDefinition*>(),
                       [](Interface& r) { return r.GetSubMenuItems(); }),
        });
}

// Flattens an item into one line for comparison. Sub-items appear by id only, so a change inside
// one of them does not show. A container with id i, caption "caption" and one sub-item a gives
// "i|caption||||a,".
std::string StateOfItem(const IMenuItemDefinition& item) {
    return StringUtil::ToString(item.GetId() + L"|" + item.GetCaption() + L"|" + item.GetTooltip() +
                                L"|" + item.GetCommandId() + L"|" + item.GetIconPath()) +
           "|" + Ids(item.GetSubMenuItems());
}

struct CommandMenuItemReferenceTraits {
    using Definition = CommandMenuItemDefinition;
    using Interface = ICommandMenuItemDefinition;
    using Reference = CommandMenuItemDefinitionReference;
    using Observer = NothingToObserve;
    static constexpr const char* kReferenceName = "velk::CommandMenuItemDefinitionReference";
    static constexpr const char* kReferenceSource = "CommandMenuItemDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_CommandMenuItem;
    static constexpr bool kHasChangeEvent = false;

    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        // The icon path stays empty, so building a target does not depend on where the executable
        // lies.
        return OwnerPtr<Definition>(
            new CommandMenuItemDefinition(id, L"cmd", L"caption", L"tooltip", L""));
    }
    // The warning text is the same whatever argument comes in.
    static std::wstring DeadMessage(const std::string&) {
        return L"m_wpCommandMenuItemDefinition为空";
    }
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        return MenuItemOrphanedCalls<Interface>();
    }
    // A command item built here has no sub-items to fill in, so its twin is simply a second target
    // with the same id.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer&) {
        return MakeTarget(id);
    }
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        return MenuItemBoundCalls<Interface, Definition>();
    }
    static std::string StateOf(const Definition& item) { return StateOfItem(item); }
};

struct MenuItemContainerReferenceTraits {
    using Definition = MenuItemContainerDefinition;
    using Interface = IMenuItemContainerDefinition;
    using Reference = MenuItemContainerDefinitionReference;
    using Observer = NothingToObserve;
    static constexpr const char* kReferenceName = "velk::MenuItemContainerDefinitionReference";
    static constexpr const char* kReferenceSource = "MenuItemContainerDefinitionReference.cpp";
    // A container reports the same type as a command item, so the type alone cannot tell the two
    // apart.
    static constexpr ControlDefinitionType kType = CDT_CommandMenuItem;
    static constexpr bool kHasChangeEvent = false;

    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new MenuItemContainerDefinition(id, L"caption"));
    }
    static std::wstring DeadMessage(const std::string&) {
        return L"m_wpMenuItemContainerDefinition为空";
    }
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        auto calls = MenuItemOrphanedCalls<Interface>();
        // An orphan has no container to hand the item to, so the call must answer false and the
        // item must not outlive it.
        calls.push_back(test::Rows<Interface>::Drops(
            "AddSubMenuItem", false, [](Interface& r, bool* pDestroyed) {
                // Starts as true, so a false in the result can only have come from the call.
                bool answer = true;
                // The comma operator reads the flag after the call but before the full expression
                // ends, while its temporaries still exist. A true flag therefore means the item
                // died inside the call, not when a temporary went away at the semicolon.
                const bool destroyed = (answer = r.AddSubMenuItem(
                                            test::TrackedMenuItem::Make(L"x", false, pDestroyed)),
                                        *pDestroyed);
                return std::make_pair(answer, destroyed);
            }));
        return calls;
    }
    // One sub-item, "a", whose command is not registered.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer&) {
        // An unregistered command counts as visible, so this container is visible where the bare
        // target, having no sub-items, is not.
        OwnerPtr<Definition> container = MakeTarget(id);
        container->AddSubMenuItem(OwnerPtr<IMenuItemDefinition>(
            new CommandMenuItemDefinition(L"a", L"free", L"", L"", L"")));
        return container;
    }
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        auto calls = MenuItemBoundCalls<Interface, Definition>();
        // This row changes the container as well as asking it: the sub-item ids that StateOf
        // reports grow by "b,".
        calls.push_back({"AddSubMenuItem", [](Interface& via, Definition&) {
                             return Yes(via.AddSubMenuItem(test::TrackedMenuItem::Make(L"b")));
                         }});
        // A container keeps an empty sub-item as a null entry and answers true, so this row covers
        // the case where nothing is handed over.
        calls.push_back({"AddSubMenuItem empty", [](Interface& via, Definition&) {
                             return Yes(via.AddSubMenuItem(OwnerPtr<IMenuItemDefinition>()));
                         }});
        return calls;
    }
    static std::string StateOf(const Definition& container) { return StateOfItem(container); }
};

// The first argument becomes the prefix of the generated test names, so it must differ between the
// instantiations of the suite.
INSTANTIATE_TYPED_TEST_SUITE_P(CommandMenuItem, DefinitionReferenceSuite,
                               CommandMenuItemReferenceTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(MenuItemContainer, DefinitionReferenceSuite,
                               MenuItemContainerReferenceTraits);

TEST(MenuItemDefinitionReferenceTest, AnItemReferenceAnswersItsCommandsState) {
    test::FakeCommandManager commands;
    // Visible but disabled: with two different answers, a reference that returned one fixed value
    // for both questions would fail.
    commands.Add(L"cmd", true, false);
    OwnerPtr<CommandMenuItemDefinition> item = CommandMenuItemReferenceTraits::MakeTarget(L"i");
    CommandMenuItemDefinitionReference reference(item.get());
    EXPECT_TRUE(reference.IsVisible());
    EXPECT_FALSE(reference.IsEnabled());
    EXPECT_TRUE(reference.HasTarget());
    item = nullptr;
    // Opened only after the item is gone, so it shows that HasTarget itself stays silent about a
    // missing target.
    test::WarningLog warnings;
    EXPECT_FALSE(reference.HasTarget());
    EXPECT_EQ(warnings.Count(), 0u);
}

TEST(MenuItemDefinitionReferenceTest, ASubItemAddedThroughTheReferenceBelongsToTheContainer) {
    OwnerPtr<MenuItemContainerDefinition> container =
        MenuItemContainerReferenceTraits::MakeTarget(L"c");
    MenuItemContainerDefinitionReference reference(container.get());
    bool destroyed = false;
    EXPECT_TRUE(reference.AddSubMenuItem(test::TrackedMenuItem::Make(L"x", false, &destroyed)));
    EXPECT_EQ(Ids(container->GetSubMenuItems()), "x,");
    EXPECT_FALSE(destroyed);
    // The reference is still alive here, yet the sub-item goes with the container: the reference
    // passed ownership on and kept no share of it.
    container = nullptr;
    EXPECT_TRUE(destroyed);
}

// A container reference held as a sub-item: the outer container sees through it to the commands
// of the referenced container, and the reference never owns what it stands for.
TEST(MenuItemDefinitionReferenceTest, AContainerReferenceAsASubItemLendsItsTargetsEntries) {
    test::FakeCommandManager commands;
    commands.Add(L"hidden", false);
    OwnerPtr<MenuItemContainerDefinition> shared =
        MenuItemContainerReferenceTraits::MakeTarget(L"s");
    shared->AddSubMenuItem(OwnerPtr<IMenuItemDefinition>(
        new CommandMenuItemDefinition(L"a", L"hidden", L"", L"", L"")));
    OwnerPtr<MenuItemContainerDefinition> outer =
        MenuItemContainerReferenceTraits::MakeTarget(L"o");
    // The outer container owns the reference, while the referenced container stays owned by the
    // local variable.
    outer->AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new MenuItemContainerDefinitionReference(shared.get())));
    EXPECT_FALSE(outer->IsVisible());
    // The outer container is not touched, yet its answer changes: b's command is unregistered and
    // so counts as visible, and the walk reaches it through the reference.
    shared->AddSubMenuItem(
        OwnerPtr<IMenuItemDefinition>(new CommandMenuItemDefinition(L"b", L"free", L"", L"", L"")));
    EXPECT_TRUE(outer->IsVisible());
    outer = nullptr;
    EXPECT_EQ(Ids(shared->GetSubMenuItems()), "a,b,");
}

}  // namespace
}  // namespace velk
