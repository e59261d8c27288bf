/*
 * Keeps the texts and flags in plain members: getters return copies of the strings, and setters
 * overwrite without comparing or notifying, so an owner that must detect a change has to read the
 * old value first.
 */
#include "ControlDefinition/ControlDefinition.h"

namespace velk {

ControlDefinition::ControlDefinition(const std::wstring& id, const std::wstring& caption,
                                     const std::wstring& tooltip)
    : m_id(id), m_caption(caption), m_tooltip(tooltip), m_isVisible(true), m_isEnabled(true) {}

ControlDefinition::~ControlDefinition() = default;

bool ControlDefinition::IsEnabled() const {
    return m_isEnabled;
}

std::wstring ControlDefinition::GetId() const {
    return m_id;
}

std::wstring ControlDefinition::GetCaption() const {
    return m_caption;
}

std::wstring ControlDefinition::GetTooltip() const {
    return m_tooltip;
}

// Not virtual, so an owning definition has to report its own kind instead of passing this value
// on.
ControlDefinitionType ControlDefinition::GetType() const {
    return CDT_Unknown;
}

bool ControlDefinition::IsVisible() const {
    return m_isVisible;
}

bool ControlDefinition::SetCaption(const std::wstring& caption) {
    m_caption = caption;
    return true;
}

bool ControlDefinition::SetVisible(bool visible) {
    m_isVisible = visible;
    return true;
}

bool ControlDefinition::SetEnabled(bool enabled) {
    m_isEnabled = enabled;
    return true;
}

}  // namespace velk
