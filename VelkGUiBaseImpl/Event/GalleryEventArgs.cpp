/*
 * Holds a type and an item position, and turns the position into an item only when asked. The
 * lookup goes from the weak event link to the gallery event, then to its sender, and ends with
 * null and a debug warning if one of these is missing.
 */
#include "Event/GalleryEventArgs.h"

#include "DebugWarn.h"
#include "interface/IGalleryDefinition.h"
#include "interface/IGalleryEvent.h"

namespace velk {

GalleryEventArgs::GalleryEventArgs(GalleryEventType type, int index, const std::wstring& text)
    : m_type(type), m_index(index), m_text(text) {}

GalleryEventArgs::~GalleryEventArgs() = default;

const IEvent* GalleryEventArgs::GetEvent() const {
    return m_wpEvent.Get();
}

GalleryEventType GalleryEventArgs::GetType() const {
    return m_type;
}

IGalleryItemDefinition* GalleryEventArgs::GetCurrentItem() const {
    const IEvent* pEvent = m_wpEvent.Get();
    if (pEvent == nullptr) {
        VELK_DEBUG_WARN("velk::GalleryEventArgs::GetCurrentItem", L"pEvent为空");
        return nullptr;
    }
    const auto* pGalleryEvent = dynamic_cast<const IGalleryEvent*>(pEvent);
    if (pGalleryEvent == nullptr) {
        VELK_DEBUG_WARN("velk::GalleryEventArgs::GetCurrentItem", L"pGalleryEvent为空");
        return nullptr;
    }
    IGalleryDefinition* pGallery = pGalleryEvent->GetSender();
    if (pGallery == nullptr) {
        VELK_DEBUG_WARN("velk::GalleryEventArgs::GetCurrentItem", L"gallery为空");
        return nullptr;
    }
    // m_index is applied to the gallery as it stands at this call, not as it stood at
    // construction.
    return pGallery->GetItem(m_index);
}

}  // namespace velk
