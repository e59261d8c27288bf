// The definition utilities: the change event behind a definition or a reference of each kind that
// owns one, and telling references from definitions for every type.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ControlDefinition/GalleryItemDefinition.h"
#include "ControlDefinition/MenuItemDefinition.h"
#include "ControlDefinitionUtil.h"
#include "support/DefinitionKinds.h"
#include "support/HostObjects.h"
#include "support/StrangerDefinitions.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

// ExpectOneWarning compares this text in full with the function recorded in a warning, so renaming
// the utility or moving it to another namespace means changing this line too.
const char* const kChangeEventOperation =
    "velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent";
const char* const kIsReferenceOperation = "velk::ControlDefinitionUtil::IsReference";

// One warning of the utilities, from their own source file, naming `operation`.
void ExpectOneWarning(const test::WarningLog& log, const char* operation,
                      const std::wstring& message) {
    const std::vector<DebugWarning> warnings = log.Warnings();
    // A wrong count leaves this helper at once, so warnings[0] is never read from an empty list;
    // the test that called it still goes on.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].function, operation);
    EXPECT_EQ(warnings[0].message, message);
    EXPECT_TRUE(test::FromSource(warnings[0], "ControlDefinitionUtil.cpp")) << warnings[0].file;
}

// The kinds that own a change event, with the null message of their overload.
struct CheckBoxGroupRow : test::CheckBoxGroupKind {
    static constexpr const wchar_t* kNullMessage = L"pCheckBoxGroupDefinition为空";
};
struct CommandButtonRow : test::CommandButtonKind {
    static constexpr const wchar_t* kNullMessage = L"pCommandButtonDefinition为空";
};
struct CommandButtonMenuRow : test::CommandButtonMenuKind {
    static constexpr const wchar_t* kNullMessage = L"pCommandButtonMenuDefinition为空";
};
struct ComboBoxRow : test::ComboBoxKind {
    static constexpr const wchar_t* kNullMessage = L"pComboBoxDefinition为空";
};
struct GalleryRow : test::GalleryKind {
    static constexpr const wchar_t* kNullMessage = L"pGalleryDefinition为空";
};
struct LabelRow : test::LabelKind {
    static constexpr const wchar_t* kNullMessage = L"pLabelDefinition为空";
};
struct LineEditRow : test::LineEditKind {
    static constexpr const wchar_t* kNullMessage = L"pLineEditDefinition为空";
};
struct ProgressBarRow : test::ProgressBarKind {
    static constexpr const wchar_t* kNullMessage = L"pProgressBarDefinition为空";
};
struct RadioButtonGroupRow : test::RadioButtonGroupKind {
    static constexpr const wchar_t* kNullMessage = L"pRadioButtonGroupDefinition为空";
};

template <class Row>
class ChangeEventLookup : public ::testing::Test {
protected:
    using Interface = typename Row::Interface;

    // The parameter type does the work here: definition, reference and stranger pointers all
    // become const Interface*, so each call reaches the overload of the row's interface. A nullptr
    // gets its type here as well; passed straight to the overloaded function it would not say
    // which overload is meant.
    static IControlDefinitionChangeEvent* Find(const Interface* pDefinition) {
        return ControlDefinitionUtil::GetControlDefinitionChangeEvent(pDefinition);
    }
};

using ChangeEventRows =
    ::testing::Types<CheckBoxGroupRow, CommandButtonRow, CommandButtonMenuRow, ComboBoxRow,
                     GalleryRow, LabelRow, LineEditRow, ProgressBarRow, RadioButtonGroupRow>;
// Nine rows times the four typed tests below give 36 tests. A kind that gains a change event needs
// a row struct with its null message and an entry in the list above.
TYPED_TEST_SUITE(ChangeEventLookup, ChangeEventRows);

TYPED_TEST(ChangeEventLookup, ADefinitionAndItsReferenceGiveTheDefinitionsOwnEvent) {
    auto definition = TypeParam::Make(L"util.Subject");
    typename TypeParam::Reference reference(definition.get());
    test::WarningLog log;

    IControlDefinitionChangeEvent* const pOwn = definition->GetControlDefinitionChangeEvent();
    // Without this check a definition with no event would let the two comparisons below pass as
    // null equal to null.
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(this->Find(definition.get()), pOwn);
    EXPECT_EQ(this->Find(&reference), pOwn);
    EXPECT_EQ(log.Count(), 0u);
}

TYPED_TEST(ChangeEventLookup, AReferenceWhoseDefinitionIsGoneGivesNullWithoutAWarning) {
    auto definition = TypeParam::Make(L"util.Gone");
    typename TypeParam::Reference reference(definition.get());
    // The definition goes first while the reference stays, so from here on the reference has to
    // notice by itself that nothing is behind it.
    definition = nullptr;
    test::WarningLog log;

    EXPECT_EQ(this->Find(&reference), nullptr);
    EXPECT_EQ(log.Count(), 0u);
}

TYPED_TEST(ChangeEventLookup, AnotherImplementationOfTheInterfaceIsTheWrongType) {
    // A stranger implements the row's interface but is neither the kind's definition class nor its
    // reference class, so it gets past the null check and must be refused by its class.
    const typename TypeParam::Stranger stranger;
    test::WarningLog log;

    EXPECT_EQ(this->Find(&stranger), nullptr);
    ExpectOneWarning(log, kChangeEventOperation, L"类型不正确");
}

TYPED_TEST(ChangeEventLookup, NullIsReportedWithTheOverloadsOwnMessage) {
    test::WarningLog log;

    EXPECT_EQ(this->Find(nullptr), nullptr);
    // The expected text differs by row (the label row wants pLabelDefinition为空), so a call that
    // reached another kind's overload would fail here.
    ExpectOneWarning(log, kChangeEventOperation, TypeParam::kNullMessage);
}

// Every kind that has a reference class, type 2's two kinds among them.
template <class Kind>
class IsReferenceByKind : public ::testing::Test {};

using ReferenceableKinds =
    ::testing::Types<test::CommandButtonKind, test::CommandButtonMenuKind,
                     test::CommandMenuItemKind, test::MenuItemContainerKind, test::ComboBoxKind,
                     test::GalleryKind, test::LineEditKind, test::LabelKind, test::ProgressBarKind,
                     test::CheckBoxGroupKind, test::RadioButtonGroupKind>;
// Eleven kinds: the nine that have a row above, without their null messages, plus
// CommandMenuItemKind and MenuItemContainerKind.
TYPED_TEST_SUITE(IsReferenceByKind, ReferenceableKinds);

TYPED_TEST(IsReferenceByKind, OnlyTheKindsReferenceClassIsAReferenceAlsoOnceItsDefinitionIsGone) {
    auto definition = TypeParam::Make(L"util.Kind");
    typename TypeParam::Reference reference(definition.get());
    const typename TypeParam::Stranger stranger;
    // Reference and stranger answer the same type, so the different results below cannot come from
    // GetType; only the class of the object tells them apart.
    ASSERT_EQ(reference.GetType(), TypeParam::kType);
    ASSERT_EQ(stranger.GetType(), TypeParam::kType);
    test::WarningLog log;

    EXPECT_FALSE(ControlDefinitionUtil::IsReference(definition.get()));
    EXPECT_TRUE(ControlDefinitionUtil::IsReference(&reference));
    EXPECT_FALSE(ControlDefinitionUtil::IsReference(&stranger));
    definition = nullptr;
    // The answer still holds with the definition destroyed, so it must rest on the reference
    // object alone and not on finding the definition.
    EXPECT_TRUE(ControlDefinitionUtil::IsReference(&reference));
    EXPECT_EQ(log.Count(), 0u);
}

// The types without a reference class, and values outside the enumeration.
class IsReferenceWithoutReferenceClass : public ::testing::TestWithParam<int> {};

TEST_P(IsReferenceWithoutReferenceClass, IsNotAReferenceAndShouldNeverBeAsked) {
    const test::StrangerOfType object(GetParam());
    test::WarningLog log;

    EXPECT_FALSE(ControlDefinitionUtil::IsReference(&object));
    ExpectOneWarning(log, kIsReferenceOperation, L"不该运行到此处");
}

// Eight instances. The negative values and both int limits would expose a look-up that uses the
// type as an index without checking its range.
INSTANTIATE_TEST_SUITE_P(Types, IsReferenceWithoutReferenceClass,
                         ::testing::Values(CDT_GalleryItem, CDT_CheckBox, CDT_RadioButton,
                                           CDT_Unknown, 13, -2, INT_MAX, INT_MIN));

TEST(IsReferenceWithoutReferenceClassTest, AGalleryItemAndAMenuItemAreAskedInVain) {
    const GalleryItemDefinition item(L"util.Item", L"项", L"", L"", Any());
    const MenuItemDefinition menuItem(L"util.MenuItem", L"cmd.Cut", L"剪切", L"", L"");
    test::WarningLog log;

    EXPECT_FALSE(ControlDefinitionUtil::IsReference(&item));
    EXPECT_FALSE(ControlDefinitionUtil::IsReference(&menuItem));
    // Each call reports anew: two calls leave two equal messages, not one.
    EXPECT_EQ(log.Messages(), (std::vector<std::wstring>{L"不该运行到此处", L"不该运行到此处"}));
}

TEST(IsReferenceTest, NullIsReported) {
    test::WarningLog log;

    EXPECT_FALSE(ControlDefinitionUtil::IsReference(nullptr));
    ExpectOneWarning(log, kIsReferenceOperation, L"pControlDef为空");
}

// A host's definition answers its type through an outside call, which may destroy it: it is no
// reference, and the utility touches it no more; a type without a reference class still warns.
TEST(IsReferenceTest, AHostDefinitionDestroyedByItsOwnTypeAnswerIsNoReference) {
    for (const ControlDefinitionType type : {CDT_CommandMenuItem, CDT_Label, CDT_CheckBox}) {
        SCOPED_TRACE(static_cast<int>(type));
        test::WarningLog log;
        auto opDefinition = std::make_unique<test::HostDefinition>(L"host", nullptr, type);
        // Taken before the call because the hook empties opDefinition. Once IsReference has asked
        // for the type this pointer dangles and must not be dereferenced.
        const test::HostDefinition* pDefinition = opDefinition.get();
        opDefinition->typeHook.Arm([&opDefinition] { opDefinition.reset(); });
        EXPECT_FALSE(ControlDefinitionUtil::IsReference(pDefinition));
        // Proves that the hook ran. Were the type never asked, the definition would survive and
        // the test would show nothing.
        EXPECT_EQ(opDefinition, nullptr);
        if (type == CDT_CheckBox) {
            ExpectOneWarning(log, kIsReferenceOperation, L"不该运行到此处");
        } else {
            EXPECT_EQ(log.Count(), 0u);
        }
    }
}

}  // namespace
}  // namespace velk
