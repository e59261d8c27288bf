// A radio-button group reference: stands in for a registered radio-button group without owning
// it. It holds the group weakly, forwards every call while it lives and, once it is gone, answers
// each call with a neutral result and a debug warning. Whoever holds the reference owns it.
#pragma once

#include <string>
#include <vector>

#include "VelkGUiBaseImplExport.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IRadioButtonDefinition.h"
#include "interface/IRadioButtonGroupDefinition.h"
#include "interface/IRadioButtonGroupHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

class RadioButtonGroupDefinition;
class IRadioButtonGroupEvent;

class VELK_GUIBASE_IMPL_API RadioButtonGroupDefinitionReference
    : public IRadioButtonGroupDefinition {
public:
    // A null group gives a reference that is orphaned from the start.
    explicit RadioButtonGroupDefinitionReference(RadioButtonGroupDefinition* pDefinition);
    RadioButtonGroupDefinitionReference(const RadioButtonGroupDefinitionReference& other);
    RadioButtonGroupDefinitionReference& operator=(
        const RadioButtonGroupDefinitionReference& other);
    ~RadioButtonGroupDefinitionReference() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    bool AddRadioButton(const std::wstring& id, const std::wstring& caption,
                        const std::wstring& tooltip) override;
    bool InsertRadioButton(const std::wstring& referenceId, const std::wstring& id,
                           const std::wstring& caption, const std::wstring& tooltip) override;
    bool DeleteRadioButton(const std::wstring& id) override;
    void DeleteAllRadioButtons() override;
    std::vector<const IRadioButtonDefinition*> GetAllRadioButtons() const override;
    std::wstring GetCurrentRadioButton() const override;
    bool SetCurrentRadioButton(const std::wstring& id) override;
    // The handler, empty or not, goes to the group; without a group it is destroyed at once.
    bool SetControlHandler(OwnerPtr<IRadioButtonGroupHandler> handler) override;
    bool SetEnabled(const std::wstring& id, bool enabled) override;
    bool SetVisible(const std::wstring& id, bool visible) override;
    IRadioButtonGroupEvent* GetEvent() const override;

    // The group's change event, or null (without a warning) once it is gone.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    WeakPtr<RadioButtonGroupDefinition> m_pControlDefinition;
};

}  // namespace velk
