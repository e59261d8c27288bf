/*
 * Builds the edit-mode event together with the singleton, so each request is answered with the
 * same object and never with null.
 */
#include "UiEventManager.h"

namespace velk {

IUiEventManager* UiEventManager::GetInstance() {
    static UiEventManager s_instance;
    return &s_instance;
}

UiEventManager::UiEventManager()
    : m_opUiEditModeEvent(new UiEditModeEvent(L"UiEditModeEvent", nullptr)) {}

UiEventManager::~UiEventManager() = default;

IUiEditModeEvent* UiEventManager::GetUiEditModeEvent() {
    return m_opUiEditModeEvent.get();
}

}  // namespace velk
