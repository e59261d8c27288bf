// A host built against the installed package: it takes the factory from its access point, makes
// a label, registers it in the UI manager's library, changes it through its interface, deletes it
// there and checks what the journal received.
#include <iostream>
#include <string>
#include <utility>

#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/ControlDefinitionChangeType.h"
#include "interface/IControlDefinitionFactory.h"
#include "interface/IControlDefinitionLibrary.h"
#include "interface/ILabelDefinition.h"
#include "interface/IUiManager.h"
#include "interface/OwnerPtr.h"

// Each step relies on the one before, so the first failure ends the program with 1; 0 means that
// all of them passed.
int main() {
    // The check at the end expects exactly three records, so older ones must go first.
    velk::JournalProvider::ClearRecords();
    velk::IControlDefinitionFactory* pFactory =
        velk::GUiBaseInterfaceProvider::GetControlDefinitionFactory();
    if (pFactory == nullptr) {
        std::cerr << "no factory in the access point\n";
        return 1;
    }
    velk::OwnerPtr<velk::ILabelDefinition> label =
        pFactory->CreateLabel(L"host.label", L"ready", L"state");
    // Taken before the move below, which hands the label to the library and leaves the owning
    // pointer without it.
    velk::ILabelDefinition* pLabel = label.get();
    velk::IControlDefinitionLibrary* pLibrary =
        pFactory->GetUiManager()->GetControlDefinitionLibrary();
    // Looking the label up by its key must give the same object, not a copy.
    if (!pLibrary->AddControlDefinition(std::move(label)) ||
        pLibrary->GetControlDefinition(L"host.label") != pLabel) {
        std::cerr << "registering failed\n";
        return 1;
    }
    if (!pLabel->SetCaption(L"busy") || pLabel->GetCaption() != L"busy") {
        std::cerr << "changing the caption failed\n";
        return 1;
    }
    // The library destroys the label here, so pLabel may afterwards only be compared, not
    // dereferenced.
    if (!pLibrary->DeleteControlDefinition(L"host.label")) {
        std::cerr << "deleting failed\n";
        return 1;
    }

    const auto records = velk::JournalProvider::GetRecords();
    // The size is tested first, so the short-circuit keeps the indexing below within the list.
    if (records.size() != 3 || records[0].kind != velk::CDCT_EventCreated ||
        records[0].pDefinition != pLabel || records[1].kind != velk::CDCT_StateChanged ||
        records[2].kind != velk::CDCT_EventDestroyed) {
        std::cerr << "the journal did not receive the creation, the change and the destruction\n";
        return 1;
    }
    std::cout << "consumer host: journal records of kinds " << records[0].kind << ", "
              << records[1].kind << " and " << records[2].kind << "\n";
    return 0;
}
