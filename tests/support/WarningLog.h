// Reads the debug warnings reported since the log was made (or last cleared). The warnings are
// DebugMessageMgr's; making a log clears them. NamesItsOperationsStatement checks where a
// warning says it comes from.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "VelkDevService/DebugMessageMgr.h"

namespace velk::test {

// Whether the warning was reported from the source file of that name.
inline bool FromSource(const DebugWarning& warning, const std::string& fileName) {
    const std::string end = "/" + fileName;
    return warning.file.size() >= end.size() &&
           warning.file.compare(warning.file.size() - end.size(), end.size(), end) == 0;
}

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

// Whether a warning names the statement of the operation that reports it, not a line of a helper
// reporting for it: the file it names ends in `sourceFile`, and the line it names there holds
// the operation's qualified name as a literal, as the statement making its call site does.
inline ::testing::AssertionResult NamesItsOperationsStatement(const DebugWarning& warning,
                                                              const std::string& sourceFile) {
    const std::string end = "/" + sourceFile;
    if (warning.file.size() < end.size() ||
        warning.file.compare(warning.file.size() - end.size(), end.size(), end) != 0) {
        return ::testing::AssertionFailure() << "names the file " << warning.file;
    }
    // The file is named relative to the source tree, as the build maps it.
    std::ifstream source(std::string(VELK_SOURCE_DIR) + "/" + warning.file);
    std::string text;
    int read = 0;
    while (read < warning.line && std::getline(source, text)) {
        ++read;
    }
    if (warning.line <= 0 || read != warning.line) {
        return ::testing::AssertionFailure()
               << "names line " << warning.line << " of " << warning.file << ", unreadable";
    }
    if (text.find("\"" + warning.function + "\"") == std::string::npos) {
        return ::testing::AssertionFailure()
               << "names line " << warning.line << ", which reads: " << text;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace velk::test
