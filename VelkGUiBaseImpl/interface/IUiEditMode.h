// The UI side of one model edit mode, made for a document and a UI document: it brings the UI in
// line with the edit mode and tells which commands it allows.
#pragma once

#include <string>

#include "VelkModelInterface/IDocument.h"
#include "interface/IUiEditModeBehavior.h"

namespace velk {

class VELK_INTERFACE IUiEditMode {
public:
    virtual ~IUiEditMode() = default;
    // The document it was made for; not owned.
    virtual IDocument* GetDocument() = 0;
    // Its UI document's identifier: UI documents are matched by it, never by pointer.
    virtual int GetUiDocumentId() = 0;
    // Compared exactly, case-sensitively, with the type of the document's top edit mode.
    virtual std::wstring GetEditModeType() = 0;
    // Handed out unchanged; the UI edit mode keeps ownership.
    virtual IUiEditModeBehavior* GetUiEditModeBehavior() = 0;
    // Called after it is created or replaced, and by UpdateEditModeUi.
    virtual void UpdateUi() = 0;
    // Called before it is removed or replaced; not when the manager is destroyed with it.
    virtual void ClearUi() = 0;
};

}  // namespace velk
