// The journal. Get answers the installed manager; without set-up it is a manager that keeps a
// JournalRecord of every record it receives (JournalProvider installs another, or none).
#pragma once

#include "VelkJournalInterface/IJournalDefinitionData.h"

namespace velk {

class VELK_INTERFACE IJournalManager {
public:
    virtual ~IJournalManager() = default;
    static IJournalManager* Get();
    virtual void RecordDefinitionData(OwnerPtr<IJournalDefinitionData> data) = 0;
};

}  // namespace velk
