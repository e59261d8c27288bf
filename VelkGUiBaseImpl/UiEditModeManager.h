// Keeps at most one UI edit mode, that of the UI document last synchronised, in line with the top
// active edit mode of its document, and announces each change on the UI event manager's event.
// It owns the UI edit modes it keeps; the UI manager owns it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VelkGUiBaseImplExport.h"
#include "VelkModelInterface/IEditMode.h"
#include "interface/IUiEditMode.h"
#include "interface/IUiEditModeManager.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API UiEditModeManager : public IUiEditModeManager {
public:
    UiEditModeManager();
    // Destroys the kept UI edit modes in order, without clearing their UI.
    ~UiEditModeManager() override;

    UiEditModeManager(const UiEditModeManager&) = delete;
    UiEditModeManager& operator=(const UiEditModeManager&) = delete;

    IUiEditModeBehavior* GetUiEditModeBehavior(IUiDocument* pUiDocument) override;
    bool SyncUiEditMode(IUiDocument* pUiDocument) override;
    bool UpdateEditModeUi(IUiDocument* pUiDocument) override;
    IUiEditModeEvent* GetUiEditModeEvent() override;
    void ClearUiEditModes() override;
    void ClearUiEditMode(IUiDocument* pUiDocument) override;

private:
    // Every outside call (a UI edit mode's, a UI document's, an edit mode's) may call back into
    // this manager and destroy kept modes, and a mode made then may get a freed one's address.
    // So a kept mode is recognised across such calls by the serial it was stored under, never by
    // its address or position. Serial 0 is none.
    std::uint64_t FindUiEditMode(int uiDocumentId) const;
    IUiEditMode* GetKept(std::uint64_t serial) const;
    std::uint64_t Keep(OwnerPtr<IUiEditMode> opUiEditMode);
    OwnerPtr<IUiEditMode> Detach(std::uint64_t serial);
    // Puts the new mode (if any) in the old one's place under a fresh serial, written to
    // newSerial, and hands the old one back to be destroyed, so nothing its destructor reaches
    // finds an empty entry. Empty if the old one is no longer kept; the new one is then left
    // with the caller.
    OwnerPtr<IUiEditMode> Replace(std::uint64_t serial, OwnerPtr<IUiEditMode>& opNew,
                                  std::uint64_t& newSerial);
    // Steps of a synchronisation that finds no entry for the UI document.
    bool DropAllAndCreate(IDocument* pDoc, int uiDocumentId, IEditMode* pTopEditMode);
    void DestroyAll();

    std::vector<OwnerPtr<IUiEditMode>> m_opCurrentUIEditModes;
    bool m_bSyncingUiEditMode;
    // The serial of each kept mode, at the same position as the mode.
    std::vector<std::uint64_t> m_uiEditModeSerials;
    std::uint64_t m_lastUiEditModeSerial;
};

}  // namespace velk
