// The line edit's own event, fired when SetText changes the text. The line edit owns it and is its
// sender; handlers are held weakly and called in the order of adding. Moving copies, as copying
// does: name, sender and handler links.
#pragma once

#include <string>

#include "Event/Event.h"
#include "Event/LineEditEventArgs.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/ILineEditDefinition.h"
#include "interface/ILineEditEvent.h"
#include "interface/ILineEditEventHandler.h"

namespace velk {

extern template class VELK_GUIBASE_IMPL_API
    Event<ILineEditDefinition, ILineEditEvent, ILineEditEventHandler, LineEditEventArgs>;

class VELK_GUIBASE_IMPL_API LineEditEvent
    : public Event<ILineEditDefinition, ILineEditEvent, ILineEditEventHandler, LineEditEventArgs> {
public:
    using Base =
        Event<ILineEditDefinition, ILineEditEvent, ILineEditEventHandler, LineEditEventArgs>;

    LineEditEvent(const std::wstring& name, ILineEditDefinition* pSender);
    LineEditEvent(const LineEditEvent& other);
    LineEditEvent(LineEditEvent&& other);
    LineEditEvent& operator=(const LineEditEvent& other);
    LineEditEvent& operator=(LineEditEvent&& other);
    ~LineEditEvent() override;
};

}  // namespace velk
