/*
 * Keeps a process-wide map from document address to its top active edit mode, and a list of the
 * addresses asked about. Documents are only compared, never called.
 */
#include <map>
#include <vector>

#include "VelkModelInterface/EditModeProvider.h"
#include "VelkModelInterface/IEditMode.h"

namespace velk {

namespace {

struct State {
    std::map<const IDocument*, IEditMode*> topActive;
    std::vector<const IDocument*> queries;
};

State& GetState() {
    static State* pState = new State();  // still read by unload-time teardown
    return *pState;
}

}  // namespace

IEditMode* IEditMode::GetTopActiveEditMode(const IDocument* pDocument) {
    State& state = GetState();
    // Logged before the look-up, so null and unknown documents are listed too.
    state.queries.push_back(pDocument);
    // Using find keeps a query from adding an entry.
    auto it = state.topActive.find(pDocument);
    return it == state.topActive.end() ? nullptr : it->second;
}

void EditModeProvider::SetTopActiveEditMode(const IDocument* pDocument, IEditMode* pEditMode) {
    // Null removes the entry, so the map never stores a null edit mode.
    if (pEditMode == nullptr) {
        GetState().topActive.erase(pDocument);
    } else {
        GetState().topActive[pDocument] = pEditMode;
    }
}

std::vector<const IDocument*> EditModeProvider::GetQueries() {
    return GetState().queries;
}

void EditModeProvider::Reset() {
    GetState().topActive.clear();
    GetState().queries.clear();
}

}  // namespace velk
