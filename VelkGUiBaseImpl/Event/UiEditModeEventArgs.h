// The arguments of one emission of the UI edit-mode event: the kind of announcement and a weak
// link to the emitting event, which Emit sets. Built on the emitter's stack.
#pragma once

#include "VelkGUiBaseImplExport.h"
#include "interface/IUiEditModeEventArgs.h"
#include "interface/WeakPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API UiEditModeEventArgs : public IUiEditModeEventArgs {
public:
    explicit UiEditModeEventArgs(UiEditModeEventType type);
    UiEditModeEventArgs(const UiEditModeEventArgs& other);
    UiEditModeEventArgs& operator=(const UiEditModeEventArgs& other);
    ~UiEditModeEventArgs() override;

    const IEvent* GetEvent() const override;
    UiEditModeEventType GetType() const override;

    // Null empties the link.
    void SetEvent(const IEvent* pEvent) { m_wpEvent = pEvent; }

private:
    UiEditModeEventType m_type;
    WeakPtr<const IEvent> m_wpEvent;
};

}  // namespace velk
