// A button bound to an application command: visibility and enablement follow the command and the
// current UI edit mode. It owns its command state holder and its change event; the change event
// is the last member, so it announces the destruction while everything else still exists.
#pragma once

#include <string>

#include "ControlDefinition/CommandControlDefinition.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/ButtonStyle.h"
#include "interface/ICommandButtonDefinition.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API CommandButtonDefinition : public ICommandButtonDefinition {
public:
    // A non-empty icon path is made absolute against the host executable's folder.
    CommandButtonDefinition(const std::wstring& id, const std::wstring& caption,
                            const std::wstring& tooltip, const std::wstring& commandId,
                            const std::wstring& iconPath, ButtonStyle style);
    CommandButtonDefinition(const CommandButtonDefinition&) = delete;
    CommandButtonDefinition& operator=(const CommandButtonDefinition&) = delete;
    ~CommandButtonDefinition() override;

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

    // Null while the change event announces its own creation or destruction.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    OwnerPtr<CommandControlDefinition> m_opCommandControlDefinition;
    std::wstring m_iconPath;
    ButtonStyle m_buttonStyle;
    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
};

}  // namespace velk
