// The UI edit mode the default UiEditMode::CreateUIEditMode makes: it keeps what it was made for
// and writes every UpdateUi, ClearUi and its destruction to a shared call log, so a host or a
// test can check the order of calls.
#pragma once

#include <string>
#include <vector>

#include "VelkGUiBaseInterface/VelkGUiBaseInterfaceExport.h"
#include "interface/IUiEditMode.h"

namespace velk {

class VELK_GUIBASE_INTERFACE_API RecordingUiEditMode : public IUiEditMode {
public:
    RecordingUiEditMode(IDocument* pDocument, int uiDocumentId, std::wstring editModeType);
    ~RecordingUiEditMode() override;

    IDocument* GetDocument() override { return m_pDocument; }
    int GetUiDocumentId() override { return m_uiDocumentId; }
    std::wstring GetEditModeType() override { return m_editModeType; }
    IUiEditModeBehavior* GetUiEditModeBehavior() override { return nullptr; }
    void UpdateUi() override;
    void ClearUi() override;

    // One line per call: "create <type> <uiDocumentId>", "update <type> <uiDocumentId>",
    // "clear ...", "destroy ...".
    static std::vector<std::wstring> GetCallLog();
    static void ClearCallLog();

private:
    void Log(const wchar_t* what) const;

    IDocument* m_pDocument;
    int m_uiDocumentId;
    std::wstring m_editModeType;
};

}  // namespace velk
