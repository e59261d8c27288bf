// The one way this library reports a refusal: a debug warning through DebugMessageMgr with the
// reporting statement's file and line, the qualified function name given as a literal (the
// compiler's own names are unqualified), the message, and a fixed author tag and date.
#pragma once

#include <string>

#include "CallSite.h"
#include "VelkDevService/DebugMessageMgr.h"

namespace velk {

// The author tag and date are made per call, not kept in statics: warnings reported by the
// unload-time teardown would otherwise meet strings already destroyed.
inline void ReportDebugWarn(const CallSite& site, const std::wstring& message) {
    DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(site.file, site.line, site.function,
                                                         message, std::wstring(L"velk"),
                                                         std::wstring(L"2026-12-26"));
}

}  // namespace velk

// VELK_DEBUG_WARN("velk::Class::Operation", L"message");
#define VELK_DEBUG_WARN(function, message) \
    ::velk::ReportDebugWarn(VELK_CALL_SITE(function), message)
