/*
 * Answers for one check box from two sources. Identifier and texts come from the state holder,
 * while visibility and enabled state go through the group's handler once the box has one. The
 * check state is kept here but changed by the group, which also does the announcing: nothing in
 * this code emits an event.
 */
#include "ControlDefinition/CheckBoxDefinition.h"

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"

namespace velk {

CheckBoxDefinition::CheckBoxDefinition(const std::wstring& name, const std::wstring& caption,
                                       const std::wstring& tooltip, CheckState state)
    : m_opControlDefinition(new ControlDefinition(name, caption, tooltip)),
      m_checkState(state),
      m_pControlHandler(nullptr) {}

CheckBoxDefinition::~CheckBoxDefinition() = default;

std::wstring CheckBoxDefinition::GetId() const {
    return m_opControlDefinition->GetId();
}

std::wstring CheckBoxDefinition::GetCaption() const {
    return m_opControlDefinition->GetCaption();
}

std::wstring CheckBoxDefinition::GetTooltip() const {
    return m_opControlDefinition->GetTooltip();
}

// The box's identifier goes along because one handler serves all boxes of the group and has to
// know which one is asked about.
bool CheckBoxDefinition::IsVisible() const {
    return definition_support::AnswerVisible(m_pControlHandler, m_opControlDefinition, GetId());
}

bool CheckBoxDefinition::IsEnabled() const {
    return definition_support::AnswerEnabled(m_pControlHandler, m_opControlDefinition, GetId());
}

ControlDefinitionType CheckBoxDefinition::GetType() const {
    return CDT_CheckBox;
}

// A box has no handler of its own to block.
bool CheckBoxDefinition::BlockControlHandler(bool /*block*/) {
    return false;
}

CheckState CheckBoxDefinition::GetCheckState() const {
    return m_checkState;
}

// A null pointer is refused and the present handler stays; DropControlHandler is the way back to
// none.
bool CheckBoxDefinition::SetControlHandler(ICheckBoxGroupHandler* pControlHandler) {
    if (pControlHandler == nullptr) {
        VELK_DEBUG_WARN("velk::CheckBoxDefinition::SetControlHandler", L"pControlHandler为空");
        return false;
    }
    m_pControlHandler = pControlHandler;
    return true;
}

void CheckBoxDefinition::DropControlHandler() {
    m_pControlHandler = nullptr;
}

// Sets the box's own flag and passes on the state holder's result; the group announces the change
// when that is true.
bool CheckBoxDefinition::SetEnabled(bool enabled) {
    return m_opControlDefinition->SetEnabled(enabled);
}

bool CheckBoxDefinition::SetVisible(bool visible) {
    return m_opControlDefinition->SetVisible(visible);
}

}  // namespace velk
