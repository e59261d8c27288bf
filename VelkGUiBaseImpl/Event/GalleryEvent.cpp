/*
 * Forwards name and sender to the event template, which does the rest.
 */
#include "Event/GalleryEvent.h"

namespace velk {

GalleryEvent::GalleryEvent(const std::wstring& name, IGalleryDefinition* pSender)
    : Event(name, pSender) {}

GalleryEvent::~GalleryEvent() = default;

}  // namespace velk
