// The gallery's own event. The gallery owns it and is its sender; this library lets handlers
// register on it but never fires it: code outside the library does. Handlers are held weakly.
#pragma once

#include <string>

#include "Event/Event.h"
#include "Event/GalleryEventArgs.h"
#include "interface/IGalleryDefinition.h"
#include "interface/IGalleryEvent.h"
#include "interface/IGalleryEventHandler.h"

namespace velk {

class GalleryEvent
    : public Event<IGalleryDefinition, IGalleryEvent, IGalleryEventHandler, GalleryEventArgs> {
public:
    GalleryEvent(const std::wstring& name, IGalleryDefinition* pSender);
    ~GalleryEvent() override;
};

}  // namespace velk
