/*
 * Binds the three validator requests to the shared ValidatorForwarding helpers. Each call lends
 * the held pointer, names its own operation and supplies the text for an empty holder, so the
 * results are whatever the helpers return.
 */
#include "CollectionValidatorImpl.h"

#include "ValidatorForwarding.h"

namespace velk {

namespace {
constexpr const wchar_t* kMissing = L"集合校验器为空!";
}  // namespace

CollectionValidatorImpl::CollectionValidatorImpl(const std::set<double>& values,
                                                 const std::wstring& tip)
    : m_opValidator(OwnerPtr<SetValidator<double>>(new SetValidator<double>(values, tip))) {}

// Still creates a validator, only without values or tip, so the holder is filled on this path too.
CollectionValidatorImpl::CollectionValidatorImpl()
    : m_opValidator(OwnerPtr<SetValidator<double>>(new SetValidator<double>())) {}

CollectionValidatorImpl::~CollectionValidatorImpl() = default;

std::wstring CollectionValidatorImpl::GetTooltip() {
    return ValidatorForwarding::GetTooltip(
        m_opValidator.get(), VELK_CALL_SITE("velk::CollectionValidatorImpl::GetTooltip"), kMissing);
}

// The result is the helper's answer, passed back unchanged.
bool CollectionValidatorImpl::SetTooltip(const std::wstring& tip) {
    return ValidatorForwarding::SetTooltip(
        m_opValidator.get(), tip, VELK_CALL_SITE("velk::CollectionValidatorImpl::SetTooltip"),
        kMissing);
}

bool CollectionValidatorImpl::ValidateInput(const std::wstring& input) {
    return ValidatorForwarding::ValidateInput(
        m_opValidator.get(), input, VELK_CALL_SITE("velk::CollectionValidatorImpl::ValidateInput"),
        kMissing);
}

}  // namespace velk
