// The debug-warning facility. It keeps every warning it is shown, in order, and forwards each to
// an optional listener (a host's log window, a demo's console); tests read and clear the record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "VelkDevService/DebugWarning.h"
#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_DEVSERVICE_API DebugMessageMgr {
public:
    using Listener = std::function<void(const DebugWarning&)>;

    static const DebugMessageMgr* GetDebugMessageMgr();

    void ShowDebugWarn(const std::string& file, const int& line, const std::string& function,
                       const std::wstring& message, const std::wstring& author,
                       const std::wstring& date) const;

    // Observation, for hosts and tests.
    static std::vector<DebugWarning> GetWarnings();
    static void ClearWarnings();
    // Replaces the listener; an empty one removes it. Returns the previous one.
    static Listener SetListener(Listener listener);

private:
    DebugMessageMgr() = default;
};

}  // namespace velk
