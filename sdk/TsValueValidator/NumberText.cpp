#include "TsValueValidator/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>

namespace velk {

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Length of the sign at the start of text: 0 or 1.
std::size_t SignLength(const std::wstring& text) {
    return !text.empty() && (text[0] == L'+' || text[0] == L'-') ? 1 : 0;
}

// The value of a text of plain decimal notation, read without the locale. from_chars takes no
// '+' and leaves a value beyond double's range unread: that one is, as strtod gives it, infinite
// when a digit before the point is not 0 and 0 otherwise.
double DecimalValue(const std::wstring& text, bool hasWholeDigit) {
    const bool negative = !text.empty() && text[0] == L'-';
    std::string narrow;
    narrow.reserve(text.size());
    for (std::size_t i = SignLength(text); i < text.size(); ++i) {
        narrow.push_back(static_cast<char>(text[i]));
    }
    double magnitude = 0.0;
    const auto read = std::from_chars(narrow.data(), narrow.data() + narrow.size(), magnitude,
                                      std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) {
        magnitude = hasWholeDigit ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

template <class Number, class... Format>
std::wstring WriteChars(Number value, Format... format) {
    char text[32];  // "-1.79769e+308" and "-2147483648" are the longest written
    const auto written = std::to_chars(std::begin(text), std::end(text), value, format...);
    return std::wstring(std::begin(text), written.ptr);
}

}  // namespace

std::optional<DecimalText> ReadDecimal(const std::wstring& text) {
    std::size_t position = SignLength(text);
    std::size_t digits = 0;
    bool hasWholeDigit = false;  // one that is not 0
    while (position < text.size() && IsDigit(text[position])) {
        hasWholeDigit = hasWholeDigit || text[position] != L'0';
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
    if (position != text.size() || digits + static_cast<std::size_t>(decimals) == 0) {
        return std::nullopt;
    }
    return DecimalText{DecimalValue(text, hasWholeDigit), decimals};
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

std::wstring WriteNumber(double value) {
    return WriteChars(value, std::chars_format::general, 6);
}

// Through the double, exact over int's range: the integer to_chars would leave gnu-unique
// symbols in the library, which keep it loaded after dlclose.
std::wstring WriteNumber(int value) {
    return WriteChars(static_cast<double>(value), std::chars_format::fixed);
}

}  // namespace velk
