// The state the command kinds keep in common: identifier, caption, tooltip, command identifier and
// checked flag; visible and enabled are asked of the application's command each time. Owned by the
// command button, the command button menu and the menu item, which may rewrite strings in place.
#pragma once

#include <string>

namespace velk {

class CommandControlDefinition {
public:
    CommandControlDefinition(const std::wstring& id, const std::wstring& caption,
                             const std::wstring& tooltip, const std::wstring& commandId);
    virtual ~CommandControlDefinition();

    std::wstring GetId() const;
    std::wstring GetCaption() const;
    std::wstring GetTooltip() const;
    std::wstring GetCommandId() const;

    bool IsChecked() const;
    bool SetIsChecked(bool checked);  // always true

    // True when there is no such command (no command manager counts as none).
    bool IsVisible() const;
    // True when there is no such command; false when the current UI document's edit-mode
    // behaviour refuses the command identifier; otherwise the command's own answer.
    bool IsEnabled() const;

    // In-place writes for the owner, which decides what to announce; always true.
    bool SetCaption(const std::wstring& caption);
    bool SetTooltip(const std::wstring& tooltip);
    bool SetCommandId(const std::wstring& commandId);

private:
    std::wstring m_id;
    std::wstring m_caption;
    std::wstring m_tooltip;
    std::wstring m_commandId;
    bool m_isChecked;
};

}  // namespace velk
