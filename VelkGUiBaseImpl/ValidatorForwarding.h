// What the three validator wrappers share: a request goes to the wrapped value validator with an
// empty argument list and its answer comes back unchanged; a wrapper that holds none warns its
// own message under its own operation's name and answers the neutral value.
#pragma once

#include <string>

#include "CallSite.h"
#include "TsValueValidator/ValidatorBase.h"

namespace velk {

class ValidatorForwarding {
public:
    static std::wstring GetTooltip(ValidatorBase* pValidator, const CallSite& site,
                                   const wchar_t* missingMessage);
    static bool SetTooltip(ValidatorBase* pValidator, const std::wstring& tip, const CallSite& site,
                           const wchar_t* missingMessage);
    static bool ValidateInput(const ValidatorBase* pValidator, const std::wstring& input,
                              const CallSite& site, const wchar_t* missingMessage);
};

}  // namespace velk
