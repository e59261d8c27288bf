// The command button menu reference: its row of the reference suite, and what it passes through
// to its menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ControlDefinition/CommandButtonMenuDefinition.h"
#include "ControlDefinition/CommandButtonMenuDefinitionReference.h"
#include "ControlDefinition/CommandMenuItemDefinition.h"
#include "ControlDefinition/CommandMenuItemDefinitionReference.h"
#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "VelkDevService/StringUtil.h"
#include "interface/IControlDefinitionChangeEventArgs.h"
#include "interface/IControlDefinitionChangeEventHandler.h"
#include "interface/OwnerPtr.h"
#include "support/ChangeRecorder.h"
#include "support/MenuTestSupport.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::Ids;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Logs each change record of the menu into a road, with the item it concerns.
class ChangeLogger : public IControlDefinitionChangeEventHandler {
public:
    // Keeps a reference, so the road must outlive the logger.
    explicit ChangeLogger(test::Road& road) : m_road(road) {}
    // Makes one line of a record: inserting c before b in a menu of a and b gives "change 1 1 c",
    // that is kind, index and item id. A record without a definition ends in "-".
    void On(IControlDefinitionChangeEventArgs* pArgs) override {
        IControlDefinition* pDefinition = pArgs->GetDefinition();
        // The id is turned into text at once, so the road can still be read after the item or the
        // menu is gone.
        m_road.push_back(
            "change " + std::to_string(pArgs->GetType()) + " " + std::to_string(pArgs->GetIndex()) +
            " " + (pDefinition != nullptr ? StringUtil::ToString(pDefinition->GetId()) : "-"));
    }

private:
    test::Road& m_road;
};

// A new object at each call, told apart by its id alone. Item(L"c") is therefore never an item
// that a menu already holds.
OwnerPtr<IMenuItemDefinition> Item(const std::wstring& id) {
    return OwnerPtr<IMenuItemDefinition>(new CommandMenuItemDefinition(id, L"", L"", L"", L""));
}

// The menu's traits for the reference suite (the contract is at the top of its header).
struct CommandButtonMenuReferenceTraits {
    using Definition = CommandButtonMenuDefinition;
    using Interface = ICommandButtonMenuDefinition;
    using Reference = CommandButtonMenuDefinitionReference;
    using Observer = ChangeLogger;
    static constexpr const char* kReferenceName = "velk::CommandButtonMenuDefinitionReference";
    static constexpr const char* kReferenceSource = "CommandButtonMenuDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_CommandButtonMenu;
    // MakeTwin relies on this: it adds its observer to the menu's own event.
    static constexpr bool kHasChangeEvent = true;

    // The command identifier is left empty, so the menu's visibility and enablement come from its
    // items. The test with an item reference at the end needs a menu of that sort.
    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(
            new CommandButtonMenuDefinition(id, L"", L"caption", L"", L"tooltip"));
    }

    // The text is the same whatever the operation, which is why the parameter goes unused. It is
    // compared as it stands, so it has to change together with the reference's own warning.
    static std::wstring DeadMessage(const std::string& /*operation*/) {
        return L"m_wpCommandButtonMenuDefiniton为空";
    }

    // What a reference answers once its menu is gone: empty text, null, an empty list or false.
    // The two rows that hand over an item also check that the item is destroyed instead of being
    // left without an owner.
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        using R = test::Rows<Interface>;
        using Items = std::vector<IMenuItemDefinition*>;
        return test::Concat(
            test::CommonOrphanedCalls<Interface>(),
            {
                R::Answers("GetCommandId", std::wstring(),
                           [](Interface& r) { return r.GetCommandId(); }),
                R::Drops("AddItem", false,
                         [](Interface& r, bool* pDestroyed) {
                             // Starts as true, so that the expected false can only come from the
                             // call.
                             bool answer = true;
                             // The comma operator reads the flag within the same full expression
                             // as the call. A by-value argument may live until that expression
                             // ends, so a true read here means that AddItem itself let the item
                             // go.
                             const bool destroyed = (answer = r.AddItem(test::TrackedMenuItem::Make(
                                                         L"x", false, pDestroyed)),
                                                     *pDestroyed);
                             return std::make_pair(answer, destroyed);
                         }),
                R::Drops("InsertItem", false,
                         [](Interface& r, bool* pDestroyed) {
                             bool answer = true;
                             // Read within the call's full expression, as for AddItem: the item
                             // has to be gone when InsertItem answers, not merely when the
                             // argument ends.
                             const bool destroyed =
                                 (answer = r.InsertItem(
                                      L"a", test::TrackedMenuItem::Make(L"x", false, pDestroyed)),
                                  *pDestroyed);
                             return std::make_pair(answer, destroyed);
                         }),
                R::AnswersNothing("DeleteAllItems", [](Interface& r) { r.DeleteAllItems(); }),
                R::Answers("GetItem", static_cast<IMenuItemDefinition*>(nullptr),
                           [](Interface& r) { return r.GetItem(L"a"); }),
                R::Answers("GetAllItems", Items(), [](Interface& r) { return r.GetAllItems(); }),
                R::Answers("GetIconPath", std::wstring(),
                           [](Interface& r) { return r.GetIconPath(); }),
                R::Answers("SetCaption", false, [](Interface& r) { return r.SetCaption(L"c"); }),
                R::Answers("SetIconPath", false, [](Interface& r) { return r.SetIconPath(L"i"); }),
                R::Answers("SetTooltip", false, [](Interface& r) { return r.SetTooltip(L"t"); }),
                R::Answers("IsAutoChangeDisplayInformation", false,
                           [](Interface& r) { return r.IsAutoChangeDisplayInformation(); }),
                R::Answers("SetAutoChangeDisplayInformation", false,
                           [](Interface& r) { return r.SetAutoChangeDisplayInformation(true); }),
            });
    }

    // Items a and b, the observer on the change event.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer& observer) {
        OwnerPtr<Definition> menu(
            new CommandButtonMenuDefinition(id, L"", L"caption", L"", L"tooltip"));
        // Both items go in before the observer is added, so the road holds no records of this
        // setup, only those of the call under test.
        menu->AddItem(Item(L"a"));
        menu->AddItem(Item(L"b"));
        // The menu announces its destruction as well, so the observer has to outlive it.
        menu->GetControlDefinitionChangeEvent()->Add(&observer);
        return menu;
    }

    // Each row makes one call through `via` and turns the answer into text, so calls with
    // different return types compare alike. The second parameter is the menu itself, for rows that
    // need an item it holds or want to compare with its own list.
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        using M = CommandButtonMenuDefinition;
        using I = ICommandButtonMenuDefinition;
        const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
        return test::Concat(
            test::CommonBoundCallsButType<I, M>(),
            {
                {"GetCommandId",
                 [](I& via, M&) { return StringUtil::ToString(via.GetCommandId()); }},
                {"AddItem", [=](I& via, M&) { return yes(via.AddItem(Item(L"c"))); }},
                {"AddItem empty",
                 [=](I& via, M&) { return yes(via.AddItem(OwnerPtr<IMenuItemDefinition>())); }},
                {"AddItem it holds",
                 [=](I& via, M& menu) {
                     // Makes a second owner of b, which the menu already owns. The menu has to
                     // refuse it and release it without deleting b, or its own entry would point
                     // to a dead item.
                     return yes(via.AddItem(OwnerPtr<IMenuItemDefinition>(menu.GetItem(L"b"))));
                 }},
                {"InsertItem", [=](I& via, M&) { return yes(via.InsertItem(L"b", Item(L"c"))); }},
                {"InsertItem without its reference item",
                 [=](I& via, M&) { return yes(via.InsertItem(L"none", Item(L"c"))); }},
                {"DeleteAllItems",
                 [](I& via, M&) {
                     // There is no answer to compare, so the effect shows only in the change
                     // records and in StateOf.
                     via.DeleteAllItems();
                     return std::string();
                 }},
                {"GetItem",
                 [](I& via, M& menu) {
                     // Compares addresses: the answer must be the menu's own object and not one
                     // that merely has the same id. Index 1 is b because MakeTwin adds a first.
                     return std::string(via.GetItem(L"b") == menu.GetAllItems()[1] ? "b" : "other");
                 }},
                {"GetItem missing",
                 [](I& via, M&) { return std::string(via.GetItem(L"x") ? "found" : "null"); }},
                {"GetAllItems", [](I& via, M&) { return Ids(via.GetAllItems()); }},
                {"GetIconPath", [](I& via, M&) { return StringUtil::ToString(via.GetIconPath()); }},
                {"SetCaption", [=](I& via, M&) { return yes(via.SetCaption(L"other")); }},
                {"SetCaption unchanged",
                 [=](I& via, M&) { return yes(via.SetCaption(L"caption")); }},
                {"SetIconPath", [=](I& via, M&) { return yes(via.SetIconPath(L"i.png")); }},
                {"SetTooltip", [=](I& via, M&) { return yes(via.SetTooltip(L"other")); }},
                {"IsAutoChangeDisplayInformation",
                 [=](I& via, M&) { return yes(via.IsAutoChangeDisplayInformation()); }},
                {"SetAutoChangeDisplayInformation",
                 [=](I& via, M&) {
                     // The two answers are joined into one text, so a refusal of either value
                     // shows; "truetrue" means that both were accepted.
                     return yes(via.SetAutoChangeDisplayInformation(false)) +
                            yes(via.SetAutoChangeDisplayInformation(true));
                 }},
            });
    }

    // Puts what the operations above can change into one string, so that two menus compare in one
    // step. The flag appears as a digit: a menu just built ends in "auto 0". A property left out
    // here could differ without being noticed.
    static std::string StateOf(CommandButtonMenuDefinition& menu) {
        return "items " + Ids(menu.GetAllItems()) + " caption " +
               StringUtil::ToString(menu.GetCaption()) + " tooltip " +
               StringUtil::ToString(menu.GetTooltip()) + " command " +
               StringUtil::ToString(menu.GetCommandId()) + " icon " +
               StringUtil::ToString(menu.GetIconPath()) + " auto " +
               std::to_string(menu.IsAutoChangeDisplayInformation());
    }
};

// Runs the shared suite on this menu. The suite reaches the types, constants and functions of the
// traits by name, so renaming one breaks the build here.
INSTANTIATE_TYPED_TEST_SUITE_P(CommandButtonMenu, DefinitionReferenceSuite,
                               CommandButtonMenuReferenceTraits);

static_assert(!test::HasSetCommandId<CommandButtonMenuDefinitionReference>::value,
              "the command identifier cannot be changed through a reference");

TEST(CommandButtonMenuDefinitionReferenceTest, AnItemRefusedForAMissingReferenceItemIsDestroyed) {
    OwnerPtr<CommandButtonMenuDefinition> menu = CommandButtonMenuReferenceTraits::MakeTarget(L"m");
    // The menu is not empty, so the refusal below comes from an id that matches nothing and not
    // from a lack of items.
    menu->AddItem(Item(L"a"));
    CommandButtonMenuDefinitionReference reference(menu.get());
    test::WarningLog warnings;
    bool destroyed = false;
    bool answer = true;
    const bool destroyedOnReturn =
        (answer =
             reference.InsertItem(L"none", test::TrackedMenuItem::Make(L"x", false, &destroyed)),
         destroyed);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(destroyedOnReturn);
    EXPECT_THAT(warnings.Messages(), ElementsAre(L"没找到插入参考的Item"));
    // The function named is the menu's and not the reference's: the reference passes the call on,
    // and the menu itself refuses.
    EXPECT_THAT(warnings.Functions(), ElementsAre("velk::CommandButtonMenuDefinition::InsertItem"));
}

TEST(CommandButtonMenuDefinitionReferenceTest, AnItemAddedThroughTheReferenceBelongsToTheMenu) {
    OwnerPtr<CommandButtonMenuDefinition> menu = CommandButtonMenuReferenceTraits::MakeTarget(L"m");
    CommandButtonMenuDefinitionReference reference(menu.get());
    test::ChangeRecorder recorder(menu->GetControlDefinitionChangeEvent());
    bool destroyed = false;
    EXPECT_TRUE(reference.AddItem(test::TrackedMenuItem::Make(L"x", false, &destroyed)));
    // Ownership went through the reference to the menu; the item neither stayed with the reference
    // nor ended with the call.
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(menu->GetAllItems().size(), 1u);
    EXPECT_EQ(recorder.Kinds(), std::vector<int>{0});
    // The reference is still in scope here but does not keep the menu alive. Its item goes with
    // it, which the flag shows.
    menu = nullptr;
    EXPECT_TRUE(destroyed);
}

// A command menu item reference as an item of a menu without a command: it makes the menu enabled
// while its item is, and no longer once that item is gone.
TEST(CommandButtonMenuDefinitionReferenceTest, AnItemReferenceCountsWhileItsItemLives) {
    test::FakeCommandManager commands;
    commands.Add(L"cmd", true, true);
    // Stays with the test. The menu is given only a reference to it, so clearing `target` later
    // ends the item while its entry remains in the menu.
    OwnerPtr<CommandMenuItemDefinition> target(
        new CommandMenuItemDefinition(L"item", L"cmd", L"", L"", L""));
    OwnerPtr<CommandButtonMenuDefinition> menu = CommandButtonMenuReferenceTraits::MakeTarget(L"m");
    menu->AddItem(
        OwnerPtr<IMenuItemDefinition>(new CommandMenuItemDefinitionReference(target.get())));
    // The chain is menu, item reference, item, command "cmd"; the true registered for the command
    // comes back all the way.
    EXPECT_TRUE(menu->IsEnabled());
    EXPECT_TRUE(menu->IsVisible());

    target = nullptr;
    test::WarningLog warnings;
    // The entry is still in the menu's list but answers false for its missing item. As it is the
    // only entry, no other can make the menu enabled.
    EXPECT_FALSE(menu->IsEnabled());
    EXPECT_THAT(warnings.Messages(), ElementsAre(L"m_wpCommandMenuItemDefinition为空"));
    // The warning is the item reference's own; the menu adds none, since to it this is an ordinary
    // false.
    EXPECT_THAT(warnings.Functions(),
                ElementsAre("velk::CommandMenuItemDefinitionReference::IsEnabled"));
}

}  // namespace
}  // namespace velk
