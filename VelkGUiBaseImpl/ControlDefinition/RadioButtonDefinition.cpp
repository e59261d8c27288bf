#include "ControlDefinition/RadioButtonDefinition.h"

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"

namespace velk {

RadioButtonDefinition::RadioButtonDefinition(const std::wstring& id, const std::wstring& caption,
                                             const std::wstring& tooltip)
    : m_opControlDefinition(new ControlDefinition(id, caption, tooltip)),
      m_pControlHandler(nullptr) {}

RadioButtonDefinition::~RadioButtonDefinition() = default;

std::wstring RadioButtonDefinition::GetId() const {
    return m_opControlDefinition->GetId();
}

std::wstring RadioButtonDefinition::GetCaption() const {
    return m_opControlDefinition->GetCaption();
}

std::wstring RadioButtonDefinition::GetTooltip() const {
    return m_opControlDefinition->GetTooltip();
}

// One handler serves the whole group, so the identifier tells it which button is meant.
bool RadioButtonDefinition::IsVisible() const {
    return definition_support::AnswerVisible(m_pControlHandler, m_opControlDefinition, GetId());
}

bool RadioButtonDefinition::IsEnabled() const {
    return definition_support::AnswerEnabled(m_pControlHandler, m_opControlDefinition, GetId());
}

ControlDefinitionType RadioButtonDefinition::GetType() const {
    return CDT_RadioButton;
}

// Blocking is kept by the group, which checks its own flag before notifying the handler.
bool RadioButtonDefinition::BlockControlHandler(bool /*block*/) {
    return true;
}

bool RadioButtonDefinition::SetControlHandler(IRadioButtonGroupHandler* pControlHandler) {
    if (pControlHandler == nullptr) {
        VELK_DEBUG_WARN("velk::RadioButtonDefinition::SetControlHandler", L"pControlHandler为空");
        return false;
    }
    // An earlier handler is only forgotten, not destroyed.
    m_pControlHandler = pControlHandler;
    return true;
}

void RadioButtonDefinition::DropControlHandler() {
    m_pControlHandler = nullptr;
}

bool RadioButtonDefinition::SetEnabled(bool enabled) {
    return m_opControlDefinition->SetEnabled(enabled);
}

bool RadioButtonDefinition::SetVisible(bool visible) {
    return m_opControlDefinition->SetVisible(visible);
}

}  // namespace velk
