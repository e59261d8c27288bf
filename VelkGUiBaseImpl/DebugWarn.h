// The one way this library reports a refusal: a debug warning through DebugMessageMgr with the
// reporting statement's file and line, the qualified function name given as a literal (the
// compiler's own names are unqualified), the message, and a fixed author tag and date.
#pragma once

#include <string>

#include "VelkDevService/DebugMessageMgr.h"

namespace velk {

inline void ReportDebugWarn(const char* file, int line, const char* function,
                            const std::wstring& message) {
    static const std::wstring kAuthor = L"velk";
    static const std::wstring kDate = L"2026-12-26";
    DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(file, line, function, message, kAuthor,
                                                         kDate);
}

}  // namespace velk

// VELK_DEBUG_WARN("velk::Class::Operation", L"message");
#define VELK_DEBUG_WARN(function, message) \
    ::velk::ReportDebugWarn(__FILE__, __LINE__, function, message)
