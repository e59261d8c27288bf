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
    virtual IDocument* GetDocument() = 0;
    virtual int GetUiDocumentId() = 0;
    virtual std::wstring GetEditModeType() = 0;
    virtual IUiEditModeBehavior* GetUiEditModeBehavior() = 0;
    virtual void UpdateUi() = 0;
    virtual void ClearUi() = 0;
};

}  // namespace velk
