/*
 * Checks what a CommandControlDefinition answers to IsVisible and IsEnabled when the command, the
 * current UI document and the edit mode behaviour vary. Each test that needs collaborators hands
 * its mocks to static provider functions before it queries the definition, which reaches them
 * through those providers and not through its constructor. The expected path runs from the command
 * identifier to a command, and for the enabled answer on to the current UI document, its behaviour
 * and that behaviour's verdict on the identifier. A parameterised table covers the combinations,
 * and single tests cover stored values, repeated look-ups and look-ups that change or destroy the
 * asking definition.
 */
#include "ControlDefinition/CommandControlDefinition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkCommandInterface/CommandManagerProvider.h"
#include "VelkCommandInterface/ICommandManager.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkUiViewInterface/IUiDocumentViewManager.h"
#include "VelkUiViewInterface/UiDocumentViewManagerProvider.h"
#include "interface/IUiEditModeBehavior.h"

namespace velk {
namespace {

using ::testing::AnyNumber;
using ::testing::AtLeast;
using ::testing::Return;
using ::testing::StrictMock;

class MockCommand : public ICommand {
public:
    MOCK_METHOD(bool, IsVisible, (), (override));
    MOCK_METHOD(bool, IsEnabled, (), (override));
};

class MockCommandManager : public ICommandManager {
public:
    MOCK_METHOD(ICommand*, GetCommand, (const std::wstring&), (override));
};

class MockUiDocumentViewManager : public IUiDocumentViewManager {
public:
    MOCK_METHOD(IUiDocument*, GetCurrentUiDocument, (), (override));
};

class MockUiEditModeBehavior : public IUiEditModeBehavior {
public:
    MOCK_METHOD(bool, IsCommandAllowed, (const std::wstring&), (override));
};

// Only the address of this object matters to the tests: the view manager mock hands it out, and
// the table test compares it with what the behaviour look-up received.
class FakeUiDocument : public IUiDocument {
public:
    int GetId() const override { return 7; }
    IDocument* GetDbDocument() const override { return nullptr; }
};

const std::wstring kCommandId = L"cmd.Extrude";

// NullManager means there is no manager to ask, while NoCommand means a manager that returns null.
// The table expects the same answers for both: visible and enabled.
enum class Commands { NullManager, NoCommand, Present };
enum class View { NullManager, NoDocument, Document };
// None makes the behaviour look-up return null, which must not count as a refusal.
enum class Behavior { None, Allows, Refuses };

// The fields from commands to behavior are inputs, with commandVisible and commandEnabled being
// what the mock command returns. The last two, visible and enabled, are the answers expected from
// the definition.
struct Case {
    const char* name;
    Commands commands;
    bool commandVisible;
    bool commandEnabled;
    View view;
    Behavior behavior;
    bool visible;
    bool enabled;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failures instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The strict mocks turn a call without a matching expectation into a failure, so a collaborator
// consulted at the wrong moment is noticed. GoogleTest builds a new fixture for each row, so no
// expectation or recorded look-up carries over.
class CommandControlDefinitionAnswers : public ::testing::TestWithParam<Case> {
protected:
    StrictMock<MockCommand> m_command;
    StrictMock<MockCommandManager> m_commandManager;
    StrictMock<MockUiDocumentViewManager> m_viewManager;
    StrictMock<MockUiEditModeBehavior> m_behavior;
    FakeUiDocument m_uiDocument;
    // The behaviour look-up is a plain callable and not a mock, so its arguments are recorded here
    // and checked at the end of the test.
    std::vector<IUiDocument*> m_behaviorLookups;
};

TEST_P(CommandControlDefinitionAnswers, FollowTheCommandAndTheEditMode) {
    const Case& c = GetParam();
    const bool commandFound = c.commands == Commands::Present;

    if (c.commands == Commands::NullManager) {
        CommandManagerProvider::Install(nullptr);
    } else {
        CommandManagerProvider::Install(&m_commandManager);
        // At least one look-up is required across the four queries below, but the exact number is
        // left open. The identifier must match, because the strict mock rejects any other string.
        EXPECT_CALL(m_commandManager, GetCommand(kCommandId))
            .Times(AtLeast(1))
            .WillRepeatedly(Return(commandFound ? &m_command : nullptr));
    }
    // The number of calls is free because a row may settle an answer without the command, for
    // example when the edit mode refuses and the enabled answer is already false.
    EXPECT_CALL(m_command, IsVisible()).Times(AnyNumber()).WillRepeatedly(Return(c.commandVisible));
    EXPECT_CALL(m_command, IsEnabled()).Times(AnyNumber()).WillRepeatedly(Return(c.commandEnabled));

    // Without a command nothing of the edit mode is consulted.
    if (c.view == View::NullManager) {
        UiDocumentViewManagerProvider::Install(nullptr);
    } else {
        UiDocumentViewManagerProvider::Install(&m_viewManager);
        // The current document has to be asked for at least once over both queries together; which
        // of the two asks is not fixed here.
        if (commandFound) {
            EXPECT_CALL(m_viewManager, GetCurrentUiDocument())
                .Times(AtLeast(1))
                .WillRepeatedly(Return(c.view == View::Document ? &m_uiDocument : nullptr));
        } else {
            EXPECT_CALL(m_viewManager, GetCurrentUiDocument()).Times(0);
        }
    }
    // The look-up reads the row and the fixture by reference while the definition is being
    // queried, and notes every document it is asked about, null included.
    GUiBaseInterfaceProvider::SetBehaviorLookup([this, &c](IUiDocument* pUiDocument) {
        m_behaviorLookups.push_back(pUiDocument);
        return c.behavior == Behavior::None ? nullptr : &m_behavior;
    });
    // Matching on kCommandId makes sure the edit mode is asked about the command's identifier and
    // not about the control's own id, L"button.Extrude".
    EXPECT_CALL(m_behavior, IsCommandAllowed(kCommandId))
        .Times(AnyNumber())
        .WillRepeatedly(Return(c.behavior == Behavior::Allows));

    CommandControlDefinition definition(L"button.Extrude", L"拉伸", L"Extrude", kCommandId);
    // Each row is queried in both checked states with the same expected answers, so the check mark
    // must not influence visibility or enabling.
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        definition.SetIsChecked(checked);
        EXPECT_EQ(definition.IsVisible(), c.visible);
        EXPECT_EQ(definition.IsEnabled(), c.enabled);
    }

    // The behaviour may be looked up only when there is both a command and a document. With
    // Commands::Present and View::NoDocument this is false, so even a single look-up with a null
    // document fails the row.
    const bool lookupExpected = commandFound && c.view == View::Document;
    EXPECT_EQ(!m_behaviorLookups.empty(), lookupExpected);
    for (IUiDocument* pLooked : m_behaviorLookups) {
        EXPECT_EQ(pLooked, &m_uiDocument);
    }
}

// Rows that should never reach the edit mode still use Behavior::Refuses, so a wrong consultation
// would show up as a disabled control. For example, a present command answering true and true with
// View::NoDocument must stay enabled, whereas the same command with View::Document becomes
// disabled but remains visible. The row names become test names, so they must be unique and
// contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandControlDefinitionAnswers,
    ::testing::Values(Case{"NullCommandManagerCountsAsNoCommand", Commands::NullManager, false,
                           false, View::Document, Behavior::Refuses, true, true},
                      Case{"NoCommandIgnoresARefusingEditMode", Commands::NoCommand, false, false,
                           View::Document, Behavior::Refuses, true, true},
                      Case{"RefusingEditModeDisablesAnEnabledCommand", Commands::Present, true,
                           true, View::Document, Behavior::Refuses, true, false},
                      Case{"RefusingEditModeLeavesVisibilityToTheCommand", Commands::Present, false,
                           true, View::Document, Behavior::Refuses, false, false},
                      Case{"AllowingEditModeGivesTheCommandsAnswers", Commands::Present, false,
                           true, View::Document, Behavior::Allows, false, true},
                      Case{"AllowingEditModeKeepsADisabledCommandDisabled", Commands::Present, true,
                           false, View::Document, Behavior::Allows, true, false},
                      Case{"NoCurrentUiDocumentGivesTheCommandsAnswer", Commands::Present, true,
                           true, View::NoDocument, Behavior::Refuses, true, true},
                      Case{"NoCurrentUiDocumentKeepsADisabledCommandDisabled", Commands::Present,
                           true, false, View::NoDocument, Behavior::Refuses, true, false},
                      Case{"NoBehaviourGivesTheCommandsAnswer", Commands::Present, true, true,
                           View::Document, Behavior::None, true, true},
                      Case{"NoBehaviourKeepsADisabledCommandDisabled", Commands::Present, false,
                           false, View::Document, Behavior::None, false, false},
                      Case{"NullViewManagerCountsAsNoCurrentUiDocument", Commands::Present, true,
                           true, View::NullManager, Behavior::Refuses, true, true},
                      Case{"NullViewManagerKeepsADisabledCommandDisabled", Commands::Present, true,
                           false, View::NullManager, Behavior::Refuses, true, false},
                      Case{"BothManagersNull", Commands::NullManager, false, false,
                           View::NullManager, Behavior::Refuses, true, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Four different strings are passed so that two swapped constructor arguments would be noticed. A
// new definition starts unchecked.
TEST(CommandControlDefinitionTest, TakesTheCommandIdentifierLast) {
    const CommandControlDefinition definition(L"id", L"caption", L"tooltip", L"command");
    EXPECT_EQ(definition.GetId(), L"id");
    EXPECT_EQ(definition.GetCaption(), L"caption");
    EXPECT_EQ(definition.GetTooltip(), L"tooltip");
    EXPECT_EQ(definition.GetCommandId(), L"command");
    EXPECT_FALSE(definition.IsChecked());
}

// The second round passes values that are already stored, so a true result does not tell the
// caller that anything changed.
TEST(CommandControlDefinitionTest, SettersStoreInPlaceAndAnswerTrueEvenForTheSameValue) {
    CommandControlDefinition definition(L"id", L"caption", L"tooltip", L"command");
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(definition.SetCaption(L"标题"));
        EXPECT_TRUE(definition.SetTooltip(L"提示"));
        EXPECT_TRUE(definition.SetCommandId(L"cmd.Other"));
        EXPECT_TRUE(definition.SetIsChecked(true));
    }
    EXPECT_EQ(definition.GetId(), L"id");
    EXPECT_EQ(definition.GetCaption(), L"标题");
    EXPECT_EQ(definition.GetTooltip(), L"提示");
    EXPECT_EQ(definition.GetCommandId(), L"cmd.Other");
    EXPECT_TRUE(definition.IsChecked());
    EXPECT_TRUE(definition.SetIsChecked(false));
    EXPECT_FALSE(definition.IsChecked());
}

// Each identifier is expected exactly once, so the result for the old one must not be reused after
// SetCommandId. The first query finds no command and answers true; the second finds the command
// and takes over its false.
TEST(CommandControlDefinitionTest, LooksUpTheCurrentCommandIdentifierEachTime) {
    StrictMock<MockCommandManager> manager;
    StrictMock<MockCommand> command;
    CommandManagerProvider::Install(&manager);
    EXPECT_CALL(manager, GetCommand(std::wstring(L"cmd.Old"))).WillOnce(Return(nullptr));
    EXPECT_CALL(manager, GetCommand(std::wstring(L"cmd.New"))).WillOnce(Return(&command));
    EXPECT_CALL(command, IsVisible()).WillOnce(Return(false));

    CommandControlDefinition definition(L"id", L"caption", L"tooltip", L"cmd.Old");
    EXPECT_TRUE(definition.IsVisible());
    definition.SetCommandId(L"cmd.New");
    EXPECT_FALSE(definition.IsVisible());
}

TEST(CommandControlDefinitionTest, AnEmptyCommandIdentifierIsLookedUpLikeAnyOther) {
    StrictMock<MockCommandManager> manager;
    StrictMock<MockCommand> command;
    CommandManagerProvider::Install(&manager);
    // This expectation would also accept no call at all. The proof that the empty identifier is
    // looked up lies in the false answers below, since an unfound command would give true.
    EXPECT_CALL(manager, GetCommand(std::wstring())).WillRepeatedly(Return(&command));
    EXPECT_CALL(command, IsVisible()).WillOnce(Return(false));
    EXPECT_CALL(command, IsEnabled()).WillOnce(Return(false));

    const CommandControlDefinition definition(L"id", L"caption", L"tooltip", L"");
    EXPECT_FALSE(definition.IsVisible());
    EXPECT_FALSE(definition.IsEnabled());
}

// A command manager that rewrites the asking definition's identifier while it looks it up must
// not pull the string from under the look-up.
TEST(CommandControlDefinitionTest, ALookUpThatRewritesTheCommandIdentifierSeesItsOwnCopy) {
    StrictMock<MockCommandManager> manager;
    CommandManagerProvider::Install(&manager);
    // At 200 characters the string exceeds the small inline buffer of common std::wstring
    // implementations, so its text lives in a separate allocation that a later assignment can
    // release.
    const std::wstring longId(200, L'x');
    CommandControlDefinition definition(L"id", L"caption", L"tooltip", longId);
    EXPECT_CALL(manager, GetCommand(longId)).WillOnce([&](const std::wstring& asked) -> ICommand* {
        // The much longer value forces the stored string to reallocate while the look-up is still
        // running. The comparison after it holds only if the argument does not refer to the
        // definition's own member.
        definition.SetCommandId(std::wstring(4000, L'y'));
        EXPECT_EQ(asked, longId);
        return nullptr;
    });
    EXPECT_TRUE(definition.IsVisible());
}

// A look-up that destroys the asking definition: the edit mode is still asked, about the
// identifier the command was found for, and nothing of the destroyed definition is read.
TEST(CommandControlDefinitionTest, ALookUpThatDestroysTheDefinitionLeavesTheEditModeQuestionSound) {
    StrictMock<MockCommandManager> manager;
    StrictMock<MockCommand> command;
    StrictMock<MockUiDocumentViewManager> viewManager;
    StrictMock<MockUiEditModeBehavior> behavior;
    FakeUiDocument uiDocument;
    CommandManagerProvider::Install(&manager);
    UiDocumentViewManagerProvider::Install(&viewManager);
    GUiBaseInterfaceProvider::SetBehaviorLookup([&behavior](IUiDocument*) { return &behavior; });
    const std::wstring longId(200, L'x');
    // Held by a raw pointer because the command look-up below deletes it in the middle of the
    // query; the test therefore has no delete at its end.
    auto* pDefinition = new CommandControlDefinition(L"id", L"caption", L"tooltip", longId);
    EXPECT_CALL(manager, GetCommand(longId)).WillOnce([&](const std::wstring&) -> ICommand* {
        delete pDefinition;
        return &command;
    });
    EXPECT_CALL(viewManager, GetCurrentUiDocument()).WillOnce(Return(&uiDocument));
    // The strict command mock has no expectation for IsEnabled, so the refusal alone must decide
    // the answer, without the command being asked. The identifier is matched after the definition
    // is gone, so it must come from a copy that outlives it.
    EXPECT_CALL(behavior, IsCommandAllowed(longId)).WillOnce(Return(false));

    EXPECT_FALSE(pDefinition->IsEnabled());
}

TEST(CommandControlDefinitionTest, WithoutSetUpNoCommandIsKnown) {
    const CommandControlDefinition definition(L"id", L"caption", L"tooltip", L"cmd.Anything");
    EXPECT_TRUE(definition.IsVisible());
    EXPECT_TRUE(definition.IsEnabled());
    // The list holds the identifier twice, once for IsVisible and once for IsEnabled, so each
    // query makes exactly one look-up.
    EXPECT_EQ(CommandManagerProvider::GetDefaultLookups(),
              (std::vector<std::wstring>{L"cmd.Anything", L"cmd.Anything"}));
}

}  // namespace
}  // namespace velk
