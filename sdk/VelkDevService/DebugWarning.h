// One debug warning as DebugMessageMgr received it: all six arguments, kept by value so that it
// outlives the strings the reporter passed.
#pragma once

#include <string>

namespace velk {

struct DebugWarning {
    std::string file;
    int line = 0;
    std::string function;
    std::wstring message;
    std::wstring author;
    std::wstring date;
};

}  // namespace velk
