// Where a debug warning comes from: the reporting operation's statement (file and line) and the
// operation's qualified name. Made by VELK_CALL_SITE at that statement and handed to the helpers
// that report for an operation, so that every warning names the operation's own line.
#pragma once

namespace velk {

struct CallSite {
    const char* file;
    int line;
    const char* function;  // a literal in the form "velk::Class::Operation"
};

}  // namespace velk

// VELK_CALL_SITE("velk::Class::Operation")
#define VELK_CALL_SITE(function) (::velk::CallSite{__FILE__, __LINE__, function})
