// The assertion facility: Assert shows an assertion, DumpAssertToLog logs one, IsAssertEnabled
// tells which of the two a caller uses. Both keep what they receive for hosts and tests, and the
// enabled switch can be set.
#pragma once

#include <string>
#include <vector>

#include "VelkDevService/AssertRecord.h"
#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_DEVSERVICE_API AssertHelper {
public:
    static const AssertHelper* GetInstance();

    void Assert(const std::wstring& expression, const std::wstring& file, int line) const;

    // Observation, for hosts and tests.
    static std::vector<AssertRecord> GetRecords();
    static void ClearRecords();
    static void SetEnabled(bool enabled);

private:
    AssertHelper() = default;
};

VELK_DEVSERVICE_API bool IsAssertEnabled();

VELK_DEVSERVICE_API void DumpAssertToLog(const std::string& expression, const std::string& file,
                                         int line, const std::string& function);

}  // namespace velk
