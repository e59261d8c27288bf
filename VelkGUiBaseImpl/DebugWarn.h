// The one way this library reports a refusal: a debug warning through DebugMessageMgr with the
// reporting statement's file and line, the qualified function name given as a literal (the
// compiler's own names are unqualified), the message, and a fixed author tag and date.
#pragma once

#include <string>

#include "VelkDevService/DebugMessageMgr.h"

namespace velk {

// The author tag and date are made per call, not kept in statics: warnings reported by the
// unload-time teardown would otherwise meet strings already destroyed.
inline void ReportDebugWarn(const char* file, int line, const char* function,
                            const std::wstring& message) {
    DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(
        file, line, function, message, std::wstring(L"velk"), std::wstring(L"2026-12-26"));
}

}  // namespace velk

// VELK_DEBUG_WARN("velk::Class::Operation", L"message");
#define VELK_DEBUG_WARN(function, message) \
    ::velk::ReportDebugWarn(__FILE__, __LINE__, function, message)
