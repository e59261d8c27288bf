// How a host or a test installs the manager that IJournalManager::Get answers (null included),
// makes IJournalDefinitionData::Create decline, and reads the default manager's records.
#pragma once

#include <functional>
#include <vector>

#include "VelkJournalInterface/IJournalManager.h"
#include "VelkJournalInterface/JournalRecord.h"

namespace velk {

class VELK_JOURNAL_API JournalProvider {
public:
    using Listener = std::function<void(const JournalRecord&)>;

    static void Install(IJournalManager* pManager);  // not owned; null: Get answers null
    static void Reset();                             // the default manager, Create succeeding
    static IJournalManager* GetDefault();
    static void SetCreateFails(bool fails);  // Create answers an empty record while set
    static int GetCreateCallCount();

    static std::vector<JournalRecord> GetRecords();
    static void ClearRecords();
    static Listener SetListener(Listener listener);  // an empty one removes it
};

}  // namespace velk
