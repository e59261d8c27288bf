#include "ControlDefinition/ProgressBarDefinition.h"

#include <utility>

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"

namespace velk {

// The change event is declared before the value, the text flag and the width, and made in the
// body once they are stored: its kind-4 handlers meet a complete bar.
ProgressBarDefinition::ProgressBarDefinition(const std::wstring& id, const std::wstring& caption,
                                             const std::wstring& tooltip, int width)
    : m_opControlDefinition(new ControlDefinition(id, caption, tooltip)),
      m_value(0),
      m_isTextVisible(true),
      m_width(width) {
    m_opChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
        new ControlDefinitionChangeEvent(L"ControlDefinitionChangeEvent", this));
}

// The change event announces kind 5 before the handler and the state holder go, in reverse
// order of declaration. All three go here, so no handler is taken while any of them does.
ProgressBarDefinition::~ProgressBarDefinition() {
    const definition_support::Teardown teardown(*this);
    m_opChangeEvent = nullptr;
    m_opControlHandler = nullptr;
    m_opControlDefinition = nullptr;
}

std::wstring ProgressBarDefinition::GetId() const {
    return m_opControlDefinition->GetId();
}

std::wstring ProgressBarDefinition::GetCaption() const {
    return m_opControlDefinition->GetCaption();
}

std::wstring ProgressBarDefinition::GetTooltip() const {
    return m_opControlDefinition->GetTooltip();
}

bool ProgressBarDefinition::IsVisible() const {
    return definition_support::AnswerVisible(m_opControlHandler, m_opControlDefinition);
}

// The handler has no say in it.
bool ProgressBarDefinition::IsEnabled() const {
    return m_opControlDefinition->IsEnabled();
}

ControlDefinitionType ProgressBarDefinition::GetType() const {
    return CDT_ProgressBar;
}

// The handler is never notified, so there is nothing to block.
bool ProgressBarDefinition::BlockControlHandler(bool /*block*/) {
    return false;
}

int ProgressBarDefinition::GetValue() {
    return m_value;
}

bool ProgressBarDefinition::SetValue(int value) {
    if (value == m_value) {
        return true;
    }
    m_value = value;
    EmitChangeEvent();
    return true;
}

bool ProgressBarDefinition::GetTextVisible() {
    return m_isTextVisible;
}

bool ProgressBarDefinition::SetTextVisible(bool visible) {
    if (visible == m_isTextVisible) {
        return true;
    }
    m_isTextVisible = visible;
    EmitChangeEvent();
    return true;
}

int ProgressBarDefinition::GetWidth() {
    return m_width;
}

bool ProgressBarDefinition::SetWidth(int width) {
    if (width == m_width) {
        return true;
    }
    m_width = width;
    EmitChangeEvent();
    return true;
}

bool ProgressBarDefinition::SetControlHandler(OwnerPtr<IProgressBarHandler> handler) {
    if (!handler) {
        VELK_DEBUG_WARN("velk::ProgressBarDefinition::SetControlHandler", L"pControlHandler为空");
        return false;
    }
    return definition_support::InstallControlHandler<false>(*this, m_opControlHandler,
                                                            std::move(handler), m_opChangeEvent);
}

bool ProgressBarDefinition::SetVisible(bool visible) {
    if (!m_opControlDefinition->SetVisible(visible)) {
        return false;
    }
    EmitChangeEvent();
    return true;
}

IControlDefinitionChangeEvent* ProgressBarDefinition::GetControlDefinitionChangeEvent() const {
    return m_opChangeEvent.get();
}

bool ProgressBarDefinition::EmitChangeEvent() {
    return definition_support::EmitStateChanged(*this, m_opChangeEvent);
}

}  // namespace velk
