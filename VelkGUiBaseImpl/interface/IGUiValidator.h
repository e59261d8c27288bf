// A validator of an input field's text, as the view layer sees it. Whoever creates one hands it
// out as an OwnerPtr; the holder owns it.
#pragma once

#include <string>

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE IGUiValidator {
public:
    virtual ~IGUiValidator() = default;
    virtual std::wstring GetTooltip() = 0;
    virtual bool SetTooltip(const std::wstring& tip) = 0;
    virtual bool ValidateInput(const std::wstring& input) = 0;
};

}  // namespace velk
