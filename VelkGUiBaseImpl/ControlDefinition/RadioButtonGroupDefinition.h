// A group of mutually exclusive options: uniquely named radio buttons in display order and the
// identifier of the current one. It owns its change event, group event, state holder, buttons and
// control handler. The change event is declared first, yet made in the constructor body after the
// state holder (the group event comes last), and destroyed last, after the destructor has emptied
// every other member.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "CallSite.h"
#include "ControlDefinition/ControlDefinition.h"
#include "ControlDefinition/RadioButtonDefinition.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IRadioButtonGroupDefinition.h"
#include "interface/IRadioButtonGroupEvent.h"
#include "interface/IRadioButtonGroupHandler.h"
#include "interface/OwnerPtr.h"

namespace velk {

class RadioButtonGroupDefinition : public IRadioButtonGroupDefinition {
public:
    RadioButtonGroupDefinition(const std::wstring& id, const std::wstring& caption);
    RadioButtonGroupDefinition(const RadioButtonGroupDefinition&) = delete;
    RadioButtonGroupDefinition& operator=(const RadioButtonGroupDefinition&) = delete;
    ~RadioButtonGroupDefinition() override;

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
    bool SetControlHandler(OwnerPtr<IRadioButtonGroupHandler> handler) override;
    bool SetEnabled(const std::wstring& id, bool enabled) override;
    bool SetVisible(const std::wstring& id, bool visible) override;
    IRadioButtonGroupEvent* GetEvent() const override;

    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    using Buttons = std::vector<OwnerPtr<RadioButtonDefinition>>;

    // The position of the first button bearing `id`, or the count when none does.
    std::size_t Find(const std::wstring& id) const;
    // The uniqueness check AddRadioButton and InsertRadioButton share; false when `id` is taken.
    bool CheckIdFree(const CallSite& site, const std::wstring& id) const;
    // While the group has buttons, the current button names one of them: when it names none, the
    // first remaining button becomes current (none when no button remains). Nothing is emitted.
    void KeepACurrentRadioButton();
    // Change kind 6 carrying the identifier of the button current at this moment; answers whether
    // the group outlived it.
    bool EmitStateChange();
    // What SetEnabled and SetVisible share: finds the button, compares its answer (which may
    // come from the control handler), stores the flag and announces.
    template <class Answer, class Store>
    bool ChangeButtonFlag(const CallSite& site, const std::wstring& id, bool value, Answer answer,
                          Store store);

    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
    OwnerPtr<IRadioButtonGroupEvent> m_opRadioButtonGroupEvent;  // a RadioButtonGroupEvent
    OwnerPtr<ControlDefinition> m_opControlDefinition;
    Buttons m_radioButtonDefinitions;
    std::wstring m_currentRadioButton;  // empty whenever the group has no buttons
    OwnerPtr<IRadioButtonGroupHandler> m_opControlHandler;
    bool m_isControlHandlerBlocked;
};

}  // namespace velk
