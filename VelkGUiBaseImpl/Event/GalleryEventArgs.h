// The arguments that code outside the library fires on a gallery event: a type and a position in
// the sending gallery's items. Built by whoever fires; the event link is weak and set on emission.
#pragma once

#include <string>

#include "VelkGUiBaseImplExport.h"
#include "interface/IGalleryEventArgs.h"
#include "interface/WeakPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API GalleryEventArgs : public IGalleryEventArgs {
public:
    GalleryEventArgs(GalleryEventType type, int index, const std::wstring& text);
    ~GalleryEventArgs() override;

    const IEvent* GetEvent() const override;
    GalleryEventType GetType() const override;
    IGalleryItemDefinition* GetCurrentItem() const override;

    // Set by the emitting event.
    void SetEvent(const IEvent* pEvent) { m_wpEvent = pEvent; }

private:
    GalleryEventType m_type;
    int m_index;
    std::wstring m_text;  // kept with the record; nothing reads it back
    WeakPtr<const IEvent> m_wpEvent;
};

}  // namespace velk
