// The factory of input validators. The library's one factory registers itself through Set when
// built and unregisters when destroyed; every validator it creates is owned by the caller.
#pragma once

#include <set>
#include <string>

#include "VelkDevService/VelkDevServiceExport.h"
#include "interface/IGUiValidator.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_INTERFACE IValidatorFactory {
public:
    virtual ~IValidatorFactory() = default;
    // A new wrapper and value validator per call, arguments unchecked; the caller owns it.
    virtual OwnerPtr<IGUiValidator> CreateNumberValidator(double minimum, double maximum,
                                                          int decimals, const std::wstring& tip,
                                                          bool minimumIncluded,
                                                          bool maximumIncluded) = 0;
    // As above, with the value validator's defaults.
    virtual OwnerPtr<IGUiValidator> CreateNumberValidator() = 0;
    // A new wrapper and value validator per call, arguments unchecked; the caller owns it.
    virtual OwnerPtr<IGUiValidator> CreateSequenceValidator(int minimum, int maximum, int step,
                                                            int origin,
                                                            const std::wstring& tip) = 0;
    // As above, with the value validator's defaults.
    virtual OwnerPtr<IGUiValidator> CreateSequenceValidator() = 0;
    // A new wrapper per call, an empty set included; the caller owns it.
    virtual OwnerPtr<IGUiValidator> CreateCollectionValidator(const std::set<double>& values,
                                                              const std::wstring& tip) = 0;

protected:
    // The library's factory passes itself when built and null when destroyed.
    void Set(IValidatorFactory* pFactory);
};

}  // namespace velk
