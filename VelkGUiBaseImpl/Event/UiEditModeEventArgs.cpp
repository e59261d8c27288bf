/*
 * Carries the kind of one edit-mode announcement and a weak link to the event that emits it.
 */
#include "Event/UiEditModeEventArgs.h"

namespace velk {

UiEditModeEventArgs::UiEditModeEventArgs(UiEditModeEventType type) : m_type(type) {}

UiEditModeEventArgs::UiEditModeEventArgs(const UiEditModeEventArgs& other)
    : IUiEditModeEventArgs(other), m_type(other.m_type), m_wpEvent(other.m_wpEvent) {}

UiEditModeEventArgs& UiEditModeEventArgs::operator=(const UiEditModeEventArgs& other) {
    WeakReferenceable::operator=(other);
    m_type = other.m_type;
    // The copy links to the same event as its source, and neither of them keeps that event alive.
    m_wpEvent = other.m_wpEvent;
    return *this;
}

UiEditModeEventArgs::~UiEditModeEventArgs() = default;

const IEvent* UiEditModeEventArgs::GetEvent() const {
    return m_wpEvent.Get();
}

UiEditModeEventType UiEditModeEventArgs::GetType() const {
    return m_type;
}

}  // namespace velk
