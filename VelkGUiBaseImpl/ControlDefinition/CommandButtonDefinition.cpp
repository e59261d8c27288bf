/*
 * Joins a command's state with what only the button has: an icon path and a style. Id, caption,
 * tooltip, visibility, enablement and the checked flag are read from the command state holder, so
 * they are not duplicated here. The setters compare with the present value first, store the new
 * one and then emit a state change, which means handlers read the new value and an unchanged value
 * causes no event.
 */
#include "ControlDefinition/CommandButtonDefinition.h"

#include "ControlDefinition/DefinitionSupport.h"
#include "ExecutableDirectory.h"

namespace velk {

// The change event is made in the body, so the kind-4 handlers meet every member built (the
// event itself not yet stored) and the icon path still empty: it is resolved afterwards.
CommandButtonDefinition::CommandButtonDefinition(const std::wstring& id,
                                                 const std::wstring& caption,
                                                 const std::wstring& tooltip,
                                                 const std::wstring& commandId,
                                                 const std::wstring& iconPath, ButtonStyle style)
    : m_opCommandControlDefinition(new CommandControlDefinition(id, caption, tooltip, commandId)),
      m_buttonStyle(style) {
    m_opChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
        new ControlDefinitionChangeEvent(L"CommandButtonDefineChangeEvent", this));
    // Assigned directly and not through SetIconPath, so the resolved path raises no state change.
    m_iconPath = ResolveIconPath(iconPath);
}

// The members go in reverse order: the change event announces the destruction first.
CommandButtonDefinition::~CommandButtonDefinition() = default;

std::wstring CommandButtonDefinition::GetId() const {
    return m_opCommandControlDefinition->GetId();
}

std::wstring CommandButtonDefinition::GetCaption() const {
    return m_opCommandControlDefinition->GetCaption();
}

std::wstring CommandButtonDefinition::GetTooltip() const {
    return m_opCommandControlDefinition->GetTooltip();
}

bool CommandButtonDefinition::IsVisible() const {
    // No control handler is consulted here, unlike in ComboBoxDefinition; the command state holder
    // alone decides.
    return m_opCommandControlDefinition->IsVisible();
}

bool CommandButtonDefinition::IsEnabled() const {
    return m_opCommandControlDefinition->IsEnabled();
}

ControlDefinitionType CommandButtonDefinition::GetType() const {
    return CDT_CommandButton;
}

std::wstring CommandButtonDefinition::GetCommandId() const {
    return m_opCommandControlDefinition->GetCommandId();
}

std::wstring CommandButtonDefinition::GetIconPath() const {
    // Gives the resolved path from construction until SetIconPath replaces it.
    return m_iconPath;
}

bool CommandButtonDefinition::SetIconPath(const std::wstring& path) {
    // Compared as plain text with the stored path, which after construction is the resolved form.
    if (path == m_iconPath) {
        return true;
    }
    // Stored exactly as given; ResolveIconPath is applied only in the constructor.
    m_iconPath = path;
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

bool CommandButtonDefinition::SetCaption(const std::wstring& caption) {
    // The holder has the only copy of the caption, so the comparison asks it.
    if (caption == m_opCommandControlDefinition->GetCaption()) {
        return true;
    }
    m_opCommandControlDefinition->SetCaption(caption);
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

ButtonStyle CommandButtonDefinition::GetButtonStyle() const {
    return m_buttonStyle;
}

bool CommandButtonDefinition::SetButtonStyle(ButtonStyle style) {
    // True is the answer for an unchanged style as well, so it does not tell whether an event was
    // raised.
    if (style == m_buttonStyle) {
        return true;
    }
    m_buttonStyle = style;
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

void CommandButtonDefinition::SetIsChecked(bool checked) {
    // Stops a handler that sets the same checked state again from raising another event.
    if (checked == m_opCommandControlDefinition->IsChecked()) {
        return;
    }
    m_opCommandControlDefinition->SetIsChecked(checked);
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
}

bool CommandButtonDefinition::IsChecked() const {
    return m_opCommandControlDefinition->IsChecked();
}

IControlDefinitionChangeEvent* CommandButtonDefinition::GetControlDefinitionChangeEvent() const {
    // The button keeps ownership, so the pointer is of no use after the button's end.
    return m_opChangeEvent.get();
}

}  // namespace velk
