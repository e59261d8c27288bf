// Keeps at most one UI edit mode, that of the UI document last synchronised, in line with the top
// active edit mode of its document, and announces each change on the UI event manager's event.
// It owns the UI edit modes it keeps; the UI manager owns it.
#pragma once

#include <vector>

#include "VelkGUiBaseImplExport.h"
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
    // Every UI edit mode may call back into this manager from UpdateUi, ClearUi or its
    // destructor, so kept modes are tracked by address, never by position, across such calls.
    IUiEditMode* FindUiEditMode(int uiDocumentId) const;
    bool IsKept(const IUiEditMode* pUiEditMode) const;
    OwnerPtr<IUiEditMode> Detach(const IUiEditMode* pUiEditMode);
    // Puts the new mode (if any) in the old one's place and hands the old one back to be
    // destroyed, so nothing its destructor reaches finds an empty entry. Empty if the old one is
    // no longer kept; the new one is then left with the caller.
    OwnerPtr<IUiEditMode> Replace(const IUiEditMode* pOld, OwnerPtr<IUiEditMode>& opNew);
    void DestroyAll();

    std::vector<OwnerPtr<IUiEditMode>> m_opCurrentUIEditModes;
    bool m_bSyncingUiEditMode;
};

}  // namespace velk
