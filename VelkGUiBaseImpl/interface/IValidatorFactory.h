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
    virtual OwnerPtr<IGUiValidator> CreateNumberValidator(double minimum, double maximum,
                                                          int decimals, const std::wstring& tip,
                                                          bool minimumIncluded,
                                                          bool maximumIncluded) = 0;
    virtual OwnerPtr<IGUiValidator> CreateNumberValidator() = 0;
    virtual OwnerPtr<IGUiValidator> CreateSequenceValidator(int minimum, int maximum, int step,
                                                            int origin,
                                                            const std::wstring& tip) = 0;
    virtual OwnerPtr<IGUiValidator> CreateSequenceValidator() = 0;
    virtual OwnerPtr<IGUiValidator> CreateCollectionValidator(const std::set<double>& values,
                                                              const std::wstring& tip) = 0;

protected:
    void Set(IValidatorFactory* pFactory);
};

}  // namespace velk
