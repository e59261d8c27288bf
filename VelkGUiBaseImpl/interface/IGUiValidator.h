// A validator of an input field's text, as the view layer sees it. Whoever creates one hands it
// out as an OwnerPtr; the holder owns it.
#pragma once

#include <string>

#include "VelkDevService/VelkDevServiceExport.h"

namespace velk {

class VELK_INTERFACE IGUiValidator {
public:
    virtual ~IGUiValidator() = default;
    // The value validator's tip, its rule's text while none was set; empty when none is held.
    virtual std::wstring GetTooltip() = 0;
    // True for any text, the empty one included; false only when no value validator is held.
    virtual bool SetTooltip(const std::wstring& tip) = 0;
    // The input reaches the value validator unchanged, empty included; so does its answer.
    virtual bool ValidateInput(const std::wstring& input) = 0;
};

}  // namespace velk
