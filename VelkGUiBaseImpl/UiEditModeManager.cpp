#include "UiEditModeManager.h"

#include <cstddef>
#include <cstdint>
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

UiEditModeManager::UiEditModeManager() : m_bSyncingUiEditMode(false), m_lastUiEditModeSerial(0) {}

UiEditModeManager::~UiEditModeManager() {
    DestroyAll();
}

IUiEditModeBehavior* UiEditModeManager::GetUiEditModeBehavior(IUiDocument* pUiDocument) {
    if (pUiDocument == nullptr) {
        return nullptr;
    }
    IUiEditMode* pUiEditMode = GetKept(FindUiEditMode(pUiDocument->GetId()));
    return pUiEditMode == nullptr ? nullptr : pUiEditMode->GetUiEditModeBehavior();
}

bool UiEditModeManager::SyncUiEditMode(IUiDocument* pUiDocument) {
    if (pUiDocument == nullptr) {
        return false;
    }
    const int uiDocumentId = pUiDocument->GetId();
    std::uint64_t current = FindUiEditMode(uiDocumentId);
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
    if (current != 0 && GetKept(current) == nullptr) {
        current = FindUiEditMode(uiDocumentId);
    }

    // Whether this synchronisation itself removed, replaced or stored a UI edit mode.
    bool changed = false;
    if (current == 0) {
        if (pTopEditMode == nullptr) {
            return false;
        }
        changed = DropAllAndCreate(pDoc, uiDocumentId, pTopEditMode);
    } else if (pTopEditMode == nullptr) {
        GetKept(current)->ClearUi();
        OwnerPtr<IUiEditMode> opOld = Detach(current);
        changed = static_cast<bool>(opOld);
        opOld = nullptr;
    } else {
        if (GetKept(current)->GetDocument() != pDoc) {
            ReportDocumentMismatch(__LINE__);
        }
        const std::wstring topType = pTopEditMode->GetEditModeType();
        IUiEditMode* pCurrent = GetKept(current);
        const bool sameType = pCurrent != nullptr && pCurrent->GetEditModeType() == topType;
        pCurrent = GetKept(current);
        if (pCurrent == nullptr) {
            // Removed by one of the calls since it was found: the UI document has no entry now.
            changed = DropAllAndCreate(pDoc, uiDocumentId, pTopEditMode);
        } else if (sameType) {
            if (IsFamilyDefaultModifyRunning()) {
                if (IUiEditMode* pKept = GetKept(current)) {
                    pKept->UpdateUi();
                }
            }
            return false;
        } else {
            pCurrent->ClearUi();
            // Asked again: the ClearUi may have changed the document's edit mode.
            OwnerPtr<IUiEditMode> opNew =
                UiEditMode::CreateUIEditMode(pDoc, uiDocumentId, pTopEditMode->GetEditModeType());
            std::uint64_t replacement = 0;
            OwnerPtr<IUiEditMode> opOld = Replace(current, opNew, replacement);
            if (opOld) {
                changed = true;
            } else if (opNew) {
                // A callback of ClearUi removed the old mode already: the new one is simply kept.
                replacement = Keep(std::move(opNew));
                changed = true;
            }
            opOld = nullptr;
            if (IUiEditMode* pNew = GetKept(replacement)) {
                pNew->UpdateUi();
            }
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
    IUiEditMode* pUiEditMode = GetKept(FindUiEditMode(pUiDocument->GetId()));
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
    // A ClearUi may synchronise and so store a mode of its own: it is cleared and removed in the
    // next round, so no mode leaves without its ClearUi.
    while (!m_uiEditModeSerials.empty()) {
        const std::vector<std::uint64_t> round = m_uiEditModeSerials;
        for (std::uint64_t serial : round) {
            if (IUiEditMode* pUiEditMode = GetKept(serial)) {
                pUiEditMode->ClearUi();
            }
        }
        // Taken out first: a destructor that reaches back finds none of them kept.
        std::vector<OwnerPtr<IUiEditMode>> opDetached;
        opDetached.reserve(round.size());
        for (std::uint64_t serial : round) {
            opDetached.push_back(Detach(serial));
        }
        for (auto& opUiEditMode : opDetached) {
            opUiEditMode = nullptr;
        }
    }
}

void UiEditModeManager::ClearUiEditMode(IUiDocument* pUiDocument) {
    if (pUiDocument == nullptr) {
        return;
    }
    const int uiDocumentId = pUiDocument->GetId();
    // Modes before the one removed do not belong to the UI document, so looking again from the
    // first is the walk going on with the one that took its place.
    while (const std::uint64_t serial = FindUiEditMode(uiDocumentId)) {
        GetKept(serial)->ClearUi();
        OwnerPtr<IUiEditMode> opUiEditMode = Detach(serial);
        opUiEditMode = nullptr;
    }
}

bool UiEditModeManager::DropAllAndCreate(IDocument* pDoc, int uiDocumentId,
                                         IEditMode* pTopEditMode) {
    bool changed = false;
    // Every kept UI edit mode goes, whichever UI document it belongs to.
    while (!m_uiEditModeSerials.empty()) {
        const std::uint64_t serial = m_uiEditModeSerials.front();
        GetKept(serial)->ClearUi();
        OwnerPtr<IUiEditMode> opOld = Detach(serial);  // empty if a callback removed it
        if (opOld) {
            changed = true;
            opOld = nullptr;
        }
    }
    // The type is asked only now: the ClearUi calls may have changed the document's edit mode.
    OwnerPtr<IUiEditMode> opNew =
        UiEditMode::CreateUIEditMode(pDoc, uiDocumentId, pTopEditMode->GetEditModeType());
    if (opNew) {
        const std::uint64_t serial = Keep(std::move(opNew));
        changed = true;
        GetKept(serial)->UpdateUi();
    }
    return changed;
}

std::uint64_t UiEditModeManager::FindUiEditMode(int uiDocumentId) const {
    // Asking a mode for its UI document is an outside call too: walk a copy.
    const std::vector<std::uint64_t> serials = m_uiEditModeSerials;
    for (std::uint64_t serial : serials) {
        IUiEditMode* pUiEditMode = GetKept(serial);
        if (pUiEditMode != nullptr && pUiEditMode->GetUiDocumentId() == uiDocumentId &&
            GetKept(serial) != nullptr) {
            return serial;
        }
    }
    return 0;
}

IUiEditMode* UiEditModeManager::GetKept(std::uint64_t serial) const {
    for (std::size_t i = 0; i < m_uiEditModeSerials.size(); ++i) {
        if (m_uiEditModeSerials[i] == serial) {
            return m_opCurrentUIEditModes[i].get();
        }
    }
    return nullptr;
}

std::uint64_t UiEditModeManager::Keep(OwnerPtr<IUiEditMode> opUiEditMode) {
    // Room for both first, so the two vectors never differ in length.
    m_opCurrentUIEditModes.reserve(m_opCurrentUIEditModes.size() + 1);
    m_uiEditModeSerials.reserve(m_uiEditModeSerials.size() + 1);
    const std::uint64_t serial = ++m_lastUiEditModeSerial;
    m_opCurrentUIEditModes.push_back(std::move(opUiEditMode));
    m_uiEditModeSerials.push_back(serial);
    return serial;
}

OwnerPtr<IUiEditMode> UiEditModeManager::Detach(std::uint64_t serial) {
    OwnerPtr<IUiEditMode> opNone;
    std::uint64_t none = 0;
    return Replace(serial, opNone, none);
}

OwnerPtr<IUiEditMode> UiEditModeManager::Replace(std::uint64_t serial, OwnerPtr<IUiEditMode>& opNew,
                                                 std::uint64_t& newSerial) {
    newSerial = 0;
    for (std::size_t i = 0; i < m_uiEditModeSerials.size(); ++i) {
        if (m_uiEditModeSerials[i] != serial) {
            continue;
        }
        OwnerPtr<IUiEditMode> opOld = std::move(m_opCurrentUIEditModes[i]);
        if (opNew) {
            m_opCurrentUIEditModes[i] = std::move(opNew);
            newSerial = ++m_lastUiEditModeSerial;
            m_uiEditModeSerials[i] = newSerial;
        } else {
            const auto offset = static_cast<std::ptrdiff_t>(i);
            m_opCurrentUIEditModes.erase(m_opCurrentUIEditModes.begin() + offset);
            m_uiEditModeSerials.erase(m_uiEditModeSerials.begin() + offset);
        }
        return opOld;
    }
    return OwnerPtr<IUiEditMode>();
}

void UiEditModeManager::DestroyAll() {
    // Taken out first: a destructor that reaches back finds no kept mode, and none is destroyed
    // twice.
    std::vector<OwnerPtr<IUiEditMode>> opDetached;
    opDetached.swap(m_opCurrentUIEditModes);
    m_uiEditModeSerials.clear();
    for (auto& opUiEditMode : opDetached) {
        opUiEditMode = nullptr;
    }
}

}  // namespace velk
