// The arguments of one gallery event: what happened and a position in the sending gallery's
// items. They live only while the emission lasts; the event link is weak.
#pragma once

#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "interface/GalleryEventType.h"

namespace velk {

class IGalleryItemDefinition;

class VELK_INTERFACE IGalleryEventArgs : public IEventArgs {
public:
    ~IGalleryEventArgs() override = default;
    // Null before the arguments were emitted and once the event is gone.
    virtual const IEvent* GetEvent() const = 0;
    // As constructed; this library gives no value a meaning.
    virtual GalleryEventType GetType() const = 0;
    // The sending gallery's item at the stored position; null (with a warning) without a live
    // gallery event or sender, or when the position holds no item. Owned by the gallery.
    virtual IGalleryItemDefinition* GetCurrentItem() const = 0;
};

}  // namespace velk
