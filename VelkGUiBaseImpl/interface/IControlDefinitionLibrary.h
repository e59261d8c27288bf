// The register of control definitions by identifier. Get answers the library the host has
// registered with the interface library, or null.
#pragma once

#include <string>
#include <vector>

#include "interface/IControlDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class IControlDefinitionLibraryEvent;

class VELK_INTERFACE IControlDefinitionLibrary {
public:
    virtual ~IControlDefinitionLibrary() = default;
    // Null while the host has registered none: this library registers none of its own.
    static IControlDefinitionLibrary* Get();

    // Takes ownership; false for an empty pointer or a taken identifier (then destroyed).
    virtual bool AddControlDefinition(OwnerPtr<IControlDefinition> definition) = 0;
    // Null, silently, when none has the id; the library keeps ownership.
    virtual IControlDefinition* GetControlDefinition(const std::wstring& id) const = 0;
    // Announces while the definition is still registered, then destroys it; unknown id: false.
    virtual bool DeleteControlDefinition(const std::wstring& id) = 0;
    // The library keeps ownership.
    virtual IControlDefinitionLibraryEvent* GetEvent() = 0;
    // In the order of adding; the library keeps ownership.
    virtual std::vector<const IControlDefinition*> GetAllIControlDefinition() const = 0;
};

}  // namespace velk
