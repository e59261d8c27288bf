// An edit mode of a model document. GetTopActiveEditMode answers the document's top active edit
// mode; without set-up no document has one (EditModeProvider sets them).
#pragma once

#include <string>

#include "VelkModelInterface/IDocument.h"
#include "VelkModelInterface/VelkModelInterfaceExport.h"

namespace velk {

class VELK_INTERFACE IEditMode {
public:
    virtual ~IEditMode() = default;
    // The top active edit mode of the document, or null when none is active; not owned.
    static IEditMode* GetTopActiveEditMode(const IDocument* pDocument);
    virtual std::wstring GetEditModeType() = 0;
};

}  // namespace velk
