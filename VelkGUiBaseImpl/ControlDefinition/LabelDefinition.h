// A static text control: identifier, caption, tooltip and a visible flag, which an owned control
// handler may override. It owns its change event, state holder and control handler; the change
// event is the first member, so the destructor empties the others before it announces kind 5.
#pragma once

#include <string>

#include "ControlDefinition/ControlDefinition.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/ILabelDefinition.h"
#include "interface/ILabelHandler.h"
#include "interface/OwnerPtr.h"

namespace velk {

class LabelDefinition : public ILabelDefinition {
public:
    LabelDefinition(const std::wstring& id, const std::wstring& caption,
                    const std::wstring& tooltip);
    LabelDefinition(const LabelDefinition&) = delete;
    LabelDefinition& operator=(const LabelDefinition&) = delete;
    ~LabelDefinition() override;

    // Neutral answers (empty, false) once the destructor has emptied the state holder.
    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    bool SetCaption(const std::wstring& caption) override;
    bool SetControlHandler(OwnerPtr<ILabelHandler> handler) override;
    bool SetVisible(bool visible) override;

    // Null while the change event announces its own creation or destruction.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
    OwnerPtr<ControlDefinition> m_opControlDefinition;
    OwnerPtr<ILabelHandler> m_opControlHandler;
};

}  // namespace velk
