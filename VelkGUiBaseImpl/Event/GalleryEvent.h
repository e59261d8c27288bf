// The gallery's own event. The gallery owns it and is its sender; this library lets handlers
// register on it but never fires it: code outside the library does. Handlers are held weakly.
#pragma once

#include <string>

#include "Event/Event.h"
#include "Event/GalleryEventArgs.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/IGalleryDefinition.h"
#include "interface/IGalleryEvent.h"
#include "interface/IGalleryEventHandler.h"

namespace velk {

extern template class VELK_GUIBASE_IMPL_API
    Event<IGalleryDefinition, IGalleryEvent, IGalleryEventHandler, GalleryEventArgs>;

class VELK_GUIBASE_IMPL_API GalleryEvent
    : public Event<IGalleryDefinition, IGalleryEvent, IGalleryEventHandler, GalleryEventArgs> {
public:
    GalleryEvent(const std::wstring& name, IGalleryDefinition* pSender);
    ~GalleryEvent() override;
};

}  // namespace velk
