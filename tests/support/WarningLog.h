// Reads the debug warnings reported since the log was made (or last cleared). The warnings are
// DebugMessageMgr's; making a log clears them.
#pragma once

#include <string>
#include <vector>

#include "VelkDevService/DebugMessageMgr.h"

namespace velk::test {

class WarningLog {
public:
    WarningLog() { Clear(); }

    void Clear() { DebugMessageMgr::ClearWarnings(); }

    std::vector<DebugWarning> Warnings() const { return DebugMessageMgr::GetWarnings(); }

    std::vector<std::wstring> Messages() const {
        std::vector<std::wstring> messages;
        for (const auto& warning : Warnings()) {
            messages.push_back(warning.message);
        }
        return messages;
    }

    std::vector<std::string> Functions() const {
        std::vector<std::string> functions;
        for (const auto& warning : Warnings()) {
            functions.push_back(warning.function);
        }
        return functions;
    }

    std::size_t Count() const { return Warnings().size(); }
};

}  // namespace velk::test
