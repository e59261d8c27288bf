/*
 * Keeps the null check in one place, ahead of each use of the validator, so wrappers can pass
 * their pointer on unchecked. No state is kept between calls.
 */
#include "ValidatorForwarding.h"

#include <vector>

#include "DebugWarn.h"
#include "interface/Any.h"

namespace velk {

std::wstring ValidatorForwarding::GetTooltip(ValidatorBase* pValidator, const CallSite& site,
                                             const wchar_t* missingMessage) {
    if (pValidator == nullptr) {
        ReportDebugWarn(site, missingMessage);
        return std::wstring();
    }
    const std::vector<Any> arguments;
    return pValidator->GetTip(arguments);
}

bool ValidatorForwarding::SetTooltip(ValidatorBase* pValidator, const std::wstring& tip,
                                     const CallSite& site, const wchar_t* missingMessage) {
    if (pValidator == nullptr) {
        ReportDebugWarn(site, missingMessage);
        return false;
    }
    // The result true means only that a validator was there to receive the tip.
    pValidator->SetTip(tip);
    return true;
}

bool ValidatorForwarding::ValidateInput(const ValidatorBase* pValidator, const std::wstring& input,
                                        const CallSite& site, const wchar_t* missingMessage) {
    // False stands for a missing validator as well as for rejected input; only the warning tells
    // them apart.
    if (pValidator == nullptr) {
        ReportDebugWarn(site, missingMessage);
        return false;
    }
    const std::vector<Any> arguments;
    return pValidator->ValidateInput(input, arguments);
}

}  // namespace velk
