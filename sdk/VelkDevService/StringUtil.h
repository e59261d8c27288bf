// Number formatting and the wide-to-narrow conversion, as the line edit uses them. Stateless;
// every result is a new string owned by the caller.
#pragma once

#include <string>

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_DEVSERVICE_API StringUtil {
public:
    // Fixed notation with the given count of decimals, as printf writes it in the C locale
    // whatever the locale; a negative count counts as 0, one above 1074 (the most decimals a
    // double has) as 1074.
    static std::wstring ToWString(double value, int decimals);
    // UTF-8 copy of a wide string.
    static std::string ToString(const std::wstring& text);
};

}  // namespace velk
