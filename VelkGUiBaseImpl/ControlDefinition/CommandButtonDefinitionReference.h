// A command button reference: stands in for a registered command button without owning it. It
// holds the button weakly, forwards every call while it lives and, once it is gone, answers each
// call with a neutral result and a debug warning. Whoever holds the reference owns it.
#pragma once

#include <string>

#include "interface/ButtonStyle.h"
#include "interface/ICommandButtonDefinition.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/WeakPtr.h"

namespace velk {

class CommandButtonDefinition;

class CommandButtonDefinitionReference : public ICommandButtonDefinition {
public:
    // A null button gives a reference that is orphaned from the start.
    explicit CommandButtonDefinitionReference(CommandButtonDefinition* pCommandButtonDefinition);
    CommandButtonDefinitionReference(const CommandButtonDefinitionReference& other);
    CommandButtonDefinitionReference& operator=(const CommandButtonDefinitionReference& other);
    ~CommandButtonDefinitionReference() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    std::wstring GetCommandId() const override;
    std::wstring GetIconPath() const override;
    bool SetIconPath(const std::wstring& path) override;
    bool SetCaption(const std::wstring& caption) override;
    ButtonStyle GetButtonStyle() const override;
    bool SetButtonStyle(ButtonStyle style) override;
    void SetIsChecked(bool checked) override;
    bool IsChecked() const override;

    // The button's change event, or null (without a warning) once it is gone.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    WeakPtr<CommandButtonDefinition> m_wpCommandButtonDefinition;
};

}  // namespace velk
