// A model document. This library only passes documents on and compares their addresses; the
// host owns every document.
#pragma once

#include "VelkModelInterface/VelkModelInterfaceExport.h"

namespace velk {

class VELK_INTERFACE IDocument {
public:
    virtual ~IDocument() = default;
};

}  // namespace velk
