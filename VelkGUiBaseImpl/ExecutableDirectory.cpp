/*
 * Cuts the executable's path down to its folder and resolves icon paths against that.
 */
#include "ExecutableDirectory.h"

#include "ExecutablePath.h"
#include "VelkDevService/FilePath.h"

namespace velk {

std::wstring GetExecutableDirectory() {
    const std::wstring path = ExecutablePath::Get();
    const std::wstring::size_type separator = path.rfind(L'/');
    if (separator == std::wstring::npos) {
        return std::wstring();
    }
    // Keeps the separator: "/opt/app/host" has its last '/' at 8, so nine characters, "/opt/app/",
    // remain.
    return path.substr(0, separator + 1);
}

std::wstring ResolveIconPath(const std::wstring& iconPath) {
    if (iconPath.empty()) {
        return std::wstring();
    }
    return FilePath::GetAbsolutePath(iconPath, GetExecutableDirectory());
}

}  // namespace velk
