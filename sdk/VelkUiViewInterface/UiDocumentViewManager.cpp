/*
 * Chooses between an installed manager and a default one through two file-level variables. Install
 * sets a flag beside the pointer, because an installed null has to be told apart from nothing
 * installed. Reset clears both and also empties the default manager's current document.
 */
#include "VelkUiViewInterface/IUiDocumentViewManager.h"
#include "VelkUiViewInterface/UiDocumentViewManagerProvider.h"

namespace velk {

namespace {

class DefaultUiDocumentViewManager final : public IUiDocumentViewManager {
public:
    IUiDocument* GetCurrentUiDocument() override { return pCurrent; }
    IUiDocument* pCurrent = nullptr;
};

DefaultUiDocumentViewManager& Default() {
    // Made on first use and not deleted, so its address stays valid even during static
    // destruction.
    static DefaultUiDocumentViewManager* pManager = new DefaultUiDocumentViewManager();
    return *pManager;
}

IUiDocumentViewManager* g_pInstalled = nullptr;
bool g_installed = false;

}  // namespace

IUiDocumentViewManager* IUiDocumentViewManager::Get() {
    return g_installed ? g_pInstalled : &Default();
}

void UiDocumentViewManagerProvider::Install(IUiDocumentViewManager* pManager) {
    g_pInstalled = pManager;
    g_installed = true;
}

void UiDocumentViewManagerProvider::Reset() {
    g_pInstalled = nullptr;
    g_installed = false;
    Default().pCurrent = nullptr;
}

IUiDocumentViewManager* UiDocumentViewManagerProvider::GetDefault() {
    return &Default();
}

void UiDocumentViewManagerProvider::SetDefaultCurrentUiDocument(IUiDocument* pUiDocument) {
    Default().pCurrent = pUiDocument;
}

}  // namespace velk
