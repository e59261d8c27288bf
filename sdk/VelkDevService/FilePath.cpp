/*
 * Joins a relative path to a base folder purely as text, so "." and ".." segments stay as written.
 */
#include "VelkDevService/FilePath.h"

namespace velk {

namespace {

int g_callCount = 0;

bool IsSeparator(wchar_t c) {
    return c == L'/' || c == L'\\';
}

bool IsAbsolute(const std::wstring& path) {
    if (!path.empty() && IsSeparator(path[0])) {
        return true;
    }
    // A drive letter, as hosts on other platforms may pass.
    return path.size() >= 2 && path[1] == L':';
}

}  // namespace

std::wstring FilePath::GetAbsolutePath(const std::wstring& path, const std::wstring& baseFolder) {
    ++g_callCount;
    // An empty path stays empty rather than becoming the folder itself. L"a.png" with L"/opt/app"
    // passes this test and ends as L"/opt/app/a.png".
    if (path.empty() || IsAbsolute(path) || baseFolder.empty()) {
        return path;
    }
    if (IsSeparator(baseFolder.back())) {
        return baseFolder + path;
    }
    return baseFolder + L'/' + path;
}

int FilePath::GetAbsolutePathCallCount() {
    return g_callCount;
}

}  // namespace velk
