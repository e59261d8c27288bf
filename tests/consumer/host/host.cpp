// A host built against the installed package: it makes a definition, registers it in the UI
// manager's library, deletes it there and checks what the journal received.
#include <iostream>
#include <string>

#include "Event/ControlDefinitionChangeEvent.h"
#include "UiManager.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionLibrary.h"
#include "interface/OwnerPtr.h"

namespace {

// The host's own control kind, owning the library's change event.
class HostDefinition : public velk::IControlDefinition {
public:
    explicit HostDefinition(std::wstring id)
        : m_id(std::move(id)), m_changeEvent(L"HostDefineChangeEvent", this) {}

    std::wstring GetId() const override { return m_id; }
    std::wstring GetCaption() const override { return m_id; }
    std::wstring GetTooltip() const override { return m_id; }
    bool IsVisible() const override { return true; }
    bool IsEnabled() const override { return true; }
    velk::ControlDefinitionType GetType() const override { return velk::CDT_Label; }

private:
    std::wstring m_id;
    velk::ControlDefinitionChangeEvent m_changeEvent;
};

}  // namespace

int main() {
    velk::JournalProvider::ClearRecords();
    velk::IControlDefinitionLibrary* pLibrary =
        velk::UiManager::GetInstance()->GetControlDefinitionLibrary();
    auto* pDefinition = new HostDefinition(L"host.label");
    if (!pLibrary->AddControlDefinition(velk::OwnerPtr<velk::IControlDefinition>(pDefinition)) ||
        pLibrary->GetControlDefinition(L"host.label") != pDefinition) {
        std::cerr << "registering failed\n";
        return 1;
    }
    if (!pLibrary->DeleteControlDefinition(L"host.label")) {
        std::cerr << "deleting failed\n";
        return 1;
    }

    const auto records = velk::JournalProvider::GetRecords();
    if (records.size() != 2 || records[0].kind != velk::CDCT_EventCreated ||
        records[1].kind != velk::CDCT_EventDestroyed) {
        std::cerr << "the journal did not receive the creation and the destruction\n";
        return 1;
    }
    std::cout << "consumer host: journal records of kinds " << records[0].kind << " and "
              << records[1].kind << "\n";
    return 0;
}
