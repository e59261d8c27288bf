/*
 * Announces a definition's creation and destruction to the handlers, each time naming the sender
 * read through a weak link rather than the base's plain pointer.
 */
#include "Event/ControlDefinitionChangeEvent.h"

#include "Event/JournalControlDefinitionChangeHandler.h"

namespace velk {

template class Event<IControlDefinition, IControlDefinitionChangeEvent,
                     IControlDefinitionChangeEventHandler, ControlDefinitionChangeEventArgs>;

ControlDefinitionChangeEvent::ControlDefinitionChangeEvent(const std::wstring& name,
                                                           IControlDefinition* pSender)
    : Base(name, pSender), m_wpSender(pSender) {
    // Added before the emission below, so that the journal handler receives the creation record;
    // handlers the owner adds later miss it.
    Add(JournalControlDefinitionChangeHandler::GetInstance());
    ControlDefinitionChangeEventArgs args(CDCT_EventCreated);
    args.SetDefinition(GetSender());
    Emit(&args);
}

// The journal handler comes along with the other links; nothing is announced.
ControlDefinitionChangeEvent::ControlDefinitionChangeEvent(
    const ControlDefinitionChangeEvent& other)
    : Base(other), m_wpSender(other.m_wpSender) {}

ControlDefinitionChangeEvent& ControlDefinitionChangeEvent::operator=(
    const ControlDefinitionChangeEvent& other) {
    Base::operator=(other);
    m_wpSender = other.m_wpSender;
    return *this;
}

ControlDefinitionChangeEvent::~ControlDefinitionChangeEvent() {
    // Runs before the base destructor, so the handler list is still whole for this last emission.
    // A copy whose sender is already gone announces a null definition.
    ControlDefinitionChangeEventArgs args(CDCT_EventDestroyed);
    args.SetDefinition(GetSender());
    Emit(&args);
}

IControlDefinition* ControlDefinitionChangeEvent::GetSender() const {
    return m_wpSender.Get();
}

}  // namespace velk
