// The application's register of control definitions by identifier. It owns every definition
// moved into it, in the order of adding, and its own event, on which it announces each deletion
// before the definition is destroyed. Lookups answer raw pointers; the library keeps ownership.
// Its list watch, destroyed with it, tells a search interrupted by a definition's answer whether
// the library still lives.
#pragma once

#include <string>
#include <vector>

#include "ControlDefinition/ListWatch.h"
#include "Event/ControlDefinitionLibraryEvent.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionLibrary.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API ControlDefinitionLibrary : public IControlDefinitionLibrary {
public:
    ControlDefinitionLibrary();
    ControlDefinitionLibrary(const ControlDefinitionLibrary&) = delete;
    ControlDefinitionLibrary& operator=(const ControlDefinitionLibrary&) = delete;
    ~ControlDefinitionLibrary() override;

    bool AddControlDefinition(OwnerPtr<IControlDefinition> definition) override;
    IControlDefinition* GetControlDefinition(const std::wstring& id) const override;
    bool DeleteControlDefinition(const std::wstring& id) override;
    IControlDefinitionLibraryEvent* GetEvent() override;
    std::vector<const IControlDefinition*> GetAllIControlDefinition() const override;

private:
    std::vector<OwnerPtr<IControlDefinition>> m_opControlDefinitions;
    OwnerPtr<ControlDefinitionLibraryEvent> m_opEvent;
    ListWatch m_listWatch;  // last: it lives until the destructor's body has run
};

}  // namespace velk
