// A label reference: stands in for a registered label without owning it. It holds the label
// weakly, forwards every call while it lives and, once it is gone, answers each call with a
// neutral result and a debug warning. Whoever holds the reference owns it.
#pragma once

#include <string>

#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/ILabelDefinition.h"
#include "interface/ILabelHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

class LabelDefinition;

class LabelDefinitionReference : public ILabelDefinition {
public:
    // A null label gives a reference that is orphaned from the start.
    explicit LabelDefinitionReference(LabelDefinition* pLabelDefinition);
    LabelDefinitionReference(const LabelDefinitionReference& other);
    LabelDefinitionReference& operator=(const LabelDefinitionReference& other);
    ~LabelDefinitionReference() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    bool SetCaption(const std::wstring& caption) override;
    // Without a label the handler is destroyed before the call returns.
    bool SetControlHandler(OwnerPtr<ILabelHandler> handler) override;
    bool SetVisible(bool visible) override;

    // The label's change event, or null (without a warning) once it is gone.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    WeakPtr<LabelDefinition> m_wpLabelDefinition;
};

}  // namespace velk
