// One option of a radio-button group, owned by the group. It holds the group's control handler by
// plain pointer once the group hands it over and never owns it; the group keeps the handler alive
// while any button may refer to it.
#pragma once

#include <string>

#include "ControlDefinition/ControlDefinition.h"
#include "interface/IRadioButtonDefinition.h"
#include "interface/IRadioButtonGroupHandler.h"
#include "interface/OwnerPtr.h"

namespace velk {

class RadioButtonDefinition : public IRadioButtonDefinition {
public:
    // Without a handler: it answers from its own flags.
    RadioButtonDefinition(const std::wstring& id, const std::wstring& caption,
                          const std::wstring& tooltip);
    RadioButtonDefinition(const RadioButtonDefinition&) = delete;
    RadioButtonDefinition& operator=(const RadioButtonDefinition&) = delete;
    ~RadioButtonDefinition() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    // Always true; changes nothing.
    bool BlockControlHandler(bool block) override;

    // Null is refused with a warning.
    bool SetControlHandler(IRadioButtonGroupHandler* pControlHandler);
    // Answers from its own flags again; the group calls it before its handler goes.
    void DropControlHandler();
    // Store the flag (answered by the button only while it has no handler).
    bool SetEnabled(bool enabled);
    bool SetVisible(bool visible);

private:
    OwnerPtr<ControlDefinition> m_opControlDefinition;
    IRadioButtonGroupHandler* m_pControlHandler;
};

}  // namespace velk
