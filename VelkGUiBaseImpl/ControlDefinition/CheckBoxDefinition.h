// One box of a check-box group: its state holder (the name is its identifier), its check state
// and a plain pointer to the group's control handler. The group owns the box and the handler;
// the box never deletes the handler, and the group keeps it alive while any box points at it.
#pragma once

#include <string>

#include "ControlDefinition/ControlDefinition.h"
#include "interface/CheckState.h"
#include "interface/ICheckBoxDefinition.h"
#include "interface/ICheckBoxGroupHandler.h"
#include "interface/OwnerPtr.h"

namespace velk {

class CheckBoxDefinition : public ICheckBoxDefinition {
public:
    // Starts without a handler: it answers from its own flags until the group hands one over.
    CheckBoxDefinition(const std::wstring& name, const std::wstring& caption,
                       const std::wstring& tooltip, CheckState state);
    CheckBoxDefinition(const CheckBoxDefinition&) = delete;
    CheckBoxDefinition& operator=(const CheckBoxDefinition&) = delete;
    ~CheckBoxDefinition() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    CheckState GetCheckState() const override;

    // Only the group calls these.
    bool SetControlHandler(ICheckBoxGroupHandler* pControlHandler);
    // Answers from its own flags again; the group calls it before its handler goes.
    void DropControlHandler();
    bool SetEnabled(bool enabled);
    bool SetVisible(bool visible);

private:
    // The group stores a new state in place; nothing else may.
    friend class CheckBoxGroupDefinition;

    OwnerPtr<ControlDefinition> m_opControlDefinition;
    CheckState m_checkState;
    ICheckBoxGroupHandler* m_pControlHandler;
};

}  // namespace velk
