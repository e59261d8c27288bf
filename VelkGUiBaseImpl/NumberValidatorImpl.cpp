/*
 * Adapts a number validator on doubles to the input-field validator interface. The constructors
 * create the validator, and each method lends it to the shared forwarding helper together with its
 * call site and the message for a missing validator.
 */
#include "NumberValidatorImpl.h"

#include "ValidatorForwarding.h"

namespace velk {

namespace {
// Shared by the three methods, so a missing validator is described in the same words whichever of
// them was called.
constexpr const wchar_t* kMissing = L"数值校验器为空!";
}  // namespace

// The value validator takes the count of decimals last.
NumberValidatorImpl::NumberValidatorImpl(double minimum, double maximum, int decimals,
                                         const std::wstring& tip, bool minimumIncluded,
                                         bool maximumIncluded)
    : m_opValidator(OwnerPtr<NumberValidator<double>>(new NumberValidator<double>(
          minimum, maximum, tip, minimumIncluded, maximumIncluded, decimals))) {}

// Leaves limits, decimals and tip to the value validator's own defaults.
NumberValidatorImpl::NumberValidatorImpl()
    : m_opValidator(OwnerPtr<NumberValidator<double>>(new NumberValidator<double>())) {}

NumberValidatorImpl::~NumberValidatorImpl() = default;

std::wstring NumberValidatorImpl::GetTooltip() {
    // get() only lends the pointer; ownership stays with m_opValidator.
    return ValidatorForwarding::GetTooltip(
        m_opValidator.get(), VELK_CALL_SITE("velk::NumberValidatorImpl::GetTooltip"), kMissing);
}

bool NumberValidatorImpl::SetTooltip(const std::wstring& tip) {
    return ValidatorForwarding::SetTooltip(m_opValidator.get(), tip,
                                           VELK_CALL_SITE("velk::NumberValidatorImpl::SetTooltip"),
                                           kMissing);
}

bool NumberValidatorImpl::ValidateInput(const std::wstring& input) {
    return ValidatorForwarding::ValidateInput(
        m_opValidator.get(), input, VELK_CALL_SITE("velk::NumberValidatorImpl::ValidateInput"),
        kMissing);
}

}  // namespace velk
