// The input-field validator over a number validator of the value-validator library. It owns that
// validator for its whole life, passes every request on to it and decides nothing itself.
#pragma once

#include <string>

#include "TsValueValidator/NumberValidator.h"
#include "interface/IGUiValidator.h"
#include "interface/OwnerPtr.h"

namespace velk {

class NumberValidatorImpl : public IGUiValidator {
public:
    NumberValidatorImpl(double minimum, double maximum, int decimals, const std::wstring& tip,
                        bool minimumIncluded, bool maximumIncluded);
    NumberValidatorImpl();
    ~NumberValidatorImpl() override;

    std::wstring GetTooltip() override;
    bool SetTooltip(const std::wstring& tip) override;
    bool ValidateInput(const std::wstring& input) override;

protected:
    // Filled by every constructor; protected so that the holds-none answers stay reachable.
    OwnerPtr<NumberValidator<double>> m_opValidator;
};

}  // namespace velk
