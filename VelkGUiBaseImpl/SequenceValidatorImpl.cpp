/*
 * Adapts a sequence validator on integers to the input-field validator interface, handing each
 * request to the shared forwarding helper with the held validator, the call site and a message for
 * a missing one.
 */
#include "SequenceValidatorImpl.h"

#include "ValidatorForwarding.h"

namespace velk {

namespace {
constexpr const wchar_t* kMissing = L"序列校验器为空!";
}  // namespace

// Nothing is checked here: limits, step and origin reach the sequence validator as given and in
// this order.
SequenceValidatorImpl::SequenceValidatorImpl(int minimum, int maximum, int step, int origin,
                                             const std::wstring& tip)
    : m_opValidator(
          OwnerPtr<SequenceValidator>(new SequenceValidator(minimum, maximum, step, origin, tip))) {
}

// Range, step, origin and tip come from the sequence validator's own defaults.
SequenceValidatorImpl::SequenceValidatorImpl()
    : m_opValidator(OwnerPtr<SequenceValidator>(new SequenceValidator())) {}

SequenceValidatorImpl::~SequenceValidatorImpl() = default;

std::wstring SequenceValidatorImpl::GetTooltip() {
    return ValidatorForwarding::GetTooltip(
        m_opValidator.get(), VELK_CALL_SITE("velk::SequenceValidatorImpl::GetTooltip"), kMissing);
}

bool SequenceValidatorImpl::SetTooltip(const std::wstring& tip) {
    return ValidatorForwarding::SetTooltip(
        m_opValidator.get(), tip, VELK_CALL_SITE("velk::SequenceValidatorImpl::SetTooltip"),
        kMissing);
}

bool SequenceValidatorImpl::ValidateInput(const std::wstring& input) {
    return ValidatorForwarding::ValidateInput(
        m_opValidator.get(), input, VELK_CALL_SITE("velk::SequenceValidatorImpl::ValidateInput"),
        kMissing);
}

}  // namespace velk
