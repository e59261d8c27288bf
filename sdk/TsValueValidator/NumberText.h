// Reading numbers from input texts, shared by the validators: plain decimal notation only, an
// optional sign, no white space, no exponent.
#pragma once

#include <optional>
#include <string>

namespace velk {

struct DecimalText {
    double value;
    int decimals;  // digits after the decimal point
};

std::optional<DecimalText> ReadDecimal(const std::wstring& text);
// An integer within the range of int.
std::optional<int> ReadInt(const std::wstring& text);

}  // namespace velk
