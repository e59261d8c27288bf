#include "VelkDevService/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <system_error>

namespace velk {

// 2^-1074, the least double, has the most decimals of any: beyond them a count adds only zeros.
constexpr int kMaxDecimals =
    std::numeric_limits<double>::digits - std::numeric_limits<double>::min_exponent;

std::wstring StringUtil::ToWString(double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // A sign, the 309 digits of the largest double, the point and the decimals.
    char text[1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + kMaxDecimals];
    // Without the locale: a host's locale must not turn the point into a comma.
    const auto written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) {
        return std::wstring();
    }
    return std::wstring(std::begin(text), written.ptr);
}

std::string StringUtil::ToString(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<unsigned long>(wc);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // For example, 0x20AC becomes E2 82 AC: the top four bits, then two groups of six.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x110000) {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // A negative wchar_t also ends here, because the cast to unsigned long makes it huge.
            out.push_back('?');
        }
    }
    return out;
}

}  // namespace velk
