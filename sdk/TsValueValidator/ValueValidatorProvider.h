// How a host or a test follows the value validators: which are alive, which was made last and
// how many were made and destroyed. Reset clears the counts and the last one made; the set of
// living validators always stays true.
#pragma once

#include <cstddef>

#include "TsValueValidator/TsValueValidatorExport.h"
#include "TsValueValidator/ValidatorBase.h"

namespace velk {

class TS_VALUE_VALIDATOR_API ValueValidatorProvider {
public:
    static void Reset();

    // The validator constructed last, or null once it is destroyed or after Reset.
    static ValidatorBase* GetLastCreated();
    static bool IsAlive(const ValidatorBase* pValidator);
    static std::size_t GetCreatedCount();
    static std::size_t GetDestroyedCount();
};

}  // namespace velk
