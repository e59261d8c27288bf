/*
 * Collects assertions from both routes, shown and logged, into one list in order of arrival. The
 * enabled switch is only stored and reported: both routes record whatever its value, and the
 * choice between them is the caller's.
 */
#include "VelkDevService/AssertHelper.h"

#include <string>

namespace velk {

namespace {

struct AssertLog {
    std::vector<AssertRecord> records;
    bool enabled = false;
};

AssertLog& Log() {
    static AssertLog* pLog = new AssertLog();
    return *pLog;
}

// Makes one wide character from each char without decoding, so that logged records use the same
// text type as shown ones.
std::wstring Widen(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

}  // namespace

const AssertHelper* AssertHelper::GetInstance() {
    static const AssertHelper s_helper;
    return &s_helper;
}

void AssertHelper::Assert(const std::wstring& expression, const std::wstring& file,
                          int line) const {
    Log().records.push_back(AssertRecord{true, expression, file, line, std::string()});
}

// Returns a copy, so a later ClearRecords leaves the caller's list intact.
std::vector<AssertRecord> AssertHelper::GetRecords() {
    return Log().records;
}
void AssertHelper::ClearRecords() {
    Log().records.clear();
}
void AssertHelper::SetEnabled(bool enabled) {
    Log().enabled = enabled;
}

bool IsAssertEnabled() {
    return Log().enabled;
}

void DumpAssertToLog(const std::string& expression, const std::string& file, int line,
                     const std::string& function) {
    Log().records.push_back(AssertRecord{false, Widen(expression), Widen(file), line, function});
}

}  // namespace velk
