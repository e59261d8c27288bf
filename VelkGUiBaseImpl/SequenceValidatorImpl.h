// The input-field validator over a sequence validator of the value-validator library. It owns that
// validator for its whole life, passes every request on to it and decides nothing itself.
#pragma once

#include <string>

#include "TsValueValidator/SequenceValidator.h"
#include "interface/IGUiValidator.h"
#include "interface/OwnerPtr.h"

namespace velk {

class SequenceValidatorImpl : public IGUiValidator {
public:
    SequenceValidatorImpl(int minimum, int maximum, int step, int origin, const std::wstring& tip);
    SequenceValidatorImpl();
    ~SequenceValidatorImpl() override;

    std::wstring GetTooltip() override;
    bool SetTooltip(const std::wstring& tip) override;
    bool ValidateInput(const std::wstring& input) override;

protected:
    // Filled by every constructor; protected so that the holds-none answers stay reachable.
    OwnerPtr<SequenceValidator> m_opValidator;
};

}  // namespace velk
