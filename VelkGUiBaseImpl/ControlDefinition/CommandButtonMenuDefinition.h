// A command button with a drop-down menu. It owns its state holder, its menu items and its change
// event. The change event is the first member, so the destructor empties the other members, items
// first to last, before the event announces the destruction, and the constructor creates the
// event in its body, once the state holder exists. Its items may be a host's own: the list watch,
// destroyed with the menu, lets a walk over them notice what an item's answer did.
#pragma once

#include <string>
#include <vector>

#include "CallSite.h"
#include "ControlDefinition/CommandControlDefinition.h"
#include "ControlDefinition/ListWatch.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/ICommandButtonMenuDefinition.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IMenuItemDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class CommandButtonMenuDefinition : public ICommandButtonMenuDefinition {
public:
    // The strings come in this order; the icon path is made absolute when not empty, after the
    // change event announced its creation.
    CommandButtonMenuDefinition(const std::wstring& id, const std::wstring& commandId,
                                const std::wstring& caption, const std::wstring& iconPath,
                                const std::wstring& tooltip);
    CommandButtonMenuDefinition(const CommandButtonMenuDefinition&) = delete;
    CommandButtonMenuDefinition& operator=(const CommandButtonMenuDefinition&) = delete;
    ~CommandButtonMenuDefinition() override;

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

    // Announced also for an unchanged value; true. Not reachable through a reference.
    VELK_GUIBASE_IMPL_API bool SetCommandId(const std::wstring& commandId);

    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    using StateGetter = std::wstring (CommandControlDefinition::*)() const;
    using StateSetter = bool (CommandControlDefinition::*)(const std::wstring&);

    // A state-holder string as a getter answers it: empty, with a warning, once it is gone.
    std::wstring StateString(const CallSite& site, StateGetter get) const;
    // SetCaption, SetTooltip and SetCommandId: stored when it differs, announced in any case.
    bool SetStateString(const CallSite& site, StateGetter get, StateSetter set,
                        const std::wstring& value);
    // Whether the change event is there to announce with; warns when it is not.
    bool HasChangeEvent(const CallSite& site) const;
    // Visible or enabled: the command's answer, or without a command the first item that answers
    // true; false once the menu is gone.
    bool AnswerState(const CallSite& site, bool (CommandControlDefinition::*own)() const,
                     bool (IMenuItemDefinition::*ofItem)() const) const;
    // The refusals AddItem and InsertItem share; true when refused. A second owner of an item the
    // menu holds is let go without destroying the item.
    bool RefuseEmpty(const CallSite& site, const OwnerPtr<IMenuItemDefinition>& item) const;
    bool RefuseHeld(const CallSite& site, OwnerPtr<IMenuItemDefinition>& item) const;
    bool Holds(const IMenuItemDefinition* pItem) const;
    // After an item was stored: announces it, or answers false when the event is missing.
    bool AnnounceItem(const CallSite& site, ControlDefinitionChangeEventArgs& args);

    OwnerPtr<ControlDefinitionChangeEvent> m_pButtonMenuDefineChangeEvent;
    OwnerPtr<CommandControlDefinition> m_basicControlDefinition;
    std::wstring m_iconPath;
    bool m_isAutoChangeDisplayInformation;
    std::vector<OwnerPtr<IMenuItemDefinition>> m_menuItemDefinitions;
    ListWatch m_itemsWatch;  // counts the changes of m_menuItemDefinitions
};

}  // namespace velk
