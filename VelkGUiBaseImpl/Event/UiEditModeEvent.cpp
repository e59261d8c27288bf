/*
 * Instantiates the event template for the UI edit-mode manager and keeps a sender pointer beside
 * the template's, which copying carries along and SetSender changes alone.
 */
#include "Event/UiEditModeEvent.h"

namespace velk {

// Pairs with the extern template declaration in the header, which keeps including units from
// implicitly instantiating the class themselves.
template class Event<IUiEditModeManager, IUiEditModeEvent, IUiEditModeEventHandler,
                     UiEditModeEventArgs>;

UiEditModeEvent::UiEditModeEvent(const std::wstring& name, IUiEditModeManager* pSender)
    : Base(name, pSender), m_pUiEditModeManager(pSender) {}

UiEditModeEvent::UiEditModeEvent(const UiEditModeEvent& other)
    : Base(other), m_pUiEditModeManager(other.m_pUiEditModeManager) {}

UiEditModeEvent& UiEditModeEvent::operator=(const UiEditModeEvent& other) {
    Base::operator=(other);
    m_pUiEditModeManager = other.m_pUiEditModeManager;
    return *this;
}

UiEditModeEvent::~UiEditModeEvent() = default;

IUiEditModeManager* UiEditModeEvent::GetSender() const {
    return m_pUiEditModeManager;
}

bool UiEditModeEvent::SetSender(IUiEditModeManager* pSender) {
    m_pUiEditModeManager = pSender;
    return true;
}

}  // namespace velk
