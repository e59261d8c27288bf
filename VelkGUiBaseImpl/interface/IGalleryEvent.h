// A gallery's own event. The gallery owns it and is its sender but never fires it; code outside
// the library does. Handlers are held weakly.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"

namespace velk {

class IGalleryDefinition;
class IGalleryEventHandler;

class VELK_INTERFACE IGalleryEvent : public IEvent {
public:
    ~IGalleryEvent() override = default;
    // "GalleryEvent"; this library never fires it.
    virtual std::wstring GetName() const = 0;
    // False for a null or already added handler.
    virtual bool Add(IGalleryEventHandler* pHandler) = 0;
    // False for a null or absent handler.
    virtual bool Delete(IGalleryEventHandler* pHandler) = 0;
    // The owning gallery; not owned by the event.
    virtual IGalleryDefinition* GetSender() const = 0;
};

}  // namespace velk
