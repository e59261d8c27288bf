/*
 * Turns each request into a newly allocated number, sequence or collection validator, handed out
 * through the common interface. The factory keeps no pointer to what it creates and gives none to
 * itself, so its only lasting effect is the registration made and cleared by its constructor and
 * destructor.
 */
#include "ValidatorFactory.h"

#include "CollectionValidatorImpl.h"
#include "NumberValidatorImpl.h"
#include "SequenceValidatorImpl.h"

namespace velk {

ValidatorFactory::ValidatorFactory() {
    // A second factory would take over the registration, and destroying either one would then
    // leave none registered.
    Set(this);
}

// Unregisters whichever factory is registered: there is only ever meant to be one.
ValidatorFactory::~ValidatorFactory() {
    Set(nullptr);
}

OwnerPtr<IGUiValidator> ValidatorFactory::CreateNumberValidator(double minimum, double maximum,
                                                                int decimals,
                                                                const std::wstring& tip,
                                                                bool minimumIncluded,
                                                                bool maximumIncluded) {
    // Arguments pass through unchecked: a minimum above the maximum is not refused here.
    return OwnerPtr<NumberValidatorImpl>(
        new NumberValidatorImpl(minimum, maximum, decimals, tip, minimumIncluded, maximumIncluded));
}

OwnerPtr<IGUiValidator> ValidatorFactory::CreateNumberValidator() {
    return OwnerPtr<NumberValidatorImpl>(new NumberValidatorImpl());
}

OwnerPtr<IGUiValidator> ValidatorFactory::CreateSequenceValidator(int minimum, int maximum,
                                                                  int step, int origin,
                                                                  const std::wstring& tip) {
    return OwnerPtr<SequenceValidatorImpl>(
        new SequenceValidatorImpl(minimum, maximum, step, origin, tip));
}

OwnerPtr<IGUiValidator> ValidatorFactory::CreateSequenceValidator() {
    return OwnerPtr<SequenceValidatorImpl>(new SequenceValidatorImpl());
}

// An empty set is passed on too; duplicates have already collapsed in the std::set.
OwnerPtr<IGUiValidator> ValidatorFactory::CreateCollectionValidator(const std::set<double>& values,
                                                                    const std::wstring& tip) {
    return OwnerPtr<CollectionValidatorImpl>(new CollectionValidatorImpl(values, tip));
}

}  // namespace velk
