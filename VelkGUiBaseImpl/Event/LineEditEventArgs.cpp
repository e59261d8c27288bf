/*
 * Records one text change of a line edit. The strings are taken in at construction, while the
 * by-user flag starts false and has to be set in a separate step before the arguments go out. The
 * event fills in its link when it emits. The getters hand strings out by value, so what a handler
 * has read outlives the record.
 */
#include "Event/LineEditEventArgs.h"

#include <utility>

namespace velk {

LineEditEventArgs::LineEditEventArgs(LineEditEventType type, std::wstring controlId,
                                     std::wstring text)
    : m_type(type),
      m_controlId(std::move(controlId)),
      m_text(std::move(text)),
      m_isTextChangeByUser(false) {}

// A copy links to the same event as its source, and its GetEvent gives null once that event is
// destroyed.
LineEditEventArgs::LineEditEventArgs(const LineEditEventArgs& other)
    : ILineEditEventArgs(other),
      m_type(other.m_type),
      m_controlId(other.m_controlId),
      m_text(other.m_text),
      m_wpEvent(other.m_wpEvent),
      m_isTextChangeByUser(other.m_isTextChangeByUser) {}

// The event link is copied, not taken: a weak link has nothing to move.
LineEditEventArgs::LineEditEventArgs(LineEditEventArgs&& other)
    : ILineEditEventArgs(other),
      m_type(other.m_type),
      m_controlId(std::move(other.m_controlId)),
      m_text(std::move(other.m_text)),
      m_wpEvent(other.m_wpEvent),
      m_isTextChangeByUser(other.m_isTextChangeByUser) {}

LineEditEventArgs& LineEditEventArgs::operator=(const LineEditEventArgs& other) {
    WeakReferenceable::operator=(other);
    m_type = other.m_type;
    m_controlId = other.m_controlId;
    m_text = other.m_text;
    m_wpEvent = other.m_wpEvent;
    m_isTextChangeByUser = other.m_isTextChangeByUser;
    return *this;
}

// Only the two strings are taken from the source; it keeps its type, event link and by-user flag,
// but its strings must not be relied on afterwards.
LineEditEventArgs& LineEditEventArgs::operator=(LineEditEventArgs&& other) {
    WeakReferenceable::operator=(other);
    m_type = other.m_type;
    m_controlId = std::move(other.m_controlId);
    m_text = std::move(other.m_text);
    m_wpEvent = other.m_wpEvent;
    m_isTextChangeByUser = other.m_isTextChangeByUser;
    return *this;
}

LineEditEventArgs::~LineEditEventArgs() = default;

const IEvent* LineEditEventArgs::GetEvent() const {
    return m_wpEvent.Get();
}

LineEditEventType LineEditEventArgs::GetType() const {
    return m_type;
}

std::wstring LineEditEventArgs::GetText() const {
    return m_text;
}

// Answers from this record, not from the library-wide flag, so the result stays the same after the
// user's edit has ended.
bool LineEditEventArgs::IsTextChangeByUser() const {
    return m_isTextChangeByUser;
}

std::wstring LineEditEventArgs::GetControlId() const {
    return m_controlId;
}

bool LineEditEventArgs::SetTextChangeByUserFlag(bool byUser) {
    m_isTextChangeByUser = byUser;
    return true;
}

}  // namespace velk
