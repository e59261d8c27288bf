// Accepts a number that is one of a given set of values. Explicitly instantiated for double,
// the only type the SDK uses.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "TsValueValidator/TsValueValidatorExport.h"
#include "TsValueValidator/ValidatorBase.h"

namespace velk {

template <class T>
class TS_VALUE_VALIDATOR_API SetValidator : public ValidatorBase {
public:
    // The empty set: nothing is accepted.
    SetValidator();
    SetValidator(const std::set<T>& values, const std::wstring& tip);
    ~SetValidator() override;

    // The input, read as a number, equals one of the values.
    bool ValidateInput(const std::wstring& input, const std::vector<Any>& arguments) const override;
    // A value of type T in the set.
    bool ValidateValue(const Any& value, const std::vector<Any>& arguments) const override;

    // The constructor's arguments.
    const std::set<T>& GetValues() const { return m_values; }
    const std::wstring& GetConstructorTip() const { return m_constructorTip; }
    bool IsDefaultConstructed() const { return m_defaultConstructed; }

protected:
    // "{1, 2.5, 4}" style.
    std::wstring ComposeTip() const override;

private:
    std::set<T> m_values;
    std::wstring m_constructorTip;
    bool m_defaultConstructed;
};

extern template class SetValidator<double>;

}  // namespace velk
