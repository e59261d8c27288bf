// The UI documents and their views. Get answers the installed manager; without set-up it is a
// manager with no current UI document (UiDocumentViewManagerProvider installs another, or none).
#pragma once

#include "VelkUiViewInterface/IUiDocument.h"

namespace velk {

class VELK_INTERFACE IUiDocumentViewManager {
public:
    virtual ~IUiDocumentViewManager() = default;
    static IUiDocumentViewManager* Get();
    virtual IUiDocument* GetCurrentUiDocument() = 0;
};

}  // namespace velk
