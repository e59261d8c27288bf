// The full path of the host process's executable, as the platform reports it. The platform read
// is the one seam: a test puts its own link reader in place of the process's own, and resets it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace velk {

class ExecutablePath {
public:
    // readlink's contract: writes at most size bytes of the target (no terminating zero) and
    // answers how many, or -1 on failure. Answering size means the target may be longer.
    using LinkReader = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;

    // The whole path, decoded from UTF-8; empty when it cannot be read.
    static std::wstring Get();

    // An empty reader restores the platform's.
    static void SetLinkReader(LinkReader reader);
    static void ResetLinkReader();
};

}  // namespace velk
