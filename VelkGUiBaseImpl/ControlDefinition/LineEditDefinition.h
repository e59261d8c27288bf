// A single-line text input field: input type, text, selection, editing flag, decimals and an
// optional value validator that SetText consults. It owns its state holder, control handler, both
// events and the validator. The validator is declared after the change event, so the destructor
// destroys it explicitly before the change event announces the destruction.
#pragma once

#include <string>

#include "ControlDefinition/ControlDefinition.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/ILineEditDefinition.h"
#include "interface/ILineEditEvent.h"
#include "interface/ILineEditHandler.h"
#include "interface/LineEditInputType.h"
#include "interface/OwnerPtr.h"

namespace velk {

class ValidatorBase;

class VELK_GUIBASE_IMPL_API LineEditDefinition : public ILineEditDefinition {
public:
    // Input type LEIT_Double; the text is the value written with `decimals` decimals.
    LineEditDefinition(const std::wstring& id, const std::wstring& caption, double value,
                       int decimals);
    // An empty text and 3 decimals.
    LineEditDefinition(const std::wstring& id, const std::wstring& caption,
                       LineEditInputType inputType);
    LineEditDefinition(const LineEditDefinition&) = delete;
    LineEditDefinition& operator=(const LineEditDefinition&) = delete;
    ~LineEditDefinition() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    LineEditInputType GetInputType() const override;
    std::wstring GetText() const override;
    bool SetText(const std::wstring& text) override;
    bool IsEditing() const override;
    void Clear() override;
    void SelectAll() override;
    std::wstring GetSelectedText() const override;
    bool SetControlHandler(OwnerPtr<ILineEditHandler> handler) override;
    bool SetValidator(OwnerPtr<ValidatorBase> validator) override;
    ValidatorBase* GetValidator() override;
    bool SetEnabled(bool enabled) override;
    bool SetVisible(bool visible) override;
    ILineEditEvent* GetEvent() const override;

    int GetDecimals() const;
    // -1: no selection.
    int GetSelectionStart();
    // start -1 drops the selection (announced every time); a start outside 0 up to the text's
    // length changes nothing; a negative or too long length reaches to the end of the text.
    void SetSelection(int start, int length);
    // Always true; announced only when the flag changes.
    bool SetIsEditing(bool editing);
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    friend class LineEditDefinitionTestAccess;

    // Whether the text reads as one number of the type, an optional sign first; the empty text
    // and a lone sign count as numbers.
    bool IsIntValue(const std::wstring& text);
    bool IsDoubleValue(const std::wstring& text);

    // Change kind 6 with this line edit's identifier; false when the line edit did not survive.
    bool AnnounceStateChange();

    OwnerPtr<ControlDefinition> m_opControlDefinition;
    OwnerPtr<ILineEditHandler> m_opControlHandler;
    bool m_isControlHandlerBlocked;
    LineEditInputType m_inputType;
    std::wstring m_text;
    int m_selectionStart;  // -1: no selection
    std::wstring m_selectedText;
    bool m_isEditing;
    OwnerPtr<ILineEditEvent> m_opLineEditEvent;  // always a LineEditEvent
    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
    OwnerPtr<ValidatorBase> m_opValidator;
    int m_decimals;
};

}  // namespace velk
