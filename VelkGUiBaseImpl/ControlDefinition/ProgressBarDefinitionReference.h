// A progress-bar reference: stands in for a registered progress bar without owning it. It holds
// the bar weakly, forwards every call while it lives and, once it is gone, answers each call with
// a neutral result and a debug warning. Whoever holds the reference owns it.
#pragma once

#include <string>

#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IProgressBarDefinition.h"
#include "interface/IProgressBarHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

class ProgressBarDefinition;

class ProgressBarDefinitionReference : public IProgressBarDefinition {
public:
    // A null progress bar gives a reference that is orphaned from the start.
    explicit ProgressBarDefinitionReference(ProgressBarDefinition* pProgressBarDefinition);
    ProgressBarDefinitionReference(const ProgressBarDefinitionReference& other);
    ProgressBarDefinitionReference& operator=(const ProgressBarDefinitionReference& other);
    ~ProgressBarDefinitionReference() override;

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
    // Without a progress bar the handler is destroyed before the call returns.
    bool SetControlHandler(OwnerPtr<IProgressBarHandler> handler) override;
    bool SetVisible(bool visible) override;

    // The progress bar's change event, or null (without a warning) once it is gone.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    WeakPtr<ProgressBarDefinition> m_wpProgressBarDefinition;
};

}  // namespace velk
