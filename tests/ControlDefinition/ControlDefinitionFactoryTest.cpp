// The control definition factory: the access point it fills and empties, every creating operation
// passing its arguments on, every reference operation's refusals in their order and its
// successes, the UI manager it hands out and the reference test it passes on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ControlDefinition/ControlDefinitionFactory.h"
#include "ControlDefinition/ControlDefinitionLibrary.h"
#include "UiManager.h"
#include "VelkDevService/StringUtil.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/OwnerPtrDeleter.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"
#include "support/DefinitionKinds.h"
#include "support/HostObjects.h"
#include "support/StrangerDefinitions.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

// Reads and restores IControlDefinitionFactory::m_pFactory, which only factories write.
class AccessPoint : IControlDefinitionFactory {
public:
    // Both members are static, so no AccessPoint object is ever built; deriving from the interface
    // is only the way to reach m_pFactory.
    static IControlDefinitionFactory* Read() { return m_pFactory; }
    static void Restore(IControlDefinitionFactory* pFactory) { m_pFactory = pFactory; }
};

// Puts the access point back as it was, whatever factories a test built and destroyed.
class AccessPointKeeper {
public:
    // The keeper has to be constructed before any factory in the same scope, because building a
    // factory overwrites the access point at once.
    AccessPointKeeper() : m_pKept(AccessPoint::Read()) {}
    // A copy would write the kept pointer back a second time, at whatever moment the copy happened
    // to die.
    AccessPointKeeper(const AccessPointKeeper&) = delete;
    AccessPointKeeper& operator=(const AccessPointKeeper&) = delete;
    // Locals and members are destroyed in reverse order, so a keeper declared first runs this
    // after the factories' destructors have emptied the access point.
    ~AccessPointKeeper() { AccessPoint::Restore(m_pKept); }

private:
    // Not owned. It is the factory that was registered when the keeper was built, possibly null,
    // and it has to outlive the keeper for the restored pointer to be usable.
    IControlDefinitionFactory* m_pKept;
};

// Holds in whatever order the tests run only because each test here that builds a factory also has
// an AccessPointKeeper. A new test that forgets the keeper leaves the access point null and makes
// this one fail.
TEST(ControlDefinitionFactoryTest, TheFactoryBuiltAtLoadIsInTheAccessPoint) {
    IControlDefinitionFactory* pLoaded = GUiBaseInterfaceProvider::GetControlDefinitionFactory();
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_NE(dynamic_cast<ControlDefinitionFactory*>(pLoaded), nullptr);
}

// Registration is a single pointer, not a stack: the newest factory replaces the one before it,
// and no destruction brings an earlier one back.
TEST(ControlDefinitionFactoryTest,
     EachFactoryBuiltIsRegisteredAndDestroyingAnyEmptiesTheAccessPoint) {
    AccessPointKeeper keeper;
    auto first = std::make_unique<ControlDefinitionFactory>();
    EXPECT_EQ(GUiBaseInterfaceProvider::GetControlDefinitionFactory(), first.get());
    auto second = std::make_unique<ControlDefinitionFactory>();
    EXPECT_EQ(GUiBaseInterfaceProvider::GetControlDefinitionFactory(), second.get());

    first = nullptr;  // not the registered one
    // The destructor clears the pointer without asking whether it points to the dying factory, so
    // second is still alive here but can no longer be reached through the provider.
    EXPECT_EQ(GUiBaseInterfaceProvider::GetControlDefinitionFactory(), nullptr);
    second = nullptr;
    EXPECT_EQ(GUiBaseInterfaceProvider::GetControlDefinitionFactory(), nullptr);
}

// The pointers are compared for identity: asking the same factory twice, or a second factory, has
// to give the one object that UiManager::GetInstance returns.
TEST(ControlDefinitionFactoryTest, GetUiManagerIsTheUiManagerSingletonForEveryFactory) {
    AccessPointKeeper keeper;
    ControlDefinitionFactory first;
    ControlDefinitionFactory second;

    IUiManager* const pUiManager = first.GetUiManager();
    EXPECT_EQ(pUiManager, UiManager::GetInstance());
    EXPECT_EQ(first.GetUiManager(), pUiManager);
    EXPECT_EQ(second.GetUiManager(), pUiManager);
}

// --- Creating definitions -------------------------------------------------------------------

std::string Text(const std::wstring& text) {
    // Descriptions are narrow strings, so the wide texts are converted before they are joined with
    // the numbers from std::to_string.
    return StringUtil::ToString(text);
}

// What every kind was built from, as far as its getters show it: the common part, and the command
// and icon of the command kinds.
template <class Definition>
std::string Describe(Definition& d) {
    // The parts are joined in a fixed order with separators, so a caption and a tooltip that
    // changed places give a different text even though the same strings occur in it.
    std::string text = "type " + std::to_string(d.GetType()) + " | " + Text(d.GetId()) + " | " +
                       Text(d.GetCaption()) + " | " + Text(d.GetTooltip());
    // For kinds that do not derive from ICommandControlDefinition this branch is discarded at
    // compile time, so they need no GetCommandId or GetIconPath.
    if constexpr (std::is_base_of_v<ICommandControlDefinition, Definition>) {
        text += " | command " + Text(d.GetCommandId()) + " | icon " + Text(d.GetIconPath());
    }
    return text;
}
// The kinds that show more.
std::string Describe(CommandButtonDefinition& d) {
    // The explicit template argument is essential. A plain Describe(d) would prefer this
    // non-template overload and call itself without end; naming the argument selects the general
    // template. The overloads below do the same.
    return Describe<CommandButtonDefinition>(d) + " | style " + std::to_string(d.GetButtonStyle());
}
std::string Describe(GalleryDefinition& d) {
    return Describe<GalleryDefinition>(d) + " | columns " + std::to_string(d.GetColumnCount()) +
           " | items " + std::to_string(d.GetItemWidth()) + "x" + std::to_string(d.GetItemHeight());
}
std::string Describe(LineEditDefinition& d) {
    // Covers both ways of making a line edit: one constructor takes a double and an int, the other
    // an input type, and these getters show the outcome of either.
    return Describe<LineEditDefinition>(d) + " | text " + Text(d.GetText()) + " | input " +
           std::to_string(d.GetInputType()) + " | decimals " + std::to_string(d.GetDecimals());
}
std::string Describe(ProgressBarDefinition& d) {
    return Describe<ProgressBarDefinition>(d) + " | width " + std::to_string(d.GetWidth());
}

// A definition just made, and what shows how it was made.
struct Made {
    // Held through the common base interface, so that rows of every kind can share one result
    // type.
    OwnerPtr<IControlDefinition> definition;
    // True when the pointer's deleter is the one made for the concrete class, not one for an
    // interface or a different class.
    bool deletedThroughItsClass = false;
    std::string description;

    // Definition is the concrete class and is named by the caller; Interface is deduced from the
    // pointer passed in.
    template <class Definition, class Interface>
    static Made Of(OwnerPtr<Interface> made) {
        Made result;
        // Deleter and object are both examined before the move below, after which made no longer
        // holds the definition.
        result.deletedThroughItsClass =
            dynamic_cast<const OwnerPtrDeleter<Definition, false>*>(made.GetDeleter()) != nullptr;
        auto* pDefinition = dynamic_cast<Definition*>(made.get());
        // A null result or an object of another class ends up here as "not of the kind". The test
        // then fails on comparing descriptions instead of crashing in Describe.
        result.description = pDefinition == nullptr ? "not of the kind" : Describe(*pDefinition);
        result.definition = std::move(made);
        return result;
    }
};

// One case of the parameterized test below. The two functions hide the concrete kind behind
// std::function, so rows for different kinds fit in one vector.
struct CreationRow {
    std::string operation;
    // Whether making the definition is expected to leave a CDCT_EventCreated record in the
    // journal. It is false for the command menu item and the menu item container.
    bool ownsChangeEvent;
    std::function<Made(IControlDefinitionFactory&)> viaFactory;
    std::function<Made()> direct;  // the kind's constructor given the same arguments
};

// GoogleTest finds this by argument-dependent lookup and prints the operation's name for a failing
// row, where it would otherwise dump the bytes of the struct.
void PrintTo(const CreationRow& row, std::ostream* out) {
    *out << row.operation;
}

// Only Definition is given explicitly; the rest is deduced. Params and Args are separate packs
// because the operations take const std::wstring& while the arguments arrive by value, and one
// pack could not be deduced as both.
template <class Definition, class Interface, class... Params, class... Args>
CreationRow Row(std::string operation, bool ownsChangeEvent,
                OwnerPtr<Interface> (IControlDefinitionFactory::*create)(Params...), Args... args) {
    // Both lambdas capture the member pointer and the arguments by value, so a row stays usable
    // after CreationRows has returned, and both calls get equal arguments.
    return {std::move(operation), ownsChangeEvent,
            [=](IControlDefinitionFactory& factory) {
                return Made::Of<Definition>((factory.*create)(args...));
            },
            [=] { return Made::Of<Definition>(OwnerPtr<Interface>(new Definition(args...))); }};
}

using F = IControlDefinitionFactory;
using LineEditFromValue = OwnerPtr<ILineEditDefinition> (F::*)(const std::wstring&,
                                                               const std::wstring&, double, int);
using LineEditOfType = OwnerPtr<ILineEditDefinition> (F::*)(const std::wstring&,
                                                            const std::wstring&, LineEditInputType);

// Every string distinct, so that arguments passed on in the wrong order show.
std::vector<CreationRow> CreationRows() {
    using S = std::wstring;
    // CreateLineEdit is overloaded, so its address needs a cast that names the signature; the
    // other operations are deduced. The rows with negative sizes and empty strings demand no
    // particular handling. Whatever the constructor makes of -1, -2 and -3, the factory has to
    // give the same, so a check or clamp added to the factory alone would fail.
    return {
        Row<GalleryDefinition>("CreateGallery", true, &F::CreateGallery, S(L"f.gallery"),
                               S(L"样式"), 3, 48, 40),
        Row<GalleryDefinition>("CreateGallery negative sizes", true, &F::CreateGallery,
                               S(L"f.gallery2"), S(L"样式"), -1, -2, -3),
        Row<CommandButtonMenuDefinition>("CreateCommandButtonMenu", true,
                                         &F::CreateCommandButtonMenu, S(L"f.menu"), S(L"cmd.Open"),
                                         S(L"打开"), S(L"icons/open.png"), S(L"打开文档")),
        Row<CommandMenuItemDefinition>("CreateCommandMenuItem", false, &F::CreateCommandMenuItem,
                                       S(L"f.item"), S(L"cmd.Close"), S(L"关闭"), S(L"关闭文档"),
                                       S(L"icons/close.png")),
        Row<LineEditDefinition>("CreateLineEdit from a value", true,
                                static_cast<LineEditFromValue>(&F::CreateLineEdit), S(L"f.length"),
                                S(L"长度"), 12.5, 2),
        Row<LineEditDefinition>("CreateLineEdit of an input type", true,
                                static_cast<LineEditOfType>(&F::CreateLineEdit), S(L"f.name"),
                                S(L"名称"), LEIT_Integer),
        Row<RadioButtonGroupDefinition>("CreateRadioButtonGroup", true, &F::CreateRadioButtonGroup,
                                        S(L"f.radio"), S(L"视图")),
        Row<CheckBoxGroupDefinition>("CreateCheckBoxGroup", true, &F::CreateCheckBoxGroup,
                                     S(L"f.check"), S(L"显示")),
        Row<ComboBoxDefinition>("CreateComboBox", true, &F::CreateComboBox, S(L"f.combo"),
                                S(L"长度单位")),
        Row<CommandButtonDefinition>("CreateCommandButton", true, &F::CreateCommandButton,
                                     S(L"f.button"), S(L"保存"), S(L"保存文档"), S(L"cmd.Save"),
                                     S(L"icons/save.png"), BS_IconOnly),
        Row<LabelDefinition>("CreateLabel", true, &F::CreateLabel, S(L"f.label"), S(L"就绪"),
                             S(L"状态")),
        Row<ProgressBarDefinition>("CreateProgressBar", true, &F::CreateProgressBar,
                                   S(L"f.progress"), S(L"进度"), S(L"加载中"), 120),
        Row<ProgressBarDefinition>("CreateProgressBar negative width", true, &F::CreateProgressBar,
                                   S(L"f.progress2"), S(L"进度"), S(L"加载中"), -7),
        Row<MenuItemContainerDefinition>("CreateMenuItemContainer", false,
                                         &F::CreateMenuItemContainer, S(L"f.container"),
                                         S(L"最近的文档")),
        Row<ComboBoxDefinition>("CreateComboBox empty strings", true, &F::CreateComboBox, S(), S()),
    };
}

class CreatingDefinitions : public ::testing::TestWithParam<CreationRow> {
protected:
    // Has to stay above m_factory. It then remembers the access point before m_factory registers
    // itself, and restores it after m_factory's destructor has cleared it.
    AccessPointKeeper m_keeper;
    ControlDefinitionFactory m_factory;
};

// The expected text comes from the kind's own constructor, not from literals, so the test pins
// down what the factory passes on and leaves the meaning of each argument to the kind.
TEST_P(CreatingDefinitions, PassesTheArgumentsOnToANewDefinitionItsCallerOwns) {
    const CreationRow& row = GetParam();
    // Only the text is kept: this definition is already destroyed at the end of the statement. It
    // is built first so that its own journal records are wiped by ClearRecords below.
    const std::string expected = row.direct().description;
    JournalProvider::ClearRecords();
    test::WarningLog log;

    Made made = row.viaFactory(m_factory);

    // An assertion that ends the test, because the identifier is read through this pointer further
    // down.
    ASSERT_NE(made.definition.get(), nullptr);
    EXPECT_EQ(made.description, expected);
    EXPECT_TRUE(made.deletedThroughItsClass);
    // The change event announced its creation within the call.
    std::vector<test::Change> created;
    if (row.ownsChangeEvent) {
        // The record carries the definition's address, no index and two empty strings. For a kind
        // without a change event the expected list stays empty, so even a single record fails the
        // test.
        created.push_back({CDCT_EventCreated, made.definition.get(),
                           ControlDefinitionChangeEventArgs::kNoIndex, L"", L""});
    }
    EXPECT_EQ(test::JournalChanges(), created);
    EXPECT_EQ(log.Count(), 0u);
    // Registered nowhere.
    EXPECT_EQ(UiManager::GetInstance()->GetControlDefinitionLibrary()->GetControlDefinition(
                  made.definition->GetId()),
              nullptr);
}

// GoogleTest numbers the cases by their place in the vector: the 15 rows become the suffixes /0 to
// /14, so inserting a row in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Operations, CreatingDefinitions, ::testing::ValuesIn(CreationRows()));

// --- Creating references --------------------------------------------------------------------

// A kind's two factory operations, the name its warnings carry and its null-argument message.
#define VELK_FACTORY_ROW(name, create, refer, nullMessage, ...)                              \
    struct name##FactoryRow : test::name##Kind {                                             \
        static constexpr const char* kOperation = "velk::ControlDefinitionFactory::" #refer; \
        static constexpr const wchar_t* kNullMessage = nullMessage;                          \
        static OwnerPtr<Interface> Create(IControlDefinitionFactory& factory,                \
                                          const std::wstring& id) {                          \
            return factory.create(id, __VA_ARGS__);                                          \
        }                                                                                    \
        static OwnerPtr<Interface> Refer(IControlDefinitionFactory& factory,                 \
                                         const Interface* pDefinition) {                     \
            return factory.refer(pDefinition);                                               \
        }                                                                                    \
    }

// Expands to GalleryFactoryRow, derived from test::GalleryKind. Stringizing makes kOperation
// "velk::ControlDefinitionFactory::CreateGalleryReference", and the arguments after the message
// follow the identifier in the call, here CreateGallery(id, L"样式", 4, 32, 32).
VELK_FACTORY_ROW(Gallery, CreateGallery, CreateGalleryReference, L"传入的pGalleryDefinition为空",
                 L"样式", 4, 32, 32);
VELK_FACTORY_ROW(CommandButtonMenu, CreateCommandButtonMenu, CreateCommandButtonMenuReference,
                 L"传入的pCommandButtonMenuDefinition为空", L"cmd.Open", L"打开", L"", L"打开文档");
VELK_FACTORY_ROW(CommandMenuItem, CreateCommandMenuItem, CreateCommandMenuItemReference,
                 L"传入的pCommandMenuItemDefinition为空", L"cmd.Close", L"关闭", L"", L"");
// Three arguments with an input type at the end select the CreateLineEdit overload without a
// number. The message has no 传入的 in front, unlike those of the three kinds above; the whole string
// is compared, so the wording of each kind has to be kept exactly.
VELK_FACTORY_ROW(LineEdit, CreateLineEdit, CreateLineEditReference, L"pLineEditDefinition为空",
                 L"长度", LEIT_Text);
VELK_FACTORY_ROW(RadioButtonGroup, CreateRadioButtonGroup, CreateRadioButtonGroupReference,
                 L"pRadioButtonGroupDefinition为空", L"视图");
VELK_FACTORY_ROW(CheckBoxGroup, CreateCheckBoxGroup, CreateCheckBoxGroupReference,
                 L"pCheckBoxGroupDefinition为空", L"显示");
VELK_FACTORY_ROW(ComboBox, CreateComboBox, CreateComboBoxReference, L"pComboBoxDefinition为空",
                 L"长度单位");
VELK_FACTORY_ROW(CommandButton, CreateCommandButton, CreateCommandButtonReference,
                 L"传入的pCommandButtonDefinition为空", L"保存", L"保存文档", L"cmd.Save", L"",
                 BS_Default);
VELK_FACTORY_ROW(Label, CreateLabel, CreateLabelReference, L"传入的pLabelDefinition为空", L"就绪",
                 L"状态");
VELK_FACTORY_ROW(ProgressBar, CreateProgressBar, CreateProgressBarReference,
                 L"传入的pProgressBarDefinition为空", L"进度", L"加载中", 100);
VELK_FACTORY_ROW(MenuItemContainer, CreateMenuItemContainer, CreateMenuItemContainerReference,
                 L"pMenuItemContainerDefinition为空", L"最近的文档");

#undef VELK_FACTORY_ROW

// A factory of its own and a library that IControlDefinitionLibrary::Get answers.
template <class Row>
class CreatingReferences : public ::testing::Test {
protected:
    using Interface = typename Row::Interface;

    // The members are already constructed when this body runs, so the provider receives the
    // address of a finished library.
    CreatingReferences() { GUiBaseInterfaceProvider::SetControlDefinitionLibrary(&m_library); }
    ~CreatingReferences() override {
        // The body of a destructor runs before the members are destroyed, so the provider lets go
        // of m_library while it still exists.
        GUiBaseInterfaceProvider::SetControlDefinitionLibrary(nullptr);
    }

    // A definition made by the factory and moved into the library; the library owns it.
    Interface* Registered(const std::wstring& id) {
        // The raw pointer is taken before the move because the OwnerPtr gives up the object. It
        // stays valid until the library deletes the definition or is itself destroyed.
        OwnerPtr<Interface> definition = Row::Create(m_factory, id);
        Interface* pDefinition = definition.get();
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(m_library.AddControlDefinition(std::move(definition)));
        return pDefinition;
    }

    OwnerPtr<Interface> Refer(const Interface* pDefinition) {
        return Row::Refer(m_factory, pDefinition);
    }

    // Exactly one warning, from the operation's own statement in the factory.
    static void ExpectRefusal(const test::WarningLog& log, const std::wstring& message) {
        const std::vector<DebugWarning> warnings = log.Warnings();
        // Guards the indexing below against an empty list. A fatal failure here leaves only this
        // helper; the calling test goes on.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].message, message);
        EXPECT_EQ(warnings[0].function, Row::kOperation);
        EXPECT_TRUE(test::FromSource(warnings[0], "ControlDefinitionFactory.cpp"))
            << warnings[0].file;
    }

    AccessPointKeeper m_keeper;
    ControlDefinitionFactory m_factory;
    ControlDefinitionLibrary m_library;
};

using FactoryRows =
    ::testing::Types<GalleryFactoryRow, CommandButtonMenuFactoryRow, CommandMenuItemFactoryRow,
                     LineEditFactoryRow, RadioButtonGroupFactoryRow, CheckBoxGroupFactoryRow,
                     ComboBoxFactoryRow, CommandButtonFactoryRow, LabelFactoryRow,
                     ProgressBarFactoryRow, MenuItemContainerFactoryRow>;
// Every TYPED_TEST below is compiled once for each of the 11 rows. A new kind needs its row struct
// and also an entry in this list, or none of these tests will cover it.
TYPED_TEST_SUITE(CreatingReferences, FactoryRows);

// The fixture is a template, so its members depend on the type parameter and have to be reached
// through this->.
TYPED_TEST(CreatingReferences, ARegisteredDefinitionGivesANewReferenceToItEachTime) {
    auto* pDefinition = this->Registered(L"ref.Target");
    test::WarningLog log;

    auto first = this->Refer(pDefinition);
    auto second = this->Refer(pDefinition);

    ASSERT_NE(first.get(), nullptr);
    ASSERT_NE(second.get(), nullptr);
    // Asking twice gives two objects; the factory does not hand out one shared reference per
    // definition.
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<typename TypeParam::Reference*>(first.get()), nullptr);
    EXPECT_EQ(first->GetType(), TypeParam::kType);
    EXPECT_TRUE(this->m_factory.IsReference(first.get()));
    EXPECT_EQ(first->GetId(), L"ref.Target");
    // Compared with the definition itself, as the texts differ from kind to kind.
    EXPECT_EQ(first->GetCaption(), pDefinition->GetCaption());
    EXPECT_EQ(log.Count(), 0u);

    // Independent of each other, and of the definition's life.
    first = nullptr;
    // Destroying one reference affects neither the definition nor the other reference.
    EXPECT_EQ(second->GetId(), L"ref.Target");
    // The library owns the only definition, so this destroys the target while second still refers
    // to it.
    ASSERT_TRUE(this->m_library.DeleteControlDefinition(L"ref.Target"));
    log.Clear();
    // A reference without its target answers an empty identifier but still knows its kind. The two
    // calls together give one warning.
    EXPECT_EQ(second->GetId(), L"");
    EXPECT_EQ(second->GetType(), TypeParam::kType);
    EXPECT_EQ(log.Count(), 1u);
}

// Null has a message of its own for each kind, while the later refusals share theirs across all
// kinds.
TYPED_TEST(CreatingReferences, NullIsRefusedWithTheKindsMessage) {
    test::WarningLog log;

    EXPECT_EQ(this->Refer(nullptr).get(), nullptr);
    this->ExpectRefusal(log, TypeParam::kNullMessage);
}

// The stranger is not in the library either, yet it gets the message about references. The check
// of the object's class therefore comes before the library look-up, and swapping them would change
// the warning.
TYPED_TEST(CreatingReferences, AReferenceOrAnotherImplementationIsNotTheDefinition) {
    auto* pDefinition = this->Registered(L"ref.Target");
    auto reference = this->Refer(pDefinition);
    ASSERT_NE(reference.get(), nullptr);
    const typename TypeParam::Stranger stranger;
    test::WarningLog log;

    // The reference answers the same identifier as the registered definition, so a look-up by
    // identifier alone could not tell the two apart.
    EXPECT_EQ(this->Refer(reference.get()).get(), nullptr);
    this->ExpectRefusal(log, L"不能通过引用创建引用");
    log.Clear();
    EXPECT_EQ(this->Refer(&stranger).get(), nullptr);
    this->ExpectRefusal(log, L"不能通过引用创建引用");
}

// Registration is a matter of identity: the object passed in has to be the very one the library
// returns for its identifier.
TYPED_TEST(CreatingReferences, OnlyTheObjectTheLibraryHoldsUnderItsIdentifierIsReferred) {
    OwnerPtr<typename TypeParam::Interface> unregistered =
        TypeParam::Create(this->m_factory, L"ref.Twin");
    test::WarningLog log;

    EXPECT_EQ(this->Refer(unregistered.get()).get(), nullptr);
    this->ExpectRefusal(log, L"创建引用的对象需先加到library");

    // Another object under the same identifier.
    this->Registered(L"ref.Twin");
    log.Clear();
    // The look-up now succeeds but yields the other "ref.Twin". Its address differs from the one
    // passed in, so the answer is the same refusal as when nothing was found.
    EXPECT_EQ(this->Refer(unregistered.get()).get(), nullptr);
    this->ExpectRefusal(log, L"创建引用的对象需先加到library");
}

TYPED_TEST(CreatingReferences, WithoutALibraryEveryRequestIsRefused) {
    auto* pDefinition = this->Registered(L"ref.Target");
    // The definition stays in m_library, alive and registered, but the factory can no longer reach
    // that library. A missing library is reported like a missing definition.
    GUiBaseInterfaceProvider::SetControlDefinitionLibrary(nullptr);
    test::WarningLog log;

    EXPECT_EQ(this->Refer(pDefinition).get(), nullptr);
    this->ExpectRefusal(log, L"创建引用的对象需先加到library");
}

// The definition is properly owned by a library, just not by the one set in the provider, and
// m_library knows no "ref.Elsewhere".
TYPED_TEST(CreatingReferences, ALibraryOtherThanTheOneGetAnswersDoesNotCount) {
    ControlDefinitionLibrary other;
    OwnerPtr<typename TypeParam::Interface> definition =
        TypeParam::Create(this->m_factory, L"ref.Elsewhere");
    auto* pDefinition = definition.get();
    ASSERT_TRUE(other.AddControlDefinition(std::move(definition)));
    test::WarningLog log;

    EXPECT_EQ(this->Refer(pDefinition).get(), nullptr);
    this->ExpectRefusal(log, L"创建引用的对象需先加到library");
}

// For cases that concern particular kinds and so are not run for all of them. The set-up and the
// order of members follow CreatingReferences.
class FactoryReferenceTest : public ::testing::Test {
protected:
    FactoryReferenceTest() { GUiBaseInterfaceProvider::SetControlDefinitionLibrary(&m_library); }
    ~FactoryReferenceTest() override {
        GUiBaseInterfaceProvider::SetControlDefinitionLibrary(nullptr);
    }

    AccessPointKeeper m_keeper;
    ControlDefinitionFactory m_factory;
    ControlDefinitionLibrary m_library;
};

TEST_F(FactoryReferenceTest, AReferenceMadeFromAConstPointerChangesTheDefinition) {
    OwnerPtr<IComboBoxDefinition> combo = m_factory.CreateComboBox(L"ref.Combo", L"长度单位");
    IComboBoxDefinition* pCombo = combo.get();
    ASSERT_TRUE(m_library.AddControlDefinition(std::move(combo)));
    // The factory accepts a pointer to const, yet the reference it returns has the full interface,
    // including the operations that change the definition.
    const IComboBoxDefinition* pConst = pCombo;
    OwnerPtr<IComboBoxDefinition> reference = m_factory.CreateComboBoxReference(pConst);
    ASSERT_NE(reference.get(), nullptr);
    // Making the combo box left its own creation record, so the journal is emptied to leave only
    // what AddItem adds.
    JournalProvider::ClearRecords();

    EXPECT_TRUE(reference->AddItem(L"毫米"));
    EXPECT_EQ(pCombo->GetAllItems(), std::vector<std::wstring>{L"毫米"});
    // Announced on the definition's own change event.
    EXPECT_EQ(test::JournalChanges(),
              std::vector<test::Change>{test::Kind(
                  CDCT_ChildAdded, ControlDefinitionChangeEventArgs::kNoIndex, L"", L"毫米")});
}

TEST_F(FactoryReferenceTest, AMenuItemHeldOnlyByAMenuOrAContainerIsNotInTheLibrary) {
    OwnerPtr<ICommandButtonMenuDefinition> menu =
        m_factory.CreateCommandButtonMenu(L"ref.Menu", L"cmd.File", L"文件", L"", L"");
    OwnerPtr<IMenuItemContainerDefinition> container =
        m_factory.CreateMenuItemContainer(L"ref.Recent", L"最近的文档");
    OwnerPtr<ICommandMenuItemDefinition> inMenu =
        m_factory.CreateCommandMenuItem(L"ref.Open", L"cmd.Open", L"打开", L"", L"");
    OwnerPtr<ICommandMenuItemDefinition> inContainer =
        m_factory.CreateCommandMenuItem(L"ref.Last", L"cmd.OpenLast", L"上一个", L"", L"");
    // The addresses are taken before the moves below. Both items stay alive through their menu or
    // container, which the library owns.
    const ICommandMenuItemDefinition* pInMenu = inMenu.get();
    const ICommandMenuItemDefinition* pInContainer = inContainer.get();
    ASSERT_TRUE(menu->AddItem(std::move(inMenu)));
    ASSERT_TRUE(container->AddSubMenuItem(std::move(inContainer)));
    ASSERT_TRUE(m_library.AddControlDefinition(std::move(menu)));
    ASSERT_TRUE(m_library.AddControlDefinition(std::move(container)));
    // Started after the set-up, so the two messages below can only come from the two refused
    // requests.
    test::WarningLog log;

    // Being owned by something in the library is not enough: the look-up does not descend into
    // menus or containers.
    EXPECT_EQ(m_factory.CreateCommandMenuItemReference(pInMenu).get(), nullptr);
    EXPECT_EQ(m_factory.CreateCommandMenuItemReference(pInContainer).get(), nullptr);
    EXPECT_EQ(log.Messages(), (std::vector<std::wstring>{L"创建引用的对象需先加到library",
                                                         L"创建引用的对象需先加到library"}));
}

// A host's library whose look-up destroys the definition it holds and answers its old address.
class DestroyingLibrary : public IControlDefinitionLibrary {
public:
    explicit DestroyingLibrary(OwnerPtr<IControlDefinition> held) : m_held(std::move(held)) {}

    bool AddControlDefinition(OwnerPtr<IControlDefinition>) override { return false; }
    IControlDefinition* GetControlDefinition(const std::wstring&) const override {
        // The address is saved before the definition is destroyed, so the caller gets a pointer
        // that is not null and equals the one it passed in but points to nothing alive.
        IControlDefinition* pHeld = m_held.get();
        // Assigning null destroys the definition. The look-up is const, which is why m_held is
        // mutable.
        m_held = nullptr;
        return pHeld;
    }
    bool DeleteControlDefinition(const std::wstring&) override { return false; }
    IControlDefinitionLibraryEvent* GetEvent() override { return nullptr; }
    std::vector<const IControlDefinition*> GetAllIControlDefinition() const override { return {}; }

private:
    mutable OwnerPtr<IControlDefinition> m_held;
};

TEST_F(FactoryReferenceTest, ADefinitionDestroyedByTheLibrarysLookUpIsNotReferred) {
    OwnerPtr<ILabelDefinition> label = m_factory.CreateLabel(L"ref.Doomed", L"就绪", L"");
    const ILabelDefinition* pLabel = label.get();
    DestroyingLibrary library{OwnerPtr<IControlDefinition>(std::move(label))};
    // Takes the place of m_library in the provider, so the factory's look-up reaches the
    // destroying one.
    GUiBaseInterfaceProvider::SetControlDefinitionLibrary(&library);
    test::WarningLog log;

    // Comparing addresses would accept this result, since the look-up returns exactly pLabel. The
    // refusal shows that the factory also notices the definition's death during the look-up.
    EXPECT_EQ(m_factory.CreateLabelReference(pLabel).get(), nullptr);
    EXPECT_EQ(log.Messages(), std::vector<std::wstring>{L"创建引用的对象需先加到library"});
}

// The look-up passes a host definition registered before the label, whose GetId hook runs then;
// the reference is made only for the label that the library still holds once the look-up is done.
TEST_F(FactoryReferenceTest, TheCheckAnswersWhatTheLibraryHoldsAfterAHostDefinitionsAnswer) {
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<ControlDefinitionLibrary>&)> act;
        bool referred;
    };
    const std::vector<Case> cases = {
        {"deletes the label",
         [](auto& library) { EXPECT_TRUE(library->DeleteControlDefinition(L"ref.Label")); }, false},
        {"destroys the library", [](auto& library) { library.reset(); }, false},
        {"adds enough to move the list",
         [](auto& library) {
             for (int i = 0; i < 50; ++i) {
                 EXPECT_TRUE(library->AddControlDefinition(OwnerPtr<IControlDefinition>(
                     new test::HostDefinition(L"n" + std::to_wstring(i)))));
             }
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto library = std::make_unique<ControlDefinitionLibrary>();
        GUiBaseInterfaceProvider::SetControlDefinitionLibrary(library.get());
        auto* pHost = new test::HostDefinition(L"host");
        ASSERT_TRUE(library->AddControlDefinition(OwnerPtr<IControlDefinition>(pHost)));
        OwnerPtr<ILabelDefinition> label = m_factory.CreateLabel(L"ref.Label", L"就绪", L"");
        const WeakPtr<const ILabelDefinition> wpLabel(label.get());
        ASSERT_TRUE(library->AddControlDefinition(std::move(label)));
        pHost->hook.Arm([&library, &c] { c.act(library); });
        test::WarningLog log;

        const OwnerPtr<ILabelDefinition> reference = m_factory.CreateLabelReference(wpLabel.Get());
        EXPECT_EQ(reference.get() != nullptr, c.referred);
        EXPECT_EQ(log.Messages(),
                  c.referred ? std::vector<std::wstring>{}
                             : std::vector<std::wstring>{L"创建引用的对象需先加到library"});
        if (c.referred) {
            EXPECT_EQ(reference->GetId(), L"ref.Label");
        }
        GUiBaseInterfaceProvider::SetControlDefinitionLibrary(&m_library);
    }
}

TEST_F(FactoryReferenceTest, IsReferenceAnswersAsTheUtilitiesDo) {
    OwnerPtr<ILabelDefinition> label = m_factory.CreateLabel(L"ref.Label", L"就绪", L"");
    ILabelDefinition* pLabel = label.get();
    ASSERT_TRUE(m_library.AddControlDefinition(std::move(label)));
    OwnerPtr<ILabelDefinition> reference = m_factory.CreateLabelReference(pLabel);
    // Reports a type for which IsReference has no answer, which leads to the second message
    // expected below.
    const test::StrangerOfType checkBox(CDT_CheckBox);
    test::WarningLog log;

    EXPECT_FALSE(m_factory.IsReference(pLabel));
    EXPECT_TRUE(m_factory.IsReference(reference.get()));
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_FALSE(m_factory.IsReference(nullptr));
    EXPECT_FALSE(m_factory.IsReference(&checkBox));
    EXPECT_EQ(log.Messages(), (std::vector<std::wstring>{L"pControlDef为空", L"不该运行到此处"}));
    // Both warnings name the utility and not the factory, so the factory passes even null on
    // without a check of its own.
    EXPECT_EQ(log.Functions(),
              (std::vector<std::string>{"velk::ControlDefinitionUtil::IsReference",
                                        "velk::ControlDefinitionUtil::IsReference"}));
}

}  // namespace
}  // namespace velk
