// What a UI edit mode allows: which commands may run while it is active. The UI edit mode owns
// its behaviour; whoever asks for it only borrows the pointer.
#pragma once

#include <string>

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE IUiEditModeBehavior {
public:
    virtual ~IUiEditModeBehavior() = default;
    // False disables the command controls of that command while this mode is current.
    virtual bool IsCommandAllowed(const std::wstring& commandId) = 0;
};

}  // namespace velk
