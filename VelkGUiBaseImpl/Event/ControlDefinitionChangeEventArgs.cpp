/*
 * Carries one change from the emitting code to the handlers. The emitter gives the kind at
 * construction and fills in further fields through the setters, and the event adds its own link
 * when it emits. Handlers read the fields back through the getters. The by-user answer is not
 * stored: each call looks it up, going from the event link to the event's sender and from there to
 * that sender's identifier.
 */
#include "Event/ControlDefinitionChangeEventArgs.h"

#include <utility>

#include "DebugWarn.h"
#include "VelkGUiBaseInterface/ControlDefinitionChangeByUser.h"
#include "interface/IControlDefinitionChangeEvent.h"

namespace velk {

ControlDefinitionChangeEventArgs::ControlDefinitionChangeEventArgs(ControlDefinitionChangeType type)
    : m_type(type) {}

ControlDefinitionChangeEventArgs::~ControlDefinitionChangeEventArgs() = default;

const IEvent* ControlDefinitionChangeEventArgs::GetEvent() const {
    return m_wpEvent.Get();
}

ControlDefinitionChangeType ControlDefinitionChangeEventArgs::GetType() const {
    return m_type;
}

IControlDefinition* ControlDefinitionChangeEventArgs::GetDefinition() const {
    return m_wpDefinition.Get();
}

int ControlDefinitionChangeEventArgs::GetIndex() const {
    return m_index;
}

std::wstring ControlDefinitionChangeEventArgs::GetControlId() const {
    return m_controlId;
}

// The reference points into this record, so a handler that needs the text after its callback
// returns must copy it.
const std::wstring& ControlDefinitionChangeEventArgs::GetItemText() const {
    return m_itemText;
}

bool ControlDefinitionChangeEventArgs::IsChangeByUser() const {
    // Any event may have emitted these arguments; only a change event has the owner to ask about.
    const auto* pEvent = dynamic_cast<const IControlDefinitionChangeEvent*>(m_wpEvent.Get());
    if (pEvent == nullptr) {
        VELK_DEBUG_WARN("velk::ControlDefinitionChangeEventArgs::IsChangeByUser", L"pEvent为空");
        return false;
    }
    // Null when the emitting event is a copy that has outlived the definition it was copied from;
    // the answer is then false.
    const IControlDefinition* pSender = pEvent->GetSender();
    if (pSender == nullptr) {
        VELK_DEBUG_WARN("velk::ControlDefinitionChangeEventArgs::IsChangeByUser",
                        L"pDefinition为空");
        return false;
    }
    return ControlDefinitionChangeByUser::IsDefinitionChangeByUser(pSender->GetId());
}

void ControlDefinitionChangeEventArgs::SetDefinition(IControlDefinition* pDefinition) {
    m_wpDefinition = pDefinition;
}

void ControlDefinitionChangeEventArgs::SetIndex(int index) {
    m_index = index;
}

void ControlDefinitionChangeEventArgs::SetControlId(std::wstring controlId) {
    m_controlId = std::move(controlId);
}

void ControlDefinitionChangeEventArgs::SetItemText(const std::wstring& itemText) {
    m_itemText = itemText;
}

}  // namespace velk
