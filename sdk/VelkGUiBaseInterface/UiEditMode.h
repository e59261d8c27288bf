// Makes the UI edit mode for a document, a UI document and an edit-mode type. Without set-up it
// makes a RecordingUiEditMode; GUiBaseInterfaceProvider installs another maker.
#pragma once

#include <string>

#include "VelkGUiBaseInterface/VelkGUiBaseInterfaceExport.h"
#include "VelkModelInterface/IDocument.h"
#include "interface/IUiEditMode.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_INTERFACE_API UiEditMode {
public:
    static OwnerPtr<IUiEditMode> CreateUIEditMode(IDocument* pDocument, int uiDocumentId,
                                                  std::wstring editModeType);
};

}  // namespace velk
