// How a host or a test installs the manager that IUiDocumentViewManager::Get answers (null
// included), and sets the default manager's current UI document.
#pragma once

#include "VelkUiViewInterface/IUiDocumentViewManager.h"

namespace velk {

class VELK_UIVIEW_API UiDocumentViewManagerProvider {
public:
    static void Install(IUiDocumentViewManager* pManager);  // not owned; null: Get answers null
    static void Reset();  // back to the default manager, with no current UI document
    static IUiDocumentViewManager* GetDefault();
    static void SetDefaultCurrentUiDocument(IUiDocument* pUiDocument);  // not owned
};

}  // namespace velk
