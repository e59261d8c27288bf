// A line edit reference: stands in for a registered line edit without owning it. It holds the
// line edit weakly, forwards every call while it lives and, once it is gone, answers each call
// with a neutral result and a debug warning. Whoever holds the reference owns it.
#pragma once

#include <string>

#include "VelkGUiBaseImplExport.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/ILineEditDefinition.h"
#include "interface/ILineEditHandler.h"
#include "interface/LineEditInputType.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

class ILineEditEvent;
class LineEditDefinition;
class ValidatorBase;

class VELK_GUIBASE_IMPL_API LineEditDefinitionReference : public ILineEditDefinition {
public:
    // A null line edit gives a reference that is orphaned from the start.
    explicit LineEditDefinitionReference(LineEditDefinition* pLineEditDefinition);
    LineEditDefinitionReference(const LineEditDefinitionReference& other);
    LineEditDefinitionReference& operator=(const LineEditDefinitionReference& other);
    ~LineEditDefinitionReference() override;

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

    // The line edit's change event, or null (without a warning) once it is gone.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;
    // The line edit itself, or null (without a warning) once it is gone; ownership stays.
    const LineEditDefinition* GetLineEditDefinition() const;
    // -1 once the line edit is gone.
    int GetSelectionStart();
    void SetSelection(int start, int length);
    // False once the line edit is gone.
    bool SetIsEditing(bool editing);

private:
    WeakPtr<LineEditDefinition> m_pControlDefinition;
};

}  // namespace velk
