/*
 * Compiles the gallery event's members into this library.
 */
#include "Event/GalleryEvent.h"

namespace velk {

// The header declares this instantiation extern, so including units link against this one.
template class Event<IGalleryDefinition, IGalleryEvent, IGalleryEventHandler, GalleryEventArgs>;

GalleryEvent::GalleryEvent(const std::wstring& name, IGalleryDefinition* pSender)
    : Event(name, pSender) {}

GalleryEvent::~GalleryEvent() = default;

}  // namespace velk
