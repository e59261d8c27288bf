/*
 * Turns text into numbers by checking the whole text against a fixed notation; both readers share
 * the sign and digit tests and return nullopt for anything else.
 */
#include "TsValueValidator/NumberText.h"

#include <climits>
#include <cstdlib>

namespace velk {

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Length of the sign at the start of text: 0 or 1.
std::size_t SignLength(const std::wstring& text) {
    return !text.empty() && (text[0] == L'+' || text[0] == L'-') ? 1 : 0;
}

}  // namespace

std::optional<DecimalText> ReadDecimal(const std::wstring& text) {
    std::size_t position = SignLength(text);
    std::size_t digits = 0;
    while (position < text.size() && IsDigit(text[position])) {
        ++position;
        ++digits;
    }
    int decimals = 0;
    if (position < text.size() && text[position] == L'.') {
        ++position;
        while (position < text.size() && IsDigit(text[position])) {
            ++position;
            ++decimals;
        }
    }
    // At least one digit must stand on either side of the point: "5." and ".5" pass, "." and "+"
    // do not.
    if (position != text.size() || digits + static_cast<std::size_t>(decimals) == 0) {
        return std::nullopt;
    }
    // The checks above keep out forms that wcstod would also take, such as "1e3" or "0x10".
    return DecimalText{std::wcstod(text.c_str(), nullptr), decimals};
}

std::optional<int> ReadInt(const std::wstring& text) {
    const std::size_t sign = SignLength(text);
    if (sign == text.size()) {
        return std::nullopt;
    }
    const bool negative = sign == 1 && text[0] == L'-';
    long long magnitude = 0;
    for (std::size_t i = sign; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (text[i] - L'0');
        // Stopping here keeps magnitude from overflowing on long input. One past INT_MAX is let
        // through for "-2147483648"; the range test below rejects 2147483648 without the minus.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) {
            return std::nullopt;
        }
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace velk
