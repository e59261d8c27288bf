#include "VelkDevService/DebugMessageMgr.h"

#include <utility>

namespace velk {

namespace {

struct WarningLog {
    std::vector<DebugWarning> warnings;
    DebugMessageMgr::Listener listener;
};

WarningLog& Log() {
    static WarningLog* pLog = new WarningLog();  // outlives every unload-time warning
    return *pLog;
}

}  // namespace

const DebugMessageMgr* DebugMessageMgr::GetDebugMessageMgr() {
    static const DebugMessageMgr s_manager;
    return &s_manager;
}

void DebugMessageMgr::ShowDebugWarn(const std::string& file, const int& line,
                                    const std::string& function, const std::wstring& message,
                                    const std::wstring& author, const std::wstring& date) const {
    WarningLog& log = Log();
    log.warnings.push_back(DebugWarning{file, line, function, message, author, date});
    if (log.listener) {
        // The listener may replace itself, report further warnings or clear the log: it is given
        // copies that no change of the log can free.
        Listener listener = log.listener;
        const DebugWarning warning = log.warnings.back();
        listener(warning);
    }
}

std::vector<DebugWarning> DebugMessageMgr::GetWarnings() {
    return Log().warnings;
}

void DebugMessageMgr::ClearWarnings() {
    Log().warnings.clear();
}

DebugMessageMgr::Listener DebugMessageMgr::SetListener(Listener listener) {
    Listener previous = std::move(Log().listener);
    Log().listener = std::move(listener);
    return previous;
}

}  // namespace velk
