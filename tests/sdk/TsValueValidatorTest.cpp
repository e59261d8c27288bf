// The value-validator stand-in: its rules, its composed tips and what it lets tests observe.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TsValueValidator/NumberValidator.h"
#include "TsValueValidator/SequenceValidator.h"
#include "TsValueValidator/SetValidator.h"
#include "TsValueValidator/ValueValidatorProvider.h"
#include "interface/AnyCast.h"
#include "support/CommaDecimalLocale.h"

namespace velk {
namespace {

// One row of the table: a validator to build, a text to feed it and the expected verdict.
struct InputCase {
    const char* rule;
    // A factory and not a finished validator: each row gets a fresh object, and rows stay
    // copyable, which the initializer list of a vector requires and a unique_ptr member would
    // prevent.
    std::function<std::unique_ptr<ValidatorBase>()> make;
    std::wstring input;
    bool accepted;
};

// Reorders the arguments, since the constructor takes its tip between the bounds and the inclusion
// flags. A maxDecimals of -1 means no limit.
std::unique_ptr<ValidatorBase> Number(double minimum, double maximum, bool minimumIncluded,
                                      bool maximumIncluded, int maxDecimals) {
    return std::make_unique<NumberValidator<double>>(minimum, maximum, L"", minimumIncluded,
                                                     maximumIncluded, maxDecimals);
}

std::unique_ptr<ValidatorBase> Set(std::set<double> values) {
    return std::make_unique<SetValidator<double>>(values, L"");
}

// Four plain ints, so a swapped pair would compile unnoticed: the range comes first, then step and
// origin.
std::unique_ptr<ValidatorBase> Sequence(int minimum, int maximum, int step, int origin) {
    return std::make_unique<SequenceValidator>(minimum, maximum, step, origin, L"");
}

// Beyond double's range above and below, as plain decimals.
const std::wstring kHuge = L"1" + std::wstring(400, L'0');
const std::wstring kTiny = L"0." + std::wstring(400, L'0') + L"1";

std::vector<InputCase> InputCases() {
    const auto halfOpen = [] { return Number(1.5, 9.5, true, false, 2); };
    const auto otherHalf = [] { return Number(1.5, 9.5, false, true, -1); };
    const auto anyNumber = [] { return std::make_unique<NumberValidator<double>>(); };
    const auto someValues = [] { return Set({1.0, 2.5}); };
    const auto odd = [] { return Sequence(0, 10, 2, 1); };
    const auto anyInt = [] { return std::make_unique<SequenceValidator>(); };
    return {
        {"[1.5, 9.5) 2 decimals", halfOpen, L"1.5", true},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"9.5", false},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"9.49", true},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"5.255", false},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"+3", true},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"5.", true},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"-3", false},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"", false},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"+", false},
        {"[1.5, 9.5) 2 decimals", halfOpen, L".", false},
        {"[1.5, 9.5) 2 decimals", halfOpen, L" 5", false},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"5 ", false},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"4e0", false},
        {"[1.5, 9.5) 2 decimals", halfOpen, L"abc", false},
        {"(1.5, 9.5] any decimals", otherHalf, L"1.5", false},
        {"(1.5, 9.5] any decimals", otherHalf, L"9.5", true},
        {"(1.5, 9.5] any decimals", otherHalf, L"2.123456", true},
        {"any number", anyNumber, L"-123456.789", true},
        {"any number", anyNumber, L"x", false},
        {"{1, 2.5}", someValues, L"2.5", true},
        {"{1, 2.5}", someValues, L"2.50", true},
        {"{1, 2.5}", someValues, L"1", true},
        {"{1, 2.5}", someValues, L"3", false},
        {"{1, 2.5}", someValues, L"", false},
        {"{}", [] { return Set({}); }, L"1", false},
        {"odd of [0, 10]", odd, L"3", true},
        {"odd of [0, 10]", odd, L"4", false},
        {"odd of [0, 10]", odd, L"11", false},
        {"odd of [0, 10]", odd, L"-1", false},
        {"odd of [0, 10]", odd, L"3.0", false},
        {"from -2 by 3 in [0, 10]", [] { return Sequence(0, 10, 3, -2); }, L"1", true},
        {"from -2 by 3 in [0, 10]", [] { return Sequence(0, 10, 3, -2); }, L"10", true},
        {"from -2 by 3 in [0, 10]", [] { return Sequence(0, 10, 3, -2); }, L"9", false},
        {"step 0: all of [0, 10]", [] { return Sequence(0, 10, 0, 7); }, L"4", true},
        {"any int", anyInt, L"2147483647", true},
        {"any int", anyInt, L"-2147483648", true},
        {"any int", anyInt, L"2147483648", false},
        {"any int", anyInt, L"", false},
        {"[3.1, 3.3] 2 decimals", [] { return Number(3.1, 3.3, true, true, 2); }, L"3.25", true},
        {"[3.1, 3.3] 2 decimals", [] { return Number(3.1, 3.3, true, true, 2); }, L"3,25", false},
        // Read as the nearest double: this one is 3.3.
        {"[3.1, 3.3] any decimals", [] { return Number(3.1, 3.3, true, true, -1); },
         L"3.30000000000000000001", true},
        {"{0.1}", [] { return Set({0.1}); }, L"0.1", true},
        // Above the range a text reads as infinite, below it as 0.
        {"any number", anyNumber, kHuge, false},
        {"any number", anyNumber, L"-" + kHuge, false},
        {"any number", anyNumber, L"-" + kTiny, true},
        {"{inf}", [] { return Set({std::numeric_limits<double>::infinity()}); }, kHuge, true},
        {"{0}", [] { return Set({0.0}); }, kTiny, true},
        {"{0}", [] { return Set({0.0}); }, L"-" + kTiny, true},
    };
}

void ExpectDecisions() {
    for (const InputCase& c : InputCases()) {
        const auto pValidator = c.make();
        EXPECT_EQ(pValidator->ValidateInput(c.input, {}), c.accepted)
            << c.rule << ": \"" << std::string(c.input.begin(), c.input.end()) << "\"";
    }
}

TEST(TsValueValidator, EachRuleDecidesInputs) {
    ExpectDecisions();
}

class TsValueValidatorUnderCommaLocale : public test::CommaDecimalLocaleTest {};

// A host that sets a locale with a decimal comma: the rules still read a point.
TEST_F(TsValueValidatorUnderCommaLocale, EachRuleDecidesInputsAsInTheCLocale) {
    ExpectDecisions();
}

// ValidateValue wants the exact type in the Any: an int 2 is refused by the double validator and
// 9.0 by the integer sequence, though both numbers satisfy the rule.
TEST(TsValueValidator, ValuesOfTheRightTypeAreTested) {
    const auto number = Number(1.5, 9.5, true, false, 2);
    EXPECT_TRUE(number->ValidateValue(Any(2.0), {}));
    EXPECT_FALSE(number->ValidateValue(Any(9.5), {}));
    EXPECT_FALSE(number->ValidateValue(Any(2), {}));  // an int is not a double
    const auto set = Set({1.0, 2.5});
    EXPECT_TRUE(set->ValidateValue(Any(2.5), {}));
    EXPECT_FALSE(set->ValidateValue(Any(3.0), {}));
    const auto sequence = Sequence(0, 10, 2, 1);
    // 9 is on the grid, as 1 + 4 * 2.
    EXPECT_TRUE(sequence->ValidateValue(Any(9), {}));
    EXPECT_FALSE(sequence->ValidateValue(Any(9.0), {}));
    // Both calls count, the one with the wrong type included.
    EXPECT_EQ(sequence->GetValueCallCount(), 2u);
}

// The composed tips, numbers as a stream writes them in the C locale: 6 significant digits.
void ExpectComposedTips() {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Number(1.5, 9.5, true, false, 2)->GetTip({}), L"[1.5, 9.5)");
    EXPECT_EQ(Number(-0.25, 1234567.0, false, true, 2)->GetTip({}), L"(-0.25, 1.23457e+06]");
    EXPECT_EQ(NumberValidator<double>().GetTip({}), L"[-1.79769e+308, 1.79769e+308]");
    EXPECT_EQ(Set({1.0, 2.5})->GetTip({}), L"{1, 2.5}");
    EXPECT_EQ(Set({-infinity, 0.0001, 123456.0, infinity})->GetTip({}),
              L"{-inf, 0.0001, 123456, inf}");
    EXPECT_EQ(Set({std::numeric_limits<double>::quiet_NaN()})->GetTip({}), L"{nan}");
    EXPECT_EQ(Sequence(0, 10, 2, 1)->GetTip({}), L"[0, 10] step 2 from 1");
    EXPECT_EQ(SequenceValidator().GetTip({}), L"[-2147483648, 2147483647] step 1 from 0");
}

TEST_F(TsValueValidatorUnderCommaLocale, TipsAreComposedAsInTheCLocale) {
    ExpectComposedTips();
}

TEST(TsValueValidator, TipIsTheOneSetOrComposedFromTheRule) {
    ExpectComposedTips();
    auto number = Number(1.5, 9.5, true, false, 2);
    number->SetTip(L"请输入数值");
    EXPECT_EQ(number->GetTip({}), L"请输入数值");
    number->SetTip(L"");
    EXPECT_EQ(number->GetTip({}), L"[1.5, 9.5)");
    EXPECT_EQ(SequenceValidator(0, 1, 1, 0, L"t").GetTip({}), L"t");
}

TEST(TsValueValidator, RecordsCallsWithTheirArguments) {
    SequenceValidator validator(0, 10, 1, 0, L"");
    // Two different types, so the checks below show that order and type survive the recording.
    const std::vector<Any> arguments = {Any(7), Any(2.5)};
    validator.GetTip(arguments);
    validator.ValidateInput(L"5", arguments);
    validator.ValidateInput(L"", {});

    // Tip calls and input calls are kept in separate logs. The sizes are asserted first because
    // the lines after them index into the logs.
    ASSERT_EQ(validator.GetTipCalls().size(), 1u);
    ASSERT_EQ(validator.GetTipCalls()[0].size(), 2u);
    // AnyCast answers null when the type differs, so this dereference relies on the argument still
    // being held as an int.
    EXPECT_EQ(*AnyCast<int>(validator.GetTipCalls()[0][0]), 7);
    ASSERT_EQ(validator.GetInputCalls().size(), 2u);
    EXPECT_EQ(validator.GetInputCalls()[0].input, L"5");
    EXPECT_EQ(*AnyCast<double>(validator.GetInputCalls()[0].arguments[1]), 2.5);
    EXPECT_EQ(validator.GetInputCalls()[1].input, L"");
    EXPECT_TRUE(validator.GetInputCalls()[1].arguments.empty());
}

// The forced answer has three states: true, false, or unset, in which case the rule decides again.
TEST(TsValueValidator, ForcedAnswerOverridesTheRuleButStillRecords) {
    SetValidator<double> validator({1.0}, L"");
    validator.SetForcedInputAnswer(true);
    EXPECT_TRUE(validator.ValidateInput(L"not a number", {}));
    // 1 is in the set, so the refusal can only come from the forced answer.
    validator.SetForcedInputAnswer(false);
    EXPECT_FALSE(validator.ValidateInput(L"1", {}));
    validator.SetForcedInputAnswer(std::nullopt);
    EXPECT_TRUE(validator.ValidateInput(L"1", {}));
    // All three calls are logged, whether the answer was forced or came from the rule.
    EXPECT_EQ(validator.GetInputCalls().size(), 3u);
}

TEST(TsValueValidator, KeepsItsConstructorArguments) {
    // The bounds and the two flags differ from each other, so a mixed-up pair of constructor
    // arguments would show in the getters.
    const NumberValidator<double> number(1.5, 9.5, L"t", true, false, 2);
    EXPECT_EQ(number.GetMinimum(), 1.5);
    EXPECT_EQ(number.GetMaximum(), 9.5);
    EXPECT_EQ(number.GetConstructorTip(), L"t");
    EXPECT_TRUE(number.IsMinimumIncluded());
    EXPECT_FALSE(number.IsMaximumIncluded());
    EXPECT_EQ(number.GetMaxDecimals(), 2);
    EXPECT_FALSE(number.IsDefaultConstructed());

    const NumberValidator<double> anyNumber;
    EXPECT_TRUE(anyNumber.IsDefaultConstructed());
    // lowest() and not min(), which for double is the smallest positive normal value and would
    // shut out negative numbers.
    EXPECT_EQ(anyNumber.GetMinimum(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(anyNumber.GetMaxDecimals(), -1);

    const SequenceValidator sequence(1, 2, 3, 4, L"s");
    EXPECT_EQ(sequence.GetMinimum(), 1);
    EXPECT_EQ(sequence.GetMaximum(), 2);
    EXPECT_EQ(sequence.GetStep(), 3);
    EXPECT_EQ(sequence.GetOrigin(), 4);
    EXPECT_EQ(sequence.GetConstructorTip(), L"s");
    EXPECT_TRUE(SequenceValidator().IsDefaultConstructed());

    const SetValidator<double> set({2.0, 1.0}, L"c");
    // Given as 2, 1 and compared as a std::set, so the order of the arguments does not matter.
    EXPECT_EQ(set.GetValues(), (std::set<double>{1.0, 2.0}));
    EXPECT_EQ(set.GetConstructorTip(), L"c");
    EXPECT_TRUE(SetValidator<double>().IsDefaultConstructed());
    EXPECT_TRUE(SetValidator<double>().GetValues().empty());
}

// The provider learns of validators from their constructors and destructors. The exact counts
// below presuppose that both counters stand at zero and no validator is alive when the test
// starts.
TEST(TsValueValidator, ProviderFollowsConstructionAndDestruction) {
    EXPECT_EQ(ValueValidatorProvider::GetLastCreated(), nullptr);
    auto pFirst = std::make_unique<SequenceValidator>();
    auto pSecond = std::make_unique<NumberValidator<double>>();
    // Saved because the owner is about to be reset; afterwards the address is just looked up and
    // never dereferenced.
    const ValidatorBase* pFirstRaw = pFirst.get();
    EXPECT_EQ(ValueValidatorProvider::GetLastCreated(), pSecond.get());
    EXPECT_TRUE(ValueValidatorProvider::IsAlive(pFirstRaw));
    EXPECT_EQ(ValueValidatorProvider::GetCreatedCount(), 2u);

    // Destroying the older validator leaves the last created one unchanged.
    pFirst.reset();
    EXPECT_FALSE(ValueValidatorProvider::IsAlive(pFirstRaw));
    EXPECT_EQ(ValueValidatorProvider::GetLastCreated(), pSecond.get());
    pSecond.reset();
    // Once the last created validator is gone the answer is null and not a stale address.
    EXPECT_EQ(ValueValidatorProvider::GetLastCreated(), nullptr);
    EXPECT_EQ(ValueValidatorProvider::GetDestroyedCount(), 2u);
}

}  // namespace
}  // namespace velk
