#include "TsValueValidator/SequenceValidator.h"

#include <climits>

#include "TsValueValidator/NumberText.h"
#include "interface/AnyCast.h"

namespace velk {

SequenceValidator::SequenceValidator()
    : m_minimum(INT_MIN), m_maximum(INT_MAX), m_step(1), m_origin(0), m_defaultConstructed(true) {}

SequenceValidator::SequenceValidator(int minimum, int maximum, int step, int origin,
                                     const std::wstring& tip)
    : ValidatorBase(tip),
      m_minimum(minimum),
      m_maximum(maximum),
      m_step(step),
      m_origin(origin),
      m_constructorTip(tip),
      m_defaultConstructed(false) {}

SequenceValidator::~SequenceValidator() = default;

bool SequenceValidator::ValidateInput(const std::wstring& input,
                                      const std::vector<Any>& arguments) const {
    if (auto forced = RecordInputCall(input, arguments)) {
        return *forced;
    }
    const auto value = ReadInt(input);
    return value && IsMember(*value);
}

bool SequenceValidator::ValidateValue(const Any& value, const std::vector<Any>&) const {
    RecordValueCall();
    const int* pValue = AnyCast<int>(value);
    return pValue != nullptr && IsMember(*pValue);
}

std::wstring SequenceValidator::ComposeTip() const {
    return L"[" + WriteNumber(m_minimum) + L", " + WriteNumber(m_maximum) + L"] step " +
           WriteNumber(m_step) + L" from " + WriteNumber(m_origin);
}

// The check for a step of 0 or less short-circuits, so the remainder never divides by zero. With
// origin 1 and step 3, -5 gives -6 % 3 = 0 and passes, while 3 gives 2 and fails. The origin
// itself may lie outside the range.
bool SequenceValidator::IsMember(long long value) const {
    if (value < m_minimum || value > m_maximum) {
        return false;
    }
    // In long long: the distance between two ints does not fit in an int.
    return m_step <= 0 || (value - m_origin) % m_step == 0;
}

}  // namespace velk
