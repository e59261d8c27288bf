#include "UiManager.h"

#include <utility>

#include "DebugWarn.h"
#include "interface/IUiNotificationFactory.h"

namespace velk {

UiManager* UiManager::GetInstance() {
    static UiManager s_instance;
    return &s_instance;
}

UiManager::UiManager() : m_pApplicationWindow(nullptr), m_pUiDocumentViewManager(nullptr) {}

UiManager::UiManager(UiManager&& other)
    : IUiManager(other),
      m_pApplicationWindow(other.m_pApplicationWindow),
      m_pUiDocumentViewManager(other.m_pUiDocumentViewManager),
      m_opUiEditModeManager(std::move(other.m_opUiEditModeManager)),
      m_opDockManager(std::move(other.m_opDockManager)),
      m_opControlDefinitionLibrary(std::move(other.m_opControlDefinitionLibrary)) {}

// Each owning member empties itself and destroys what it held before it takes the source's
// object; a member assigned from itself stays as it is.
UiManager& UiManager::operator=(UiManager&& other) {
    IUiManager::operator=(other);
    m_pApplicationWindow = other.m_pApplicationWindow;
    m_pUiDocumentViewManager = other.m_pUiDocumentViewManager;
    m_opUiEditModeManager = std::move(other.m_opUiEditModeManager);
    m_opDockManager = std::move(other.m_opDockManager);
    m_opControlDefinitionLibrary = std::move(other.m_opControlDefinitionLibrary);
    return *this;
}

// The library goes first: its definitions still announce their destruction while the dock
// manager and the UI edit-mode manager exist. Each member is emptied before its object is
// destroyed, so nothing reached from a destructor finds a dying service.
UiManager::~UiManager() {
    m_opControlDefinitionLibrary = nullptr;
    m_opDockManager = nullptr;
    m_opUiEditModeManager = nullptr;
}

IApplicationWindow* UiManager::GetApplicationWindow() {
    return m_pApplicationWindow;
}

bool UiManager::SetApplicationWindow(IApplicationWindow* pApplicationWindow) {
    m_pApplicationWindow = pApplicationWindow;
    return true;
}

bool UiManager::SetUiNotificationParent(std::uint64_t windowHandle) {
    IUiNotificationFactory* pNotificationFac = IUiNotificationFactory::Get();
    if (pNotificationFac == nullptr) {
        VELK_DEBUG_WARN("velk::UiManager::SetUiNotificationParent", L"pNotificationFac不能为空！");
        return false;
    }
    return pNotificationFac->SetParentWindow(windowHandle);
}

IUiDocumentViewManager* UiManager::GetUiDocumentViewManager() {
    return m_pUiDocumentViewManager;
}

void UiManager::SetUiDocumentViewManager(IUiDocumentViewManager* pUiDocumentViewManager) {
    m_pUiDocumentViewManager = pUiDocumentViewManager;
}

IUiEditModeManager* UiManager::GetUiEditModeManager() {
    if (!m_opUiEditModeManager) {
        m_opUiEditModeManager = OwnerPtr<UiEditModeManager>(new UiEditModeManager());
    }
    return m_opUiEditModeManager.get();
}

IControlDefinitionLibrary* UiManager::GetControlDefinitionLibrary() const {
    if (!m_opControlDefinitionLibrary) {
        m_opControlDefinitionLibrary =
            OwnerPtr<ControlDefinitionLibrary>(new ControlDefinitionLibrary());
    }
    return m_opControlDefinitionLibrary.get();
}

IDockManager* UiManager::GetDockManager() const {
    return m_opDockManager.get();
}

// The dock manager held so far is destroyed before the given one is taken.
void UiManager::SetDockManager(OwnerPtr<IDockManager> opDockManager) {
    m_opDockManager = std::move(opDockManager);
}

}  // namespace velk
