// How a host or a test sets the top active edit mode that IEditMode::GetTopActiveEditMode answers
// for a document, and reads which documents it was asked about.
#pragma once

#include <vector>

#include "VelkModelInterface/IEditMode.h"

namespace velk {

class VELK_MODEL_API EditModeProvider {
public:
    // Neither is owned; a null edit mode leaves the document with none active.
    static void SetTopActiveEditMode(const IDocument* pDocument, IEditMode* pEditMode);
    static std::vector<const IDocument*> GetQueries();
    // No document has an active edit mode; no queries.
    static void Reset();
};

}  // namespace velk
