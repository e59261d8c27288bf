/*
 * Keeps its own copy of the identifier and kind of the definition being deleted, so handlers can
 * read both without looking the definition up. The event link is null until an emission sets it.
 */
#include "Event/ControlDefinitionLibraryEventArgs.h"

namespace velk {

ControlDefinitionLibraryEventArgs::ControlDefinitionLibraryEventArgs(
    const std::wstring& definitionId, ControlDefinitionType definitionType)
    : m_definitionId(definitionId), m_definitionType(definitionType) {}

ControlDefinitionLibraryEventArgs::~ControlDefinitionLibraryEventArgs() = default;

const IEvent* ControlDefinitionLibraryEventArgs::GetEvent() const {
    return m_wpEvent.Get();
}

std::wstring ControlDefinitionLibraryEventArgs::GetDefinitionId() const {
    return m_definitionId;
}

ControlDefinitionType ControlDefinitionLibraryEventArgs::GetDefinitionType() const {
    return m_definitionType;
}

}  // namespace velk
