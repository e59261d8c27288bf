/*
 * Reads the executable's path through a replaceable link reader and decodes its bytes to wide
 * text. Get uses the installed reader, or the one for /proc/self/exe when none is set, and retries
 * with a larger buffer until the target fits. The installed reader is one process-wide slot that
 * the set and reset calls overwrite.
 */
#include "ExecutablePath.h"

#include <unistd.h>

#include <utility>
#include <vector>

namespace velk {

namespace {

static_assert(sizeof(wchar_t) >= 4, "the decoder stores one code point per wchar_t");

std::ptrdiff_t ReadOwnExecutableLink(char* buffer, std::size_t size) {
    return ::readlink("/proc/self/exe", buffer, size);
}

// Being a function-local static, the slot is built on first use, so code running at load may
// already call in.
ExecutablePath::LinkReader& InstalledReader() {
    static ExecutablePath::LinkReader reader;
    return reader;
}

// Paths are bytes on this platform; one that is not valid UTF-8 keeps its readable parts, each
// broken sequence standing as U+FFFD.
std::wstring DecodeUtf8(const std::string& bytes) {
    constexpr wchar_t kReplacement = 0xFFFD;
    std::wstring text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text.push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t codePoint = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            // Lowest code point that needs this length; anything below is an overlong form: C0 80
            // decodes to 0 and becomes U+FFFD.
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        } else {
            text.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        // Stops at the first byte that is not a continuation, which is then read as a new lead: E2
        // 82 41 gives one U+FFFD, then 'A'.
        while (next < bytes.size() && next < i + length &&
               (static_cast<unsigned char>(bytes[next]) & 0xC0) == 0x80) {
            // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(bytes[next]) & 0x3F);
            ++next;
        }
        const bool complete = next == i + length;
        const bool valid = complete && codePoint >= smallest && codePoint <= 0x10FFFF &&
                           (codePoint < 0xD800 || codePoint > 0xDFFF);
        text.push_back(valid ? static_cast<wchar_t>(codePoint) : kReplacement);
        i = next;
    }
    return text;
}

}  // namespace

std::wstring ExecutablePath::Get() {
    // The link's length is not known beforehand: grow until the target fits with room to spare.
    const LinkReader reader = InstalledReader() ? InstalledReader() : ReadOwnExecutableLink;
    std::vector<char> buffer(256);
    for (;;) {
        const std::ptrdiff_t written = reader(buffer.data(), buffer.size());
        if (written < 0) {
            return std::wstring();
        }
        // A full buffer may hold a cut-off path, so 256 bytes written into 256 lead to another try
        // with 512.
        if (static_cast<std::size_t>(written) < buffer.size()) {
            return DecodeUtf8(std::string(buffer.data(), static_cast<std::size_t>(written)));
        }
        buffer.resize(buffer.size() * 2);
    }
}

void ExecutablePath::SetLinkReader(LinkReader reader) {
    InstalledReader() = std::move(reader);
}

void ExecutablePath::ResetLinkReader() {
    InstalledReader() = nullptr;
}

}  // namespace velk
