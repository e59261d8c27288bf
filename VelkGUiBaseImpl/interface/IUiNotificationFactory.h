// The factory of UI notifications; it needs the window they are shown over. The host provides
// it through Get; callers never own it.
#pragma once

#include <cstdint>

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE IUiNotificationFactory {
public:
    virtual ~IUiNotificationFactory() = default;
    // Null while the host provides none.
    static IUiNotificationFactory* Get();
    // Given the handle as SetUiNotificationParent received it.
    virtual bool SetParentWindow(std::uint64_t windowHandle) = 0;
};

}  // namespace velk
