// A UI document: the view of one model document, with an identifier of its own. The view layer
// owns it and the model document behind it; callers only hold pointers.
#pragma once

#include "VelkModelInterface/IDocument.h"
#include "VelkUiViewInterface/VelkUiViewInterfaceExport.h"

namespace velk {

class VELK_INTERFACE IUiDocument {
public:
    virtual ~IUiDocument() = default;
    virtual int GetId() const = 0;
    // The model document behind this UI document, or null.
    virtual IDocument* GetDbDocument() const = 0;
};

}  // namespace velk
