// The host executable's folder, and the rule by which definition constructors make a given icon
// path absolute against it. Both compute afresh on every call; nothing is cached.
#pragma once

#include <string>

namespace velk {

// The folder of the host process's executable with its trailing '/'; empty when the path cannot
// be read or holds no separator.
std::wstring GetExecutableDirectory();

// Empty stays empty; anything else is made absolute against GetExecutableDirectory().
std::wstring ResolveIconPath(const std::wstring& iconPath);

}  // namespace velk
