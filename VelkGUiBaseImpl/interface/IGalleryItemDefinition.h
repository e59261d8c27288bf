// One pictured item of a gallery: immutable after construction. The gallery owns it; pointers to
// it stay valid until the gallery deletes it or is destroyed.
#pragma once

#include <string>

#include "interface/Any.h"
#include "interface/IUnCommandControlDefinition.h"

namespace velk {

class VELK_INTERFACE IGalleryItemDefinition : public IUnCommandControlDefinition {
public:
    ~IGalleryItemDefinition() override = default;
    // Absolute once given non-empty; empty when it was given empty.
    virtual std::wstring GetIconPath() const = 0;
    // A copy of the value given at construction (empty when none was given).
    virtual Any GetUserData() const = 0;
};

}  // namespace velk
