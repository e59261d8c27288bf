#include "TsValueValidator/SetValidator.h"

#include "TsValueValidator/NumberText.h"
#include "interface/AnyCast.h"

namespace velk {

template <class T>
SetValidator<T>::SetValidator() : m_defaultConstructed(true) {}

template <class T>
SetValidator<T>::SetValidator(const std::set<T>& values, const std::wstring& tip)
    : ValidatorBase(tip), m_values(values), m_constructorTip(tip), m_defaultConstructed(false) {}

template <class T>
SetValidator<T>::~SetValidator() = default;

template <class T>
bool SetValidator<T>::ValidateInput(const std::wstring& input,
                                    const std::vector<Any>& arguments) const {
    if (auto forced = RecordInputCall(input, arguments)) {
        return *forced;
    }
    const auto number = ReadDecimal(input);
    // The number is compared, not its spelling: "2.50" finds 2.5.
    return number && m_values.count(static_cast<T>(number->value)) != 0;
}

template <class T>
bool SetValidator<T>::ValidateValue(const Any& value, const std::vector<Any>&) const {
    RecordValueCall();
    const T* pValue = AnyCast<T>(value);
    return pValue != nullptr && m_values.count(*pValue) != 0;
}

template <class T>
std::wstring SetValidator<T>::ComposeTip() const {
    std::wstring text = L"{";
    const wchar_t* separator = L"";
    for (const T& value : m_values) {
        text += separator + WriteNumber(value);
        separator = L", ";
    }
    return text + L"}";
}

template class SetValidator<double>;

}  // namespace velk
