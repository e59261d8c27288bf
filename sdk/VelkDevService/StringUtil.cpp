/*
 * Formats a double with snprintf and widens the result, and encodes wide text as UTF-8 one wide
 * character at a time.
 */
#include "VelkDevService/StringUtil.h"

#include <cstdio>
#include <vector>

namespace velk {

std::wstring StringUtil::ToWString(double value, int decimals) {
    if (decimals < 0) {
        decimals = 0;
    }
    char buffer[512];
    int written = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (written < 0) {
        return std::wstring();
    }
    std::string text;
    // snprintf returns the length it needed, without the terminator, so 512 or more means the text
    // was cut short and must be formatted again. 1e300 with 250 decimals needs 301 + 1 + 250 = 552
    // characters and takes the second path.
    if (static_cast<size_t>(written) < sizeof buffer) {
        text.assign(buffer, static_cast<size_t>(written));
    } else {
        std::vector<char> large(static_cast<size_t>(written) + 1);
        std::snprintf(large.data(), large.size(), "%.*f", decimals, value);
        text.assign(large.data(), static_cast<size_t>(written));
    }
    return std::wstring(text.begin(), text.end());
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
