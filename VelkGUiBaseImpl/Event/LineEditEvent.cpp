/*
 * Gives the line edit's event its copy and move operations, all resting on the event template,
 * which is instantiated here for the other units that declare it extern.
 */
#include "Event/LineEditEvent.h"

namespace velk {

template class Event<ILineEditDefinition, ILineEditEvent, ILineEditEventHandler, LineEditEventArgs>;

LineEditEvent::LineEditEvent(const std::wstring& name, ILineEditDefinition* pSender)
    : Base(name, pSender) {}

LineEditEvent::LineEditEvent(const LineEditEvent& other) : Base(other) {}

// The source keeps its handlers: weak links are shared, not taken.
LineEditEvent::LineEditEvent(LineEditEvent&& other) : Base(other) {}

LineEditEvent& LineEditEvent::operator=(const LineEditEvent& other) {
    Base::operator=(other);
    return *this;
}

// The template's copy assignment runs for a move too, replacing this event's handlers with links
// to the source's.
LineEditEvent& LineEditEvent::operator=(LineEditEvent&& other) {
    Base::operator=(other);
    return *this;
}

LineEditEvent::~LineEditEvent() = default;

}  // namespace velk
