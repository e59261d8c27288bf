// One assertion as the assertion facility received it, by the route it took (shown or logged).
// Kept by value, so that it outlives the strings the caller passed.
#pragma once

#include <string>

namespace velk {

struct AssertRecord {
    bool shown = false;  // true: AssertHelper::Assert; false: DumpAssertToLog
    std::wstring expression;
    std::wstring file;
    int line = 0;
    std::string function;  // DumpAssertToLog only
};

}  // namespace velk
