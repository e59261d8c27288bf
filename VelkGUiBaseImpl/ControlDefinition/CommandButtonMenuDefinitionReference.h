// A command button menu reference: stands in for a registered command button menu without owning
// it. It forwards every call while the menu lives and, once it is gone, answers each call with a
// neutral result and a debug warning, destroying an item handed to it. Whoever holds the
// reference owns it. The command identifier cannot be changed through it.
#pragma once

#include <string>
#include <vector>

#include "interface/ICommandButtonMenuDefinition.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

class CommandButtonMenuDefinition;

class CommandButtonMenuDefinitionReference : public ICommandButtonMenuDefinition {
public:
    // A null menu gives a reference that is orphaned from the start.
    explicit CommandButtonMenuDefinitionReference(
        CommandButtonMenuDefinition* pCommandButtonMenuDefinition);
    CommandButtonMenuDefinitionReference(const CommandButtonMenuDefinitionReference& other);
    CommandButtonMenuDefinitionReference& operator=(
        const CommandButtonMenuDefinitionReference& other);
    ~CommandButtonMenuDefinitionReference() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    std::wstring GetCommandId() const override;
    bool AddItem(OwnerPtr<IMenuItemDefinition> item) override;
    bool InsertItem(const std::wstring& referenceId, OwnerPtr<IMenuItemDefinition> item) override;
    void DeleteAllItems() override;
    IMenuItemDefinition* GetItem(const std::wstring& id) const override;
    std::vector<IMenuItemDefinition*> GetAllItems() const override;
    std::wstring GetIconPath() const override;
    bool SetCaption(const std::wstring& caption) override;
    bool SetIconPath(const std::wstring& iconPath) override;
    bool SetTooltip(const std::wstring& tooltip) override;
    bool IsAutoChangeDisplayInformation() const override;
    bool SetAutoChangeDisplayInformation(bool isAuto) override;

    // The menu's change event, or null (without a warning) once it is gone.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    WeakPtr<CommandButtonMenuDefinition> m_wpCommandButtonMenuDefiniton;
};

}  // namespace velk
