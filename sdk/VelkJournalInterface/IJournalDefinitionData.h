// A journal record of one definition change. Create makes one (or nothing, when the journal
// declines); the record is handed with its ownership to the journal manager.
#pragma once

#include "VelkJournalInterface/VelkJournalInterfaceExport.h"
#include "interface/Any.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_INTERFACE IJournalDefinitionData {
public:
    virtual ~IJournalDefinitionData() = default;
    static OwnerPtr<IJournalDefinitionData> Create();
    virtual void SetData(Any data) = 0;
    virtual const Any& GetData() const = 0;
};

}  // namespace velk
