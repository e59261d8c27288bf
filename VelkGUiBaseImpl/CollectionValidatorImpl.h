// The input-field validator over a set validator of the value-validator library. It owns that
// validator for its whole life, passes every request on to it and decides nothing itself.
#pragma once

#include <set>
#include <string>

#include "TsValueValidator/SetValidator.h"
#include "interface/IGUiValidator.h"
#include "interface/OwnerPtr.h"

namespace velk {

class CollectionValidatorImpl : public IGUiValidator {
public:
    CollectionValidatorImpl(const std::set<double>& values, const std::wstring& tip);
    CollectionValidatorImpl();
    ~CollectionValidatorImpl() override;

    std::wstring GetTooltip() override;
    bool SetTooltip(const std::wstring& tip) override;
    bool ValidateInput(const std::wstring& input) override;

protected:
    // Filled by every constructor; protected so that the holds-none answers stay reachable.
    OwnerPtr<SetValidator<double>> m_opValidator;
};

}  // namespace velk
