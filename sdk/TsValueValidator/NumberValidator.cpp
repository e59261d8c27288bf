/*
 * Checks numbers against a range whose ends are included or excluded separately. Text is parsed,
 * checked against the cap on decimals and then the range; a typed value goes straight to the same
 * range check. Both paths record the call first, and for text that record can settle the result.
 */
#include "TsValueValidator/NumberValidator.h"

#include <limits>

#include "TsValueValidator/NumberText.h"
#include "interface/AnyCast.h"

namespace velk {

// lowest() matters here: min() of a double is the smallest positive normal value and would shut
// out zero and negatives.
template <class T>
NumberValidator<T>::NumberValidator()
    : m_minimum(std::numeric_limits<T>::lowest()),
      m_maximum(std::numeric_limits<T>::max()),
      m_minimumIncluded(true),
      m_maximumIncluded(true),
      m_maxDecimals(-1),
      m_defaultConstructed(true) {}

template <class T>
NumberValidator<T>::NumberValidator(T minimum, T maximum, const std::wstring& tip,
                                    bool minimumIncluded, bool maximumIncluded, int maxDecimals)
    : ValidatorBase(tip),
      m_minimum(minimum),
      m_maximum(maximum),
      m_minimumIncluded(minimumIncluded),
      m_maximumIncluded(maximumIncluded),
      m_maxDecimals(maxDecimals),
      m_constructorTip(tip),
      m_defaultConstructed(false) {}

template <class T>
NumberValidator<T>::~NumberValidator() = default;

template <class T>
bool NumberValidator<T>::ValidateInput(const std::wstring& input,
                                       const std::vector<Any>& arguments) const {
    if (auto forced = RecordInputCall(input, arguments)) {
        return *forced;
    }
    const auto number = ReadDecimal(input);
    if (!number) {
        return false;
    }
    // Decimals count as written, trailing zeros included: with a cap of 1, "1.50" has 2 and fails.
    if (m_maxDecimals >= 0 && number->decimals > m_maxDecimals) {
        return false;
    }
    // Text too large for a double arrives as infinity, which even the default bounds reject.
    return IsInRange(static_cast<T>(number->value));
}

template <class T>
bool NumberValidator<T>::ValidateValue(const Any& value, const std::vector<Any>&) const {
    RecordValueCall();
    const T* pValue = AnyCast<T>(value);
    return pValue != nullptr && IsInRange(*pValue);
}

template <class T>
std::wstring NumberValidator<T>::ComposeTip() const {
    return (m_minimumIncluded ? L"[" : L"(") + WriteNumber(m_minimum) + L", " +
           WriteNumber(m_maximum) + (m_maximumIncluded ? L"]" : L")");
}

// NaN fails either comparison, so it is never in range.
template <class T>
bool NumberValidator<T>::IsInRange(T value) const {
    const bool aboveMinimum = m_minimumIncluded ? value >= m_minimum : value > m_minimum;
    const bool belowMaximum = m_maximumIncluded ? value <= m_maximum : value < m_maximum;
    return aboveMinimum && belowMaximum;
}

template class NumberValidator<double>;

}  // namespace velk
