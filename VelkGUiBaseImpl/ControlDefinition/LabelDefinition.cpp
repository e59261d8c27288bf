#include "ControlDefinition/LabelDefinition.h"

#include <utility>

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"

namespace velk {

// The change event is declared first but made last, in the body: its kind-4 handlers meet a label
// whose state holder already exists.
LabelDefinition::LabelDefinition(const std::wstring& id, const std::wstring& caption,
                                 const std::wstring& tooltip)
    : m_opControlDefinition(new ControlDefinition(id, caption, tooltip)) {
    m_opChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
        new ControlDefinitionChangeEvent(L"ControlDefinitionChangeEvent", this));
}

// The handler and the state holder go before the change event announces kind 5. They are
// emptied here, in that order, and the change event goes here too, before any member's own
// destructor runs: the kind-5 handlers meet empty members and neutral answers instead of
// destroyed ones, and no handler is taken meanwhile.
LabelDefinition::~LabelDefinition() {
    const definition_support::Teardown teardown(*this);
    m_opControlHandler = nullptr;
    m_opControlDefinition = nullptr;
    m_opChangeEvent = nullptr;
}

std::wstring LabelDefinition::GetId() const {
    return m_opControlDefinition ? m_opControlDefinition->GetId() : std::wstring();
}

std::wstring LabelDefinition::GetCaption() const {
    return m_opControlDefinition ? m_opControlDefinition->GetCaption() : std::wstring();
}

std::wstring LabelDefinition::GetTooltip() const {
    return m_opControlDefinition ? m_opControlDefinition->GetTooltip() : std::wstring();
}

bool LabelDefinition::IsVisible() const {
    return definition_support::AnswerVisible(m_opControlHandler, m_opControlDefinition);
}

// The handler has no say in it.
bool LabelDefinition::IsEnabled() const {
    return m_opControlDefinition ? m_opControlDefinition->IsEnabled() : false;
}

ControlDefinitionType LabelDefinition::GetType() const {
    return CDT_Label;
}

// A label never notifies its handler, so there is nothing to block.
bool LabelDefinition::BlockControlHandler(bool /*block*/) {
    return false;
}

// A label being destroyed (state holder emptied) takes no further change.
bool LabelDefinition::SetCaption(const std::wstring& caption) {
    if (!m_opControlDefinition) {
        return false;
    }
    if (caption == m_opControlDefinition->GetCaption()) {
        return true;
    }
    m_opControlDefinition->SetCaption(caption);
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

bool LabelDefinition::SetControlHandler(OwnerPtr<ILabelHandler> handler) {
    if (!handler) {
        VELK_DEBUG_WARN("velk::LabelDefinition::SetControlHandler", L"pControlHandler为空");
        return false;
    }
    return definition_support::InstallControlHandler<false>(*this, m_opControlHandler,
                                                            std::move(handler), m_opChangeEvent);
}

bool LabelDefinition::SetVisible(bool visible) {
    if (!m_opControlDefinition || !m_opControlDefinition->SetVisible(visible)) {
        return false;
    }
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

IControlDefinitionChangeEvent* LabelDefinition::GetControlDefinitionChangeEvent() const {
    return m_opChangeEvent.get();
}

}  // namespace velk
