#include "UiEditModeManager.h"

#include <string>
#include <utility>

#include "DebugWarn.h"
#include "Event/UiEditModeEvent.h"
#include "Event/UiEditModeEventArgs.h"
#include "UiEventManager.h"
#include "VelkCommandAction/ActionManager.h"
#include "VelkCommandAction/CmdAvailibilityUtils.h"
#include "VelkDevService/AssertHelper.h"
#include "VelkGUiBaseInterface/UiEditMode.h"
#include "VelkModelInterface/IEditMode.h"
#include "VelkUiViewInterface/IUiDocument.h"

namespace velk {

namespace {

// Clears the synchronising flag on every way out, an exception's included.
class SyncingFlagGuard {
public:
    explicit SyncingFlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    SyncingFlagGuard(const SyncingFlagGuard&) = delete;
    SyncingFlagGuard& operator=(const SyncingFlagGuard&) = delete;
    ~SyncingFlagGuard() { m_flag = false; }

private:
    bool& m_flag;
};

// While the family's default modify command runs, the UI of an unchanged edit mode is refreshed.
bool IsFamilyDefaultModifyRunning() {
    if (!CmdAvailibilityUtils::IsInProfileFamilyEnvironment()) {
        return false;
    }
    IAction* pAction = ActionManager::CurrentAction();
    return pAction != nullptr && pAction->GetCommandId() == L"tsFamilyDefaultModifyCmd";
}

// Reported, and the synchronisation goes on.
void ReportDocumentMismatch(int line) {
    if (IsAssertEnabled()) {
        AssertHelper::GetInstance()->Assert(
            L"m_opCurrentUIEditModes[curUIEditModeIdx]->GetDocument() == pDoc", L"" __FILE__, line);
    } else {
        DumpAssertToLog("m_opCurrentUIEditModes[curUIEditModeIdx]->GetDocument() == pDoc", __FILE__,
                        line, "velk::UiEditModeManager::SyncUiEditMode");
    }
}

}  // namespace

UiEditModeManager::UiEditModeManager() : m_bSyncingUiEditMode(false) {}

UiEditModeManager::~UiEditModeManager() {
    DestroyAll();
}

IUiEditModeBehavior* UiEditModeManager::GetUiEditModeBehavior(IUiDocument* pUiDocument) {
    if (pUiDocument == nullptr) {
        return nullptr;
    }
    IUiEditMode* pUiEditMode = FindUiEditMode(pUiDocument->GetId());
    return pUiEditMode == nullptr ? nullptr : pUiEditMode->GetUiEditModeBehavior();
}

bool UiEditModeManager::SyncUiEditMode(IUiDocument* pUiDocument) {
    if (pUiDocument == nullptr) {
        return false;
    }
    const int uiDocumentId = pUiDocument->GetId();
    IUiEditMode* pCurrent = FindUiEditMode(uiDocumentId);
    IDocument* pDoc = pUiDocument->GetDbDocument();
    if (pDoc == nullptr) {
        return false;
    }
    IEditMode* pTopEditMode = IEditMode::GetTopActiveEditMode(pDoc);
    if (m_bSyncingUiEditMode) {
        return false;
    }
    const SyncingFlagGuard guard(m_bSyncingUiEditMode);
    // The document and edit-mode look-ups are outside calls too: find the entry again.
    if (pCurrent != nullptr && !IsKept(pCurrent)) {
        pCurrent = FindUiEditMode(uiDocumentId);
    }

    // Whether this synchronisation itself removed, replaced or stored a UI edit mode.
    bool changed = false;
    if (pCurrent == nullptr) {
        if (pTopEditMode == nullptr) {
            return false;
        }
        const std::wstring topType = pTopEditMode->GetEditModeType();
        // Every kept UI edit mode goes, whichever UI document it belongs to.
        while (!m_opCurrentUIEditModes.empty()) {
            IUiEditMode* pOld = m_opCurrentUIEditModes.front().get();
            pOld->ClearUi();
            OwnerPtr<IUiEditMode> opOld = Detach(pOld);  // empty if a callback removed it
            if (opOld) {
                changed = true;
                opOld = nullptr;
            }
        }
        OwnerPtr<IUiEditMode> opNew = UiEditMode::CreateUIEditMode(pDoc, uiDocumentId, topType);
        IUiEditMode* pNew = opNew.get();
        if (pNew != nullptr) {
            m_opCurrentUIEditModes.push_back(std::move(opNew));
            changed = true;
            pNew->UpdateUi();
        }
    } else if (pTopEditMode == nullptr) {
        pCurrent->ClearUi();
        OwnerPtr<IUiEditMode> opOld = Detach(pCurrent);
        if (opOld) {
            changed = true;
            opOld = nullptr;
        }
    } else {
        if (pCurrent->GetDocument() != pDoc) {
            ReportDocumentMismatch(__LINE__);
        }
        const std::wstring topType = pTopEditMode->GetEditModeType();
        if (pCurrent->GetEditModeType() == topType) {
            if (IsFamilyDefaultModifyRunning() && IsKept(pCurrent)) {
                pCurrent->UpdateUi();
            }
            return false;
        }
        pCurrent->ClearUi();
        OwnerPtr<IUiEditMode> opNew = UiEditMode::CreateUIEditMode(pDoc, uiDocumentId, topType);
        IUiEditMode* pNew = opNew.get();
        OwnerPtr<IUiEditMode> opOld = Replace(pCurrent, opNew);
        if (opOld) {
            changed = true;
        } else if (pNew != nullptr) {
            // A callback of ClearUi removed the old mode already: the new one is simply kept.
            m_opCurrentUIEditModes.push_back(std::move(opNew));
            changed = true;
        }
        opOld = nullptr;
        if (pNew != nullptr && IsKept(pNew)) {
            pNew->UpdateUi();
        }
    }
    if (!changed) {
        return false;
    }

    auto* pEvent =
        dynamic_cast<UiEditModeEvent*>(UiEventManager::GetInstance()->GetUiEditModeEvent());
    if (pEvent == nullptr) {
        VELK_DEBUG_WARN("velk::UiEditModeManager::SyncUiEditMode",
                        L"同步编辑模式时获取编辑模式事件对象失败。");
        return false;
    }
    UiEditModeEventArgs args(UEMET_UiEditModeChanged);
    pEvent->Emit(&args);
    return true;
}

bool UiEditModeManager::UpdateEditModeUi(IUiDocument* pUiDocument) {
    if (pUiDocument == nullptr) {
        return false;
    }
    IUiEditMode* pUiEditMode = FindUiEditMode(pUiDocument->GetId());
    if (pUiEditMode == nullptr) {
        return false;
    }
    pUiEditMode->UpdateUi();
    return true;
}

IUiEditModeEvent* UiEditModeManager::GetUiEditModeEvent() {
    return UiEventManager::GetInstance()->GetUiEditModeEvent();
}

void UiEditModeManager::ClearUiEditModes() {
    std::vector<IUiEditMode*> toClear;
    for (const auto& entry : m_opCurrentUIEditModes) {
        toClear.push_back(entry.get());
    }
    for (IUiEditMode* pUiEditMode : toClear) {
        if (IsKept(pUiEditMode)) {
            pUiEditMode->ClearUi();
        }
    }
    DestroyAll();
}

void UiEditModeManager::ClearUiEditMode(IUiDocument* pUiDocument) {
    if (pUiDocument == nullptr) {
        return;
    }
    const int uiDocumentId = pUiDocument->GetId();
    // Modes before the one removed do not belong to the UI document, so looking again from the
    // first is the walk going on with the one that took its place.
    while (IUiEditMode* pUiEditMode = FindUiEditMode(uiDocumentId)) {
        pUiEditMode->ClearUi();
        OwnerPtr<IUiEditMode> opUiEditMode = Detach(pUiEditMode);
        opUiEditMode = nullptr;
    }
}

IUiEditMode* UiEditModeManager::FindUiEditMode(int uiDocumentId) const {
    for (const auto& entry : m_opCurrentUIEditModes) {
        if (entry->GetUiDocumentId() == uiDocumentId) {
            return entry.get();
        }
    }
    return nullptr;
}

bool UiEditModeManager::IsKept(const IUiEditMode* pUiEditMode) const {
    for (const auto& entry : m_opCurrentUIEditModes) {
        if (entry.get() == pUiEditMode) {
            return true;
        }
    }
    return false;
}

OwnerPtr<IUiEditMode> UiEditModeManager::Detach(const IUiEditMode* pUiEditMode) {
    OwnerPtr<IUiEditMode> opNone;
    return Replace(pUiEditMode, opNone);
}

OwnerPtr<IUiEditMode> UiEditModeManager::Replace(const IUiEditMode* pOld,
                                                 OwnerPtr<IUiEditMode>& opNew) {
    for (auto it = m_opCurrentUIEditModes.begin(); it != m_opCurrentUIEditModes.end(); ++it) {
        if (it->get() == pOld) {
            OwnerPtr<IUiEditMode> opOld = std::move(*it);
            if (opNew) {
                *it = std::move(opNew);
            } else {
                m_opCurrentUIEditModes.erase(it);
            }
            return opOld;
        }
    }
    return OwnerPtr<IUiEditMode>();
}

void UiEditModeManager::DestroyAll() {
    // Taken out first: a destructor that reaches back finds no kept mode, and none is destroyed
    // twice.
    std::vector<OwnerPtr<IUiEditMode>> opDetached;
    opDetached.swap(m_opCurrentUIEditModes);
    for (auto& opUiEditMode : opDetached) {
        opUiEditMode = nullptr;
    }
}

}  // namespace velk
