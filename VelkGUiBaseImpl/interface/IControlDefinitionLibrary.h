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
    static IControlDefinitionLibrary* Get();

    virtual bool AddControlDefinition(OwnerPtr<IControlDefinition> definition) = 0;
    virtual IControlDefinition* GetControlDefinition(const std::wstring& id) const = 0;
    virtual bool DeleteControlDefinition(const std::wstring& id) = 0;
    virtual IControlDefinitionLibraryEvent* GetEvent() = 0;
    virtual std::vector<const IControlDefinition*> GetAllIControlDefinition() const = 0;
};

}  // namespace velk
