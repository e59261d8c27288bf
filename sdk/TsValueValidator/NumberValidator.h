// Accepts a number within a range, written with at most a given count of decimals. Explicitly
// instantiated for double, the only type the SDK uses.
#pragma once

#include <string>
#include <vector>

#include "TsValueValidator/TsValueValidatorExport.h"
#include "TsValueValidator/ValidatorBase.h"

namespace velk {

template <class T>
class TS_VALUE_VALIDATOR_API NumberValidator : public ValidatorBase {
public:
    // Any number, any count of decimals.
    NumberValidator();
    // minimum and maximum bound the value, each included when its flag is true; maxDecimals
    // caps the digits after the decimal point (negative: no cap).
    NumberValidator(T minimum, T maximum, const std::wstring& tip, bool minimumIncluded,
                    bool maximumIncluded, int maxDecimals);
    ~NumberValidator() override;

    bool ValidateInput(const std::wstring& input, const std::vector<Any>& arguments) const override;
    // A value of type T within the range.
    bool ValidateValue(const Any& value, const std::vector<Any>& arguments) const override;

    // The constructor's arguments.
    T GetMinimum() const { return m_minimum; }
    T GetMaximum() const { return m_maximum; }
    bool IsMinimumIncluded() const { return m_minimumIncluded; }
    bool IsMaximumIncluded() const { return m_maximumIncluded; }
    int GetMaxDecimals() const { return m_maxDecimals; }
    const std::wstring& GetConstructorTip() const { return m_constructorTip; }
    bool IsDefaultConstructed() const { return m_defaultConstructed; }

protected:
    // "[1.5, 9.5)" style.
    std::wstring ComposeTip() const override;

private:
    bool IsInRange(T value) const;

    T m_minimum;
    T m_maximum;
    bool m_minimumIncluded;
    bool m_maximumIncluded;
    int m_maxDecimals;
    std::wstring m_constructorTip;
    bool m_defaultConstructed;
};

extern template class NumberValidator<double>;

}  // namespace velk
