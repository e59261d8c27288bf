// The command button reference: its row of the reference suite, and what it passes through to
// its button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlDefinition/CommandButtonDefinition.h"
#include "ControlDefinition/CommandButtonDefinitionReference.h"
#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "VelkCommandInterface/CommandManagerProvider.h"
#include "VelkCommandInterface/ICommandManager.h"
#include "VelkDevService/StringUtil.h"
#include "interface/OwnerPtr.h"

namespace velk {
namespace {

// One hidden, enabled command under "cmd.Hidden"; every other identifier names none.
class HiddenCommandManager : public ICommandManager {
public:
    // The pointer refers to a member of the manager, so it is borrowed and valid only as long as
    // the manager exists.
    ICommand* GetCommand(const std::wstring& commandId) override {
        return commandId == L"cmd.Hidden" ? &m_command : nullptr;
    }

private:
    // The two answers differ on purpose of the check: if visibility and enabling were mixed up on
    // the way through the button, the results would show it.
    struct Hidden : ICommand {
        bool IsVisible() override { return false; }
        bool IsEnabled() override { return true; }
    } m_command;
};

// The command button's traits for the reference suite (the contract is at the top of its
// header). It has no event of its own and no handler to observe.
struct CommandButtonReferenceTraits {
    using Definition = CommandButtonDefinition;
    using Interface = ICommandButtonDefinition;
    using Reference = CommandButtonDefinitionReference;
    using Observer = test::NoObserver;
    static constexpr const char* kReferenceName = "velk::CommandButtonDefinitionReference";
    static constexpr const char* kReferenceSource = "CommandButtonDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_CommandButton;
    static constexpr bool kHasChangeEvent = true;

    // The same arguments as in MakeTwin except for the command, which here is "cmd.Extrude", an
    // identifier HiddenCommandManager does not know.
    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new CommandButtonDefinition(
            id, L"拉伸", L"拉伸草图", L"cmd.Extrude", L"/icons/extrude.png", BS_IconAndText));
    }

    // The message names the empty pointer to the button and not the call, so it is the same for
    // every operation and the argument goes unused.
    static std::wstring DeadMessage(const std::string& /*operation*/) {
        return L"m_wpCommandButtonDefinition为空";
    }

    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        using R = test::Rows<Interface>;
        // The calls common to the definitions come first, then the button's own. Each row pairs a
        // method with its neutral answer when there is no button behind the reference: an empty
        // string, false, or the zero value of ButtonStyle. SetIsChecked returns nothing, so its
        // row has no answer to compare.
        return test::Concat(
            test::CommonOrphanedCalls<Interface>(),
            {
                R::Answers("GetCommandId", std::wstring(),
                           [](Interface& r) { return r.GetCommandId(); }),
                R::Answers("GetIconPath", std::wstring(),
                           [](Interface& r) { return r.GetIconPath(); }),
                R::Answers("SetIconPath", false,
                           [](Interface& r) { return r.SetIconPath(L"b.png"); }),
                R::Answers("SetCaption", false, [](Interface& r) { return r.SetCaption(L"新"); }),
                R::Answers("GetButtonStyle", static_cast<ButtonStyle>(0),
                           [](Interface& r) { return r.GetButtonStyle(); }),
                R::Answers("SetButtonStyle", false,
                           [](Interface& r) { return r.SetButtonStyle(BS_IconOnly); }),
                R::AnswersNothing("SetIsChecked", [](Interface& r) { r.SetIsChecked(true); }),
                R::Answers("IsChecked", false, [](Interface& r) { return r.IsChecked(); }),
            });
    }

    // Unchecked, its command hidden by the host; the icon path as given (absolute).
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer&) {
        // Install is given a bare pointer, so the manager is static to remain valid after this
        // function returns. It is installed before the button is built, so a lookup of
        // "cmd.Hidden" can succeed from the start.
        static HiddenCommandManager s_manager;
        CommandManagerProvider::Install(&s_manager);
        return OwnerPtr<Definition>(new CommandButtonDefinition(
            id, L"拉伸", L"拉伸草图", L"cmd.Hidden", L"/icons/extrude.png", BS_IconAndText));
    }

    // Each call goes through the interface and returns its answer as text, so that strings, flags
    // and styles can be compared alike. The rows marked unchanged repeat the values MakeTwin
    // passes, such as the caption and "/icons/extrude.png"; if those values change there, these
    // rows must change too.
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        using B = CommandButtonDefinition;
        using I = ICommandButtonDefinition;
        // Turns a setter's or getter's flag into text. The lambdas that use it capture it by
        // value, so they stay valid after this function has returned.
        const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
        return test::Concat(
            test::CommonBoundCalls<I, B>(),
            {
                {"GetCommandId",
                 [](I& via, B&) { return StringUtil::ToString(via.GetCommandId()); }},
                {"GetIconPath", [](I& via, B&) { return StringUtil::ToString(via.GetIconPath()); }},
                {"SetIconPath, unchanged",
                 [=](I& via, B&) { return yes(via.SetIconPath(L"/icons/extrude.png")); }},
                {"SetIconPath, relative",
                 [=](I& via, B&) { return yes(via.SetIconPath(L"b.png")); }},
                {"SetCaption, unchanged", [=](I& via, B&) { return yes(via.SetCaption(L"拉伸")); }},
                {"SetCaption", [=](I& via, B&) { return yes(via.SetCaption(L"新")); }},
                {"GetButtonStyle", [](I& via, B&) { return std::to_string(via.GetButtonStyle()); }},
                {"SetButtonStyle, unchanged",
                 [=](I& via, B&) { return yes(via.SetButtonStyle(BS_IconAndText)); }},
                {"SetButtonStyle",
                 [=](I& via, B&) { return yes(via.SetButtonStyle(BS_IconOnly)); }},
                {"SetIsChecked, unchanged",
                 [](I& via, B&) {
                     // The setter answers nothing, so the row returns an empty text; whether the
                     // flag arrived can be seen in the "checked" part of StateOf.
                     via.SetIsChecked(false);
                     return std::string();
                 }},
                {"SetIsChecked",
                 [](I& via, B&) {
                     via.SetIsChecked(true);
                     return std::string();
                 }},
                {"IsChecked", [=](I& via, B&) { return yes(via.IsChecked()); }},
            });
    }

    // Reads the button itself, not the reference, and covers the four values the setters above can
    // alter: caption, icon path, style and checked. The flag prints as 0 or 1, so an unchecked
    // button ends in "checked 0". A new setter among the rows needs its value added here to be
    // noticed.
    static std::string StateOf(CommandButtonDefinition& button) {
        return StringUtil::ToString(button.GetCaption()) + " icon " +
               StringUtil::ToString(button.GetIconPath()) + " style " +
               std::to_string(button.GetButtonStyle()) + " checked " +
               std::to_string(button.IsChecked());
    }
};

// Runs each test of the reference suite with these traits; the prefix CommandButton tells its
// results from those of other definitions.
INSTANTIATE_TYPED_TEST_SUITE_P(CommandButton, DefinitionReferenceSuite,
                               CommandButtonReferenceTraits);

}  // namespace
}  // namespace velk
