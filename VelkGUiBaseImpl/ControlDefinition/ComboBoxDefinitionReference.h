// A combo box reference: stands in for a registered combo box without owning it. It holds the
// combo box weakly, forwards every call while it lives and, once it is gone, answers each call
// with a neutral result and a debug warning. Whoever holds the reference owns it.
#pragma once

#include <string>
#include <vector>

#include "VelkGUiBaseImplExport.h"
#include "interface/Any.h"
#include "interface/IComboBoxDefinition.h"
#include "interface/IComboBoxHandler.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

class ComboBoxDefinition;
class IComboBoxEvent;

class VELK_GUIBASE_IMPL_API ComboBoxDefinitionReference : public IComboBoxDefinition {
public:
    // A null combo box gives a reference that is orphaned from the start.
    explicit ComboBoxDefinitionReference(ComboBoxDefinition* pComboBoxDefinition);
    ComboBoxDefinitionReference(const ComboBoxDefinitionReference& other);
    ComboBoxDefinitionReference& operator=(const ComboBoxDefinitionReference& other);
    ~ComboBoxDefinitionReference() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    bool AddItem(const std::wstring& text) override;
    bool AddItem(const std::wstring& text, Any data) override;
    std::vector<std::wstring> GetAllItems() const override;
    bool DeleteItem(int index) override;
    bool DeleteAllItems() override;
    bool InsertItem(int index, const std::wstring& text) override;
    bool InsertItem(int index, const std::wstring& text, Any data) override;
    bool SetCurrentIndex(int index) override;
    int GetCurrentIndex() const override;
    std::wstring GetCurrentText() const override;
    Any GetCurrentData() const override;
    bool SetControlHandler(OwnerPtr<IComboBoxHandler> handler) override;
    bool SetEnabled(bool enabled) override;
    bool SetVisible(bool visible) override;
    IComboBoxEvent* GetEvent() const override;

    // The combo box's change event, or null (without a warning) once it is gone.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    WeakPtr<ComboBoxDefinition> m_pComboBoxDefinition;
};

}  // namespace velk
