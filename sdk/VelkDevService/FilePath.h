// Path resolution without file-system access: icon paths given relative to the executable's
// folder are made absolute. Stateless apart from a call count kept for tests.
#pragma once

#include <string>

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_DEVSERVICE_API FilePath {
public:
    // An absolute path is kept; a relative one is joined to the base folder.
    static std::wstring GetAbsolutePath(const std::wstring& path, const std::wstring& baseFolder);

    // Observation, for tests: how often GetAbsolutePath was called.
    static int GetAbsolutePathCallCount();
};

}  // namespace velk
