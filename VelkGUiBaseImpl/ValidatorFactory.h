// Creates the input-field validators: each call builds a new wrapper over a new value validator,
// and the caller owns both through the returned OwnerPtr. Every factory registers itself through
// IValidatorFactory::Set when built and passes null when destroyed; the library builds one at load.
#pragma once

#include <set>
#include <string>

#include "interface/IGUiValidator.h"
#include "interface/IValidatorFactory.h"
#include "interface/OwnerPtr.h"

namespace velk {

class ValidatorFactory : public IValidatorFactory {
public:
    ValidatorFactory();
    ~ValidatorFactory() override;

    OwnerPtr<IGUiValidator> CreateNumberValidator(double minimum, double maximum, int decimals,
                                                  const std::wstring& tip, bool minimumIncluded,
                                                  bool maximumIncluded) override;
    OwnerPtr<IGUiValidator> CreateNumberValidator() override;
    OwnerPtr<IGUiValidator> CreateSequenceValidator(int minimum, int maximum, int step, int origin,
                                                    const std::wstring& tip) override;
    OwnerPtr<IGUiValidator> CreateSequenceValidator() override;
    OwnerPtr<IGUiValidator> CreateCollectionValidator(const std::set<double>& values,
                                                      const std::wstring& tip) override;

    // A copy would unregister on destruction without having registered.
    ValidatorFactory(const ValidatorFactory&) = delete;
    ValidatorFactory& operator=(const ValidatorFactory&) = delete;
};

}  // namespace velk
