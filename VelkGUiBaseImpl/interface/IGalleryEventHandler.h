// A handler of a gallery's own event. The event holds it weakly; the view layer owns it.
#pragma once

#include "VelkModelInterface/IEventHandler.h"

namespace velk {

class IGalleryEventArgs;

class VELK_INTERFACE IGalleryEventHandler : public IEventHandler {
public:
    ~IGalleryEventHandler() override = default;
    // The arguments live only while the emission lasts.
    virtual void On(IGalleryEventArgs* pArgs) = 0;
};

}  // namespace velk
