// Accepts an integer of an arithmetic sequence: within [minimum, maximum] and reached from
// origin in whole steps (in either direction). A step of 0 or less admits every integer of
// the range.
#pragma once

#include <string>
#include <vector>

#include "TsValueValidator/TsValueValidatorExport.h"
#include "TsValueValidator/ValidatorBase.h"

namespace velk {

class TS_VALUE_VALIDATOR_API SequenceValidator : public ValidatorBase {
public:
    // Every int.
    SequenceValidator();
    SequenceValidator(int minimum, int maximum, int step, int origin, const std::wstring& tip);
    ~SequenceValidator() override;

    bool ValidateInput(const std::wstring& input, const std::vector<Any>& arguments) const override;
    // An int of the sequence.
    bool ValidateValue(const Any& value, const std::vector<Any>& arguments) const override;

    // The constructor's arguments.
    int GetMinimum() const { return m_minimum; }
    int GetMaximum() const { return m_maximum; }
    int GetStep() const { return m_step; }
    int GetOrigin() const { return m_origin; }
    const std::wstring& GetConstructorTip() const { return m_constructorTip; }
    bool IsDefaultConstructed() const { return m_defaultConstructed; }

protected:
    // "[0, 10] step 2 from 0" style.
    std::wstring ComposeTip() const override;

private:
    bool IsMember(long long value) const;

    int m_minimum;
    int m_maximum;
    int m_step;
    int m_origin;
    std::wstring m_constructorTip;
    bool m_defaultConstructed;
};

}  // namespace velk
