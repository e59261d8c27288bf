// Numbers in the validators' texts, without the locale: reading input texts (plain decimal
// notation only, an optional sign, no white space, no exponent) and writing the composed tips.
#pragma once

#include <optional>
#include <string>

namespace velk {

struct DecimalText {
    double value;  // the nearest double; beyond its range an infinity or a zero, as strtod
    int decimals;  // digits after the decimal point
};

std::optional<DecimalText> ReadDecimal(const std::wstring& text);
// An integer within the range of int.
std::optional<int> ReadInt(const std::wstring& text);

// As a stream writes them in the C locale: 6 significant digits ("%g"), and plain decimal.
std::wstring WriteNumber(double value);
std::wstring WriteNumber(int value);

}  // namespace velk
