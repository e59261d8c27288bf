// A check-box group reference: stands in for a registered check-box group without owning it. It
// holds the group weakly, forwards every call while it lives and, once it is gone, answers each
// call with a neutral result and a debug warning. Whoever holds the reference owns it.
#pragma once

#include <string>
#include <vector>

#include "VelkGUiBaseImplExport.h"
#include "interface/CheckState.h"
#include "interface/ICheckBoxDefinition.h"
#include "interface/ICheckBoxGroupDefinition.h"
#include "interface/ICheckBoxGroupHandler.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

class CheckBoxGroupDefinition;
class ICheckBoxGroupEvent;

class VELK_GUIBASE_IMPL_API CheckBoxGroupDefinitionReference : public ICheckBoxGroupDefinition {
public:
    // A null group gives a reference that is orphaned from the start.
    explicit CheckBoxGroupDefinitionReference(CheckBoxGroupDefinition* pControlDefinition);
    CheckBoxGroupDefinitionReference(const CheckBoxGroupDefinitionReference& other);
    CheckBoxGroupDefinitionReference& operator=(const CheckBoxGroupDefinitionReference& other);
    ~CheckBoxGroupDefinitionReference() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    bool AddCheckBox(const std::wstring& name, const std::wstring& caption,
                     const std::wstring& tooltip, CheckState state) override;
    bool InsertCheckBox(const std::wstring& referenceName, const std::wstring& name,
                        const std::wstring& caption, const std::wstring& tooltip,
                        CheckState state) override;
    bool DeleteCheckBox(const std::wstring& name) override;
    void DeleteAllCheckBoxes() override;
    std::vector<const ICheckBoxDefinition*> GetAllCheckBoxes() const override;
    // Once the group is gone: 0, and nothing is stored through found.
    CheckState GetCheckState(const std::wstring& name, bool* found) const override;
    bool SetCheckState(const std::wstring& name, CheckState state) override;
    // An empty handler is refused here, whether the group lives or not.
    bool SetControlHandler(OwnerPtr<ICheckBoxGroupHandler> handler) override;
    bool SetEnabled(const std::wstring& name, bool enabled) override;
    bool SetVisible(const std::wstring& name, bool visible) override;
    ICheckBoxGroupEvent* GetEvent() const override;

    // The group's change event, or null (without a warning) once it is gone.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    WeakPtr<CheckBoxGroupDefinition> m_pControlDefinition;
};

}  // namespace velk
