// A group control of named check boxes. It owns its change event, its group event, its state
// holder, its boxes and its control handler; the boxes hold plain pointers to that handler. The
// change event is declared first and created last (after the state holder, before the group
// event), and destroyed last, after every other member has been emptied: handlers of its
// creation and destruction meet a group without a group event.
#pragma once

#include <string>
#include <vector>

#include "CallSite.h"
#include "ControlDefinition/CheckBoxDefinition.h"
#include "ControlDefinition/ControlDefinition.h"
#include "Event/CheckBoxGroupEvent.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "interface/CheckState.h"
#include "interface/ICheckBoxGroupDefinition.h"
#include "interface/ICheckBoxGroupEvent.h"
#include "interface/ICheckBoxGroupHandler.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/OwnerPtr.h"

namespace velk {

class CheckBoxGroupDefinition : public ICheckBoxGroupDefinition {
public:
    CheckBoxGroupDefinition(const std::wstring& id, const std::wstring& caption);
    CheckBoxGroupDefinition(const CheckBoxGroupDefinition&) = delete;
    CheckBoxGroupDefinition& operator=(const CheckBoxGroupDefinition&) = delete;
    ~CheckBoxGroupDefinition() override;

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
    CheckState GetCheckState(const std::wstring& name, bool* found) const override;
    bool SetCheckState(const std::wstring& name, CheckState state) override;
    bool SetControlHandler(OwnerPtr<ICheckBoxGroupHandler> handler) override;
    bool SetEnabled(const std::wstring& name, bool enabled) override;
    bool SetVisible(const std::wstring& name, bool visible) override;
    ICheckBoxGroupEvent* GetEvent() const override;

    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    using CheckBoxes = std::vector<OwnerPtr<CheckBoxDefinition>>;

    // The position of the box of that name, or end().
    CheckBoxes::const_iterator FindCheckBox(const std::wstring& name) const;
    // What SetEnabled and SetVisible share: `answer` reads the box's current answer (through
    // the handler when it has one), `store` sets its flag.
    bool SetCheckBoxFlag(const CallSite& site, const std::wstring& name, bool value,
                         bool (CheckBoxDefinition::*answer)() const,
                         bool (CheckBoxDefinition::*store)(bool));

    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
    OwnerPtr<ICheckBoxGroupEvent> m_opCheckBoxGroupEvent;  // a CheckBoxGroupEvent
    OwnerPtr<ControlDefinition> m_opControlDefinition;
    CheckBoxes m_opCheckBoxes;  // display order
    OwnerPtr<ICheckBoxGroupHandler> m_opControlHandler;
    bool m_isControlHandlerBlocked;
};

}  // namespace velk
