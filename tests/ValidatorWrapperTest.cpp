// The three validator wrappers: every request reaches the wrapped value validator unchanged with
// an empty argument list and its answer comes back unchanged; a wrapper holding none warns.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CollectionValidatorImpl.h"
#include "NumberValidatorImpl.h"
#include "SequenceValidatorImpl.h"
#include "TsValueValidator/ValueValidatorProvider.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

// Wrappers that hold no value validator, a state their constructors never leave them in.
class NumberValidatorImplWithoutValidator : public NumberValidatorImpl {
public:
    // The base constructor has already built a validator when this body runs; assigning null
    // destroys it and leaves the wrapper empty.
    NumberValidatorImplWithoutValidator() { m_opValidator = nullptr; }
};
class SequenceValidatorImplWithoutValidator : public SequenceValidatorImpl {
public:
    SequenceValidatorImplWithoutValidator() { m_opValidator = nullptr; }
};
class CollectionValidatorImplWithoutValidator : public CollectionValidatorImpl {
public:
    CollectionValidatorImplWithoutValidator() { m_opValidator = nullptr; }
};

// Holds functions that make wrappers, not the wrappers themselves, so the parameter can be copied
// and each test starts with a fresh object.
struct WrapperKind {
    // Must equal the class name exactly: it is also the test's name suffix, part of the expected
    // function name in warnings and, with ".cpp" added, the expected source file.
    std::string name;
    std::function<std::unique_ptr<IGUiValidator>()> make;
    std::function<std::unique_ptr<IGUiValidator>()> makeWithoutValidator;
    std::wstring missingMessage;
};

// The rules are chosen so that one pair of inputs suits all three kinds. 3 lies between 1.5 and
// 9.5, is one step of 2 past the origin 1, and is in the set {2.5, 3}; 20 is outside each. The
// tips are empty so that GetTooltip first returns text composed from the rule.
std::vector<WrapperKind> Kinds() {
    return {
        {"NumberValidatorImpl",
         [] { return std::make_unique<NumberValidatorImpl>(1.5, 9.5, 2, L"", true, false); },
         [] { return std::make_unique<NumberValidatorImplWithoutValidator>(); },
         L"数值校验器为空!"},
        {"SequenceValidatorImpl",
         [] { return std::make_unique<SequenceValidatorImpl>(0, 10, 2, 1, L""); },
         [] { return std::make_unique<SequenceValidatorImplWithoutValidator>(); },
         L"序列校验器为空!"},
        {"CollectionValidatorImpl",
         [] {
             return std::make_unique<CollectionValidatorImpl>(std::set<double>{2.5, 3}, L"");
         },
         [] { return std::make_unique<CollectionValidatorImplWithoutValidator>(); },
         L"集合校验器为空!"},
    };
}

class ValidatorWrapperTest : public ::testing::TestWithParam<WrapperKind> {
protected:
    void SetUp() override {
        m_pWrapper = GetParam().make();
        // Read directly after the wrapper is made, while its validator is still the last one
        // created.
        m_pValidator = ValueValidatorProvider::GetLastCreated();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(m_pValidator, nullptr);
        m_warnings.Clear();
    }

    std::unique_ptr<IGUiValidator> m_pWrapper;
    // Not owned: the validator belongs to m_pWrapper and is valid only while that lives.
    ValidatorBase* m_pValidator = nullptr;
    test::WarningLog m_warnings;
};

TEST_P(ValidatorWrapperTest, SetTooltipStoresAnyTextInTheValidatorAndSucceeds) {
    // The empty text is a valid tip too and must report success like the others.
    for (const std::wstring tip : {L"tip", L"", L"请输入"}) {
        EXPECT_TRUE(m_pWrapper->SetTooltip(tip));
        EXPECT_EQ(m_pValidator->GetTipText(), tip);
    }
    EXPECT_EQ(m_warnings.Count(), 0u);
}

TEST_P(ValidatorWrapperTest, GetTooltipPassesAnEmptyListAndReturnsTheValidatorsText) {
    const std::wstring composed = m_pWrapper->GetTooltip();  // no tip set: the rule's text
    m_pWrapper->SetTooltip(L"请输入");
    EXPECT_EQ(m_pWrapper->GetTooltip(), L"请输入");

    // Checked before the direct GetTip call below, which would add a third entry to the recorded
    // calls.
    ASSERT_EQ(m_pValidator->GetTipCalls().size(), 2u);
    EXPECT_TRUE(m_pValidator->GetTipCalls()[0].empty());
    EXPECT_TRUE(m_pValidator->GetTipCalls()[1].empty());
    // Removing the tip brings the composed text back, so the validator's own answer can be
    // compared with what the wrapper returned first.
    m_pValidator->SetTip(L"");
    EXPECT_EQ(composed, m_pValidator->GetTip({}));
    EXPECT_FALSE(composed.empty());
    EXPECT_EQ(m_warnings.Count(), 0u);
}

TEST_P(ValidatorWrapperTest, ValidateInputPassesTheInputUnchangedAndReturnsTheAnswerUnchanged) {
    const std::vector<std::wstring> inputs = {L"", L"3", L" 3 ", L"abc", L"数"};
    std::size_t calls = 0;
    for (const bool answer : {true, false}) {
        // A forced answer separates forwarding from the rule: "abc" must come back as true in the
        // first round and "3" as false in the second.
        m_pValidator->SetForcedInputAnswer(answer);
        for (const std::wstring& input : inputs) {
            EXPECT_EQ(m_pWrapper->ValidateInput(input), answer);
            // The counter runs on through both rounds, up to 10, so a request that is dropped or
            // sent twice fails at the input that caused it.
            ASSERT_EQ(m_pValidator->GetInputCalls().size(), ++calls);
            // " 3 " must arrive with its spaces; the wrapper may not trim or convert the text.
            EXPECT_EQ(m_pValidator->GetInputCalls().back().input, input);
            EXPECT_TRUE(m_pValidator->GetInputCalls().back().arguments.empty());
        }
    }
    // Unforced, the validator's own rule answers: every kind above accepts 3 and refuses 20.
    m_pValidator->SetForcedInputAnswer(std::nullopt);
    EXPECT_TRUE(m_pWrapper->ValidateInput(L"3"));
    EXPECT_FALSE(m_pWrapper->ValidateInput(L"20"));
    EXPECT_EQ(m_pValidator->GetValueCallCount(), 0u);
    EXPECT_EQ(m_warnings.Count(), 0u);
}

TEST_P(ValidatorWrapperTest, WithoutAValidatorEachOperationWarnsAndAnswersNeutrally) {
    const std::unique_ptr<IGUiValidator> pEmpty = GetParam().makeWithoutValidator();
    // Drops whatever was logged while the wrapper was made, so only the three calls below count.
    m_warnings.Clear();
    EXPECT_EQ(pEmpty->GetTooltip(), L"");
    EXPECT_FALSE(pEmpty->SetTooltip(L"t"));
    EXPECT_FALSE(pEmpty->ValidateInput(L"1"));

    const std::wstring& message = GetParam().missingMessage;
    // One warning for each call, all with the same text; the function names below tell them apart
    // and follow the order of the calls, starting for example with
    // "velk::NumberValidatorImpl::GetTooltip".
    EXPECT_EQ(m_warnings.Messages(), (std::vector<std::wstring>{message, message, message}));
    const std::string prefix = "velk::" + GetParam().name + "::";
    EXPECT_EQ(m_warnings.Functions(),
              (std::vector<std::string>{prefix + "GetTooltip", prefix + "SetTooltip",
                                        prefix + "ValidateInput"}));
}

// The wrappers warn through one shared forwarding; each warning still names the statement of the
// wrapper's own operation.
TEST_P(ValidatorWrapperTest, WithoutAValidatorEachWarningNamesItsOperationsStatement) {
    const std::unique_ptr<IGUiValidator> pEmpty = GetParam().makeWithoutValidator();
    m_warnings.Clear();
    pEmpty->GetTooltip();
    pEmpty->SetTooltip(L"t");
    pEmpty->ValidateInput(L"1");

    const auto warnings = m_warnings.Warnings();
    // Without the exact count, the loop would pass without checking anything on an empty list.
    ASSERT_EQ(warnings.size(), 3u);
    for (const DebugWarning& warning : warnings) {
        SCOPED_TRACE(warning.function);
        EXPECT_TRUE(test::NamesItsOperationsStatement(warning, GetParam().name + ".cpp"));
    }
}

INSTANTIATE_TEST_SUITE_P(Wrappers, ValidatorWrapperTest, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<WrapperKind>& info) {
                             // GoogleTest requires these suffixes to be unique and made of
                             // letters, digits and underscores, which the class names are.
                             return info.param.name;
                         });

}  // namespace
}  // namespace velk
