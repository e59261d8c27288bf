/*
 * Supplies the journal's default manager and the switches that replace it. A caller gets a record
 * from Create, fills it with SetData and passes it to the manager from Get; the default manager
 * copies the change arguments into a JournalRecord, stores it and then tells its listener. The
 * installed manager and the Create switch are file-level variables, while the records and the
 * listener belong to the default manager and stay there when another is installed.
 */
#include <utility>

#include "VelkJournalInterface/IJournalDefinitionData.h"
#include "VelkJournalInterface/IJournalManager.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/AnyCast.h"
#include "interface/IControlDefinitionChangeEventArgs.h"

namespace velk {

namespace {

class JournalDefinitionData final : public IJournalDefinitionData {
public:
    void SetData(Any data) override { m_data = data; }
    const Any& GetData() const override { return m_data; }

private:
    Any m_data;
};

class DefaultJournalManager final : public IJournalManager {
public:
    void RecordDefinitionData(OwnerPtr<IJournalDefinitionData> data) override {
        JournalRecord record;
        if (data) {
            // Two cases leave hasArgs false: the cast finds no pointer of this type, or the
            // pointer it finds is null.
            auto* const* ppArgs = AnyCast<IControlDefinitionChangeEventArgs*>(data->GetData());
            if (ppArgs != nullptr && *ppArgs != nullptr) {
                const IControlDefinitionChangeEventArgs* pArgs = *ppArgs;
                record.hasArgs = true;
                record.kind = static_cast<int>(pArgs->GetType());
                record.pDefinition = pArgs->GetDefinition();
                record.pEvent = pArgs->GetEvent();
                record.index = pArgs->GetIndex();
                record.controlId = pArgs->GetControlId();
                record.itemText = pArgs->GetItemText();
            }
        }
        // Stored even when the data was empty or held no arguments, so every call adds one record.
        records.push_back(record);
        if (listener) {
            // The listener may record further changes or clear the records: it is given copies
            // that no change of the records can free.
            Listener copy = listener;
            const JournalRecord received = records.back();
            copy(received);
        }
    }

    using Listener = JournalProvider::Listener;
    std::vector<JournalRecord> records;
    Listener listener;
};

// Deliberately leaked: definitions destroyed at unload still report to the journal.
DefaultJournalManager& Default() {
    static DefaultJournalManager* pManager = new DefaultJournalManager();
    return *pManager;
}

IJournalManager* g_pInstalled = nullptr;
// Kept apart from the pointer because null is a valid choice: Install(nullptr) makes Get answer
// null, while Reset makes it answer the default manager.
bool g_installed = false;
bool g_createFails = false;
int g_createCalls = 0;

}  // namespace

OwnerPtr<IJournalDefinitionData> IJournalDefinitionData::Create() {
    // Counted before the check, so declined calls are included.
    ++g_createCalls;
    if (g_createFails) {
        return OwnerPtr<IJournalDefinitionData>();
    }
    return OwnerPtr<IJournalDefinitionData>(new JournalDefinitionData());
}

IJournalManager* IJournalManager::Get() {
    return g_installed ? g_pInstalled : &Default();
}

void JournalProvider::Install(IJournalManager* pManager) {
    g_pInstalled = pManager;
    g_installed = true;
}

// The default manager's records and listener and the count of Create calls survive a reset.
void JournalProvider::Reset() {
    g_pInstalled = nullptr;
    g_installed = false;
    g_createFails = false;
}

IJournalManager* JournalProvider::GetDefault() {
    return &Default();
}
void JournalProvider::SetCreateFails(bool fails) {
    g_createFails = fails;
}
int JournalProvider::GetCreateCallCount() {
    return g_createCalls;
}
std::vector<JournalRecord> JournalProvider::GetRecords() {
    return Default().records;
}
void JournalProvider::ClearRecords() {
    Default().records.clear();
}

// Works on the default manager even while another is installed. The old listener is moved out
// first so that it can be handed back to the caller.
JournalProvider::Listener JournalProvider::SetListener(Listener listener) {
    Listener previous = std::move(Default().listener);
    Default().listener = std::move(listener);
    return previous;
}

}  // namespace velk
