/*
 * Follows a command button definition through its life: construction and the kind 4 record, the
 * setters, visibility and enablement, and the kind 5 record at the end. MakeButton builds the
 * object under test, and ServeExecutable fixes the folder against which its icon path is resolved.
 * CommandHost hands pointers to itself to static providers, so a test keeps it in scope while it
 * asks the button IsVisible or IsEnabled. Changes are watched on two channels, a ChangeRecorder on
 * the button's own event and the journal; the journal also receives the record of construction, so
 * tests clear it before the step they measure.
 */
#include "ControlDefinition/CommandButtonDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ExecutablePath.h"
#include "VelkCommandInterface/CommandManagerProvider.h"
#include "VelkCommandInterface/ICommandManager.h"
#include "VelkDevService/FilePath.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "VelkUiViewInterface/UiDocumentViewManagerProvider.h"
#include "interface/IUiEditModeBehavior.h"
#include "support/ChangeRecorder.h"
#include "support/LifecycleReads.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using test::Change;
using test::ChangeRecorder;
using test::JournalChanges;
using test::Kind;

// The four texts differ from one another, so a constructor that mixed up two of its arguments
// would fail the getter checks.
const std::wstring kId = L"button.Extrude";
const std::wstring kCaption = L"拉伸";
const std::wstring kTooltip = L"拉伸草图";
const std::wstring kCommandId = L"cmd.Extrude";

// The host's commands, the current UI document and its edit-mode behaviour, as the stand-ins
// let a test set them up.
class CommandHost {
public:
    // Both answers start as true, so a test turns off only the one it is about.
    struct Command : ICommand {
        bool visible = true;
        bool enabled = true;
        bool IsVisible() override { return visible; }
        bool IsEnabled() override { return enabled; }
    };

    class Manager : public ICommandManager {
    public:
        explicit Manager(CommandHost& host) : m_host(host) {}
        ICommand* GetCommand(const std::wstring& commandId) override {
            // Logged before the search, so asking for an unknown id counts too; the "no such
            // command" row needs this to see its two lookups.
            m_host.lookups.push_back(commandId);
            auto found = m_host.commands.find(commandId);
            // The pointer leads into a map node, which std::map leaves in place when other
            // commands are added. Null means the host has no such command.
            return found != m_host.commands.end() ? &found->second : nullptr;
        }

    private:
        CommandHost& m_host;
    };

    struct Behavior : IUiEditModeBehavior {
        // While this is empty, each command is allowed.
        std::set<std::wstring> refused;
        bool IsCommandAllowed(const std::wstring& commandId) override {
            return refused.count(commandId) == 0;
        }
    };

    struct UiDocument : IUiDocument {
        int GetId() const override { return 1; }
        IDocument* GetDbDocument() const override { return nullptr; }
    };

    // Registers this very object: the manager's address and a lambda holding `this` go to static
    // providers, so a copy of the host would not be the one that is asked.
    CommandHost() {
        CommandManagerProvider::Install(&m_manager);
        GUiBaseInterfaceProvider::SetBehaviorLookup([this](IUiDocument* pUiDocument) {
            // Both conditions are read at each lookup, so a test can switch withBehavior off after
            // the host is built. Another document gets null, as if it had no edit mode.
            return pUiDocument == &m_uiDocument && withBehavior ? &behavior : nullptr;
        });
    }

    // The edit mode of the current UI document refuses `commandId`.
    void Refuse(const std::wstring& commandId) {
        // The lookup above answers for m_uiDocument only, so that document must be the current one
        // for the refusal to be reached.
        UiDocumentViewManagerProvider::SetDefaultCurrentUiDocument(&m_uiDocument);
        behavior.refused.insert(commandId);
    }

    std::map<std::wstring, Command> commands;
    // The ids asked of the manager, in order and with repeats.
    std::vector<std::wstring> lookups;
    Behavior behavior;
    // False makes the lookup answer null, which also puts the refusals in `behavior` out of play.
    bool withBehavior = true;

private:
    // Manager only binds the reference here, so it does not matter that the host is still being
    // built.
    Manager m_manager{*this};
    UiDocument m_uiDocument;
};

// With the default empty icon path the constructor resolves nothing, so tests that use it do not
// depend on the executable's folder. The setter table below repeats these defaults as its
// unchanged values.
OwnerPtr<CommandButtonDefinition> MakeButton(const std::wstring& iconPath = L"",
                                             ButtonStyle style = BS_IconAndText) {
    return OwnerPtr<CommandButtonDefinition>(
        new CommandButtonDefinition(kId, kCaption, kTooltip, kCommandId, iconPath, style));
}

// Installs a link reader that works as readlink does: it copies at most `size` bytes, writes no
// terminating zero and returns the number copied. "/opt/velk/bin/host" gives 18, and relative
// icons are then expected under /opt/velk/bin/.
void ServeExecutable(const std::string& path) {
    // `path` is captured by value, because the reader is called after this function has returned.
    ExecutablePath::SetLinkReader([path](char* buffer, std::size_t size) {
        const std::size_t count = std::min(size, path.size());
        path.copy(buffer, count);
        return static_cast<std::ptrdiff_t>(count);
    });
}

TEST(CommandButtonDefinitionTest, IsBuiltFromItsArgumentsAndAnnouncesItsCreation) {
    OwnerPtr<CommandButtonDefinition> button = MakeButton(L"", BS_IconOnly);
    EXPECT_EQ(button->GetId(), kId);
    EXPECT_EQ(button->GetCaption(), kCaption);
    EXPECT_EQ(button->GetTooltip(), kTooltip);
    EXPECT_EQ(button->GetCommandId(), kCommandId);
    // Compared with the bare number, so renumbering the enumeration would fail here.
    EXPECT_EQ(button->GetType(), 0);
    EXPECT_FALSE(button->IsChecked());
    EXPECT_EQ(button->GetButtonStyle(), BS_IconOnly);
    EXPECT_EQ(button->GetIconPath(), L"");

    test::ExpectAnnouncedCreation(*button, L"CommandButtonDefineChangeEvent");
}

TEST(CommandButtonDefinitionTest, AnyStyleValueIsStoredUnchanged) {
    // The getter has to answer the very number given, so the constructor may not clamp, reject or
    // replace a style, be it -7 or 1000.
    for (const int style : {-7, 0, 3, 1000}) {
        SCOPED_TRACE(style);
        OwnerPtr<CommandButtonDefinition> button = MakeButton(L"", static_cast<ButtonStyle>(style));
        EXPECT_EQ(button->GetButtonStyle(), style);
    }
}

struct IconPathCase {
    const char* name;
    std::wstring given;
    std::wstring stored;
    int resolutions;  // calls of FilePath::GetAbsolutePath
};

TEST(CommandButtonDefinitionTest, TheConstructorMakesANonEmptyIconPathAbsolute) {
    ServeExecutable("/opt/velk/bin/host");
    const IconPathCase cases[] = {
        {"empty stays empty, unresolved", L"", L"", 0},
        {"relative, against the executable's folder", L"icons/extrude.png",
         L"/opt/velk/bin/icons/extrude.png", 1},
        {"absolute, kept", L"/usr/share/velk/extrude.png", L"/usr/share/velk/extrude.png", 1},
    };
    for (const IconPathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter only grows and is shared by the rows, so each row takes a difference. An
        // absolute path also counts 1: it goes through the resolution and comes out unchanged.
        const int before = FilePath::GetAbsolutePathCallCount();
        OwnerPtr<CommandButtonDefinition> button = MakeButton(c.given);
        EXPECT_EQ(button->GetIconPath(), c.stored);
        EXPECT_EQ(FilePath::GetAbsolutePathCallCount() - before, c.resolutions);
    }
}

// The folder is read anew at each construction, and only then: neither a later change of it nor
// SetIconPath resolves the stored path again.
TEST(CommandButtonDefinitionTest, TheIconPathIsResolvedAtConstructionOnly) {
    ServeExecutable("/opt/first/host");
    OwnerPtr<CommandButtonDefinition> first = MakeButton(L"a.png");
    // Changed between two constructions that are given the same "a.png". A folder remembered from
    // the first one would yield /opt/first/a.png twice.
    ServeExecutable("/opt/second/host");
    OwnerPtr<CommandButtonDefinition> second = MakeButton(L"a.png");
    EXPECT_EQ(first->GetIconPath(), L"/opt/first/a.png");
    EXPECT_EQ(second->GetIconPath(), L"/opt/second/a.png");

    // Taken after both constructions, so that SetIconPath alone could raise it.
    const int before = FilePath::GetAbsolutePathCallCount();
    EXPECT_TRUE(first->SetIconPath(L"icons/b.png"));
    EXPECT_EQ(first->GetIconPath(), L"icons/b.png");
    EXPECT_EQ(FilePath::GetAbsolutePathCallCount(), before);
}

// Kind 4 comes while the change event is being made: the button answers its state, but neither
// its change event nor its icon path are stored yet.
TEST(CommandButtonDefinitionTest, KindFourHandlersMeetTheButtonBeforeItsIconPath) {
    ServeExecutable("/opt/velk/bin/host");
    // The first function builds the button, the second reads it from inside its creation record,
    // before the constructor has finished.
    OwnerPtr<CommandButtonDefinition> button = test::ReadAtCreation<CommandButtonDefinition>(
        [] { return MakeButton(L"icons/a.png", BS_TextOnly); },
        [](CommandButtonDefinition& b) {
            EXPECT_EQ(b.GetId(), kId);
            EXPECT_EQ(b.GetCaption(), kCaption);
            EXPECT_EQ(b.GetCommandId(), kCommandId);
            EXPECT_EQ(b.GetButtonStyle(), BS_TextOnly);
            EXPECT_EQ(b.GetIconPath(), L"");
            EXPECT_EQ(b.GetControlDefinitionChangeEvent(), nullptr);
        });
    // The same getter answered an empty path during the announcement, so the path was resolved and
    // stored after it.
    EXPECT_EQ(button->GetIconPath(), L"/opt/velk/bin/icons/a.png");
}

// The functions run on one button in the order same, changed, shows, changed.
struct SetterCase {
    const char* name;
    std::function<void(CommandButtonDefinition&)> same;     // the value it already has
    std::function<void(CommandButtonDefinition&)> changed;  // another value
    std::function<bool(CommandButtonDefinition&)> shows;    // the getter answers the new value
};

// Each setter compares first: an unchanged value is a success without an announcement, a new
// one is stored and announced with one kind 6 record carrying no field.
TEST(CommandButtonDefinitionTest, SettersAnnounceOnlyANewValue) {
    // Each `same` repeats what MakeButton() leaves behind: kCaption, an empty icon path,
    // BS_IconAndText and unchecked. Another default there would turn `same` into a real change and
    // fail its row. The caption row also makes sure that the tooltip keeps its text.
    const SetterCase cases[] = {
        {"SetCaption", [](auto& b) { EXPECT_TRUE(b.SetCaption(kCaption)); },
         [](auto& b) { EXPECT_TRUE(b.SetCaption(L"")); },
         [](auto& b) { return b.GetCaption().empty() && b.GetTooltip() == kTooltip; }},
        {"SetIconPath", [](auto& b) { EXPECT_TRUE(b.SetIconPath(L"")); },
         [](auto& b) { EXPECT_TRUE(b.SetIconPath(L"b.png")); },
         [](auto& b) { return b.GetIconPath() == L"b.png"; }},
        {"SetButtonStyle", [](auto& b) { EXPECT_TRUE(b.SetButtonStyle(BS_IconAndText)); },
         [](auto& b) { EXPECT_TRUE(b.SetButtonStyle(BS_TextOnly)); },
         [](auto& b) { return b.GetButtonStyle() == BS_TextOnly; }},
        {"SetIsChecked", [](auto& b) { b.SetIsChecked(false); },
         [](auto& b) { b.SetIsChecked(true); }, [](auto& b) { return b.IsChecked(); }},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        OwnerPtr<CommandButtonDefinition> button = MakeButton();
        // Listens only from here on, so the creation record is not in its list. The journal has
        // received that one and is cleared to start level.
        ChangeRecorder recorder(button->GetControlDefinitionChangeEvent());
        JournalProvider::ClearRecords();
        test::WarningLog warnings;

        c.same(*button);
        EXPECT_TRUE(recorder.changes.empty());
        EXPECT_TRUE(JournalChanges().empty());

        c.changed(*button);
        EXPECT_TRUE(c.shows(*button));
        EXPECT_EQ(recorder.changes, std::vector<Change>{Kind(6)});
        EXPECT_EQ(JournalChanges(), std::vector<Change>{Kind(6)});

        c.changed(*button);  // now unchanged again
        // The recorder is not cleared in between: the 1 is the record of the first change, and the
        // repeat added none.
        EXPECT_EQ(recorder.changes.size(), 1u);
        EXPECT_EQ(warnings.Count(), 0u);
    }
}

struct AnswerCase {
    const char* name;
    std::optional<CommandHost::Command> command;  // the host's command with the button's id
    // Takes effect only together with withBehavior; the last row sets a refusal that nobody
    // reports, and the button stays enabled.
    bool refusedByEditMode;
    bool withBehavior;
    bool visible;
    bool enabled;
};

// Visibility and enablement are the command's, asked afresh on every call; the edit mode of the
// current UI document can disable, never hide, and a missing command shows an enabled button.
TEST(CommandButtonDefinitionTest, VisibilityAndEnablementFollowTheCommandAndTheEditMode) {
    const auto command = [](bool visible, bool enabled) {
        CommandHost::Command c;
        c.visible = visible;
        c.enabled = enabled;
        return std::optional<CommandHost::Command>(c);
    };
    // In "refused, and hidden by the command" the command answers invisible and enabled: invisible
    // stands, while the refusal turns enabled into false. "refused by the edit mode" shows the
    // other half, a visible command that stays visible although it is refused.
    const AnswerCase cases[] = {
        {"no such command", std::nullopt, true, true, true, true},
        {"the command's answers", command(false, true), false, true, false, true},
        {"a disabled command", command(true, false), false, true, true, false},
        {"refused by the edit mode", command(true, true), true, true, true, false},
        {"refused, and hidden by the command", command(false, true), true, true, false, false},
        {"no edit-mode behaviour", command(true, true), true, false, true, true},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so commands and refusals start empty.
        CommandHost host;
        host.withBehavior = c.withBehavior;
        if (c.command) {
            host.commands[kCommandId] = *c.command;
        }
        if (c.refusedByEditMode) {
            host.Refuse(kCommandId);
        }
        OwnerPtr<CommandButtonDefinition> button = MakeButton();
        button->SetIsChecked(true);  // plays no part
        host.lookups.clear();

        EXPECT_EQ(button->IsVisible(), c.visible);
        EXPECT_EQ(button->IsEnabled(), c.enabled);
        // One lookup for each of the two questions: IsEnabled does not reuse the command that
        // IsVisible found.
        EXPECT_EQ(host.lookups, (std::vector<std::wstring>{kCommandId, kCommandId}));
    }

    CommandHost host;
    OwnerPtr<CommandButtonDefinition> button = MakeButton();
    // Added after the button was built. Both answers can be false only if the button looks the
    // command up by its id when asked; without a command they would be true.
    host.commands[kCommandId] = *command(false, false);  // a command that appears later
    EXPECT_FALSE(button->IsVisible());
    EXPECT_FALSE(button->IsEnabled());
}

// The change event is the last member: kind 5 comes while everything else still answers.
TEST(CommandButtonDefinitionTest, KindFiveHandlersMeetTheWholeButton) {
    ServeExecutable("/opt/velk/bin/host");
    // Declared before the button, so the command can still answer while the button is being
    // destroyed.
    CommandHost host;
    // The index operator creates the command with visible still true, so the two answers read in
    // the handler differ.
    host.commands[kCommandId].enabled = false;
    OwnerPtr<CommandButtonDefinition> button = MakeButton(L"a.png", BS_TextOnly);
    button->SetIsChecked(true);
    test::ReadAtDestruction(button, [](CommandButtonDefinition& b) {
        EXPECT_EQ(b.GetId(), kId);
        EXPECT_EQ(b.GetCaption(), kCaption);
        EXPECT_EQ(b.GetTooltip(), kTooltip);
        EXPECT_EQ(b.GetCommandId(), kCommandId);
        EXPECT_EQ(b.GetIconPath(), L"/opt/velk/bin/a.png");
        EXPECT_EQ(b.GetButtonStyle(), BS_TextOnly);
        EXPECT_TRUE(b.IsChecked());
        EXPECT_TRUE(b.IsVisible());
        EXPECT_FALSE(b.IsEnabled());
        // The change event already answers null, while the other getters still give their stored
        // values.
        EXPECT_EQ(b.GetControlDefinitionChangeEvent(), nullptr);
        // A change now is stored and announced to nobody.
        EXPECT_TRUE(b.SetCaption(L"late"));
    });
}

struct DestroyingCase {
    const char* name;
    std::function<void(CommandButtonDefinition&)> operation;
};

// A handler that destroys the button inside a setter's announcement: the setter returns without
// touching it again, and the destruction is the last thing announced.
TEST(CommandButtonDefinitionTest, AHandlerMayDestroyTheButtonDuringAnAnnouncement) {
    // Each value differs from MakeButton()'s defaults. An unchanged one would not be announced,
    // and the destroying handler would never run.
    const DestroyingCase cases[] = {
        {"SetCaption", [](auto& b) { EXPECT_TRUE(b.SetCaption(L"新")); }},
        {"SetIconPath", [](auto& b) { EXPECT_TRUE(b.SetIconPath(L"b.png")); }},
        {"SetButtonStyle", [](auto& b) { EXPECT_TRUE(b.SetButtonStyle(BS_IconOnly)); }},
        {"SetIsChecked", [](auto& b) { b.SetIsChecked(true); }},
    };
    for (const DestroyingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeRecorder recorder;
        OwnerPtr<CommandButtonDefinition> button = MakeButton();
        recorder.Listen(button->GetControlDefinitionChangeEvent());
        // The owner is cleared inside the kind 6 notification, so the button's destructor runs
        // while the setter is still on the stack.
        recorder.RunOnce([&] { button = nullptr; });
        JournalProvider::ClearRecords();

        c.operation(*button);

        EXPECT_FALSE(button);
        // The recorder notes the 6 before it runs the action; the 5 then comes from within that
        // action.
        EXPECT_EQ(recorder.Kinds(), (std::vector<int>{6, 5}));
        EXPECT_EQ(JournalChanges().back().kind, CDCT_EventDestroyed);
    }
}

}  // namespace
}  // namespace velk
