// The UI edit-mode event: the event template over the UI edit-mode manager, with a sender of its
// own that outside code may set. The UI event manager owns the one instance; the sender is not
// owned.
#pragma once

#include <string>

#include "Event/Event.h"
#include "Event/UiEditModeEventArgs.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/IUiEditModeEvent.h"
#include "interface/IUiEditModeEventHandler.h"
#include "interface/IUiEditModeManager.h"

namespace velk {

extern template class VELK_GUIBASE_IMPL_API
    Event<IUiEditModeManager, IUiEditModeEvent, IUiEditModeEventHandler, UiEditModeEventArgs>;

class VELK_GUIBASE_IMPL_API UiEditModeEvent
    : public Event<IUiEditModeManager, IUiEditModeEvent, IUiEditModeEventHandler,
                   UiEditModeEventArgs> {
public:
    UiEditModeEvent(const std::wstring& name, IUiEditModeManager* pSender);
    UiEditModeEvent(const UiEditModeEvent& other);
    UiEditModeEvent& operator=(const UiEditModeEvent& other);
    ~UiEditModeEvent() override;

    // Answers the event's own sender; the one given to the template is never read.
    IUiEditModeManager* GetSender() const override;
    // Null accepted; always true.
    bool SetSender(IUiEditModeManager* pSender);

private:
    using Base =
        Event<IUiEditModeManager, IUiEditModeEvent, IUiEditModeEventHandler, UiEditModeEventArgs>;

    IUiEditModeManager* m_pUiEditModeManager;
};

}  // namespace velk
