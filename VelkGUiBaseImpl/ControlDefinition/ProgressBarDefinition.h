// A progress bar: identifier, caption, tooltip, visible and enabled flags, a value, a
// text-visible flag and a width; an owned control handler may override the visible flag. The
// state holder and the handler are declared before the change event, so both still exist when it
// announces kind 5; the plain values after it keep theirs.
#pragma once

#include <string>

#include "ControlDefinition/ControlDefinition.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IProgressBarDefinition.h"
#include "interface/IProgressBarHandler.h"
#include "interface/OwnerPtr.h"

namespace velk {

class ProgressBarDefinition : public IProgressBarDefinition {
public:
    ProgressBarDefinition(const std::wstring& id, const std::wstring& caption,
                          const std::wstring& tooltip, int width);
    ProgressBarDefinition(const ProgressBarDefinition&) = delete;
    ProgressBarDefinition& operator=(const ProgressBarDefinition&) = delete;
    ~ProgressBarDefinition() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    int GetValue() override;
    bool SetValue(int value) override;
    bool GetTextVisible() override;
    bool SetTextVisible(bool visible) override;
    int GetWidth() override;
    bool SetWidth(int width) override;
    bool SetControlHandler(OwnerPtr<IProgressBarHandler> handler) override;
    bool SetVisible(bool visible) override;

    // Null while the change event announces its own creation or destruction.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    // Change kind 6 with no field set; answers whether the bar outlived the emission.
    bool EmitChangeEvent();

    OwnerPtr<ControlDefinition> m_opControlDefinition;
    OwnerPtr<IProgressBarHandler> m_opControlHandler;
    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
    int m_value;
    bool m_isTextVisible;
    int m_width;
};

}  // namespace velk
