#include "ControlDefinition/ControlDefinitionLibrary.h"

#include <algorithm>
#include <utility>

#include "DebugWarn.h"
#include "interface/PublicDirty/FindByIdPredicate.h"
#include "interface/WeakPtr.h"

namespace velk {

namespace {

// A registered definition may be a host's own, so each GetId the search asks is an outside call.
FoundElement<IControlDefinition> FindById(const ListWatch& watch,
                                          const std::vector<OwnerPtr<IControlDefinition>>& list,
                                          const std::wstring& id) {
    return FindFirst(watch, list, FindPtrBIdPredicate<OwnerPtr<IControlDefinition>>(id));
}

}  // namespace

ControlDefinitionLibrary::ControlDefinitionLibrary()
    : m_opEvent(new ControlDefinitionLibraryEvent(L"ControlDefinitionLibraryEvent", this)) {}

// The event goes first, without a word to its handlers. Each definition then leaves the register
// before it is destroyed, first added first, so whatever its destruction announces finds only
// live definitions in the library; one added meanwhile is destroyed in turn.
ControlDefinitionLibrary::~ControlDefinitionLibrary() {
    m_opEvent = nullptr;
    while (!m_opControlDefinitions.empty()) {
        OwnerPtr<IControlDefinition> opFirst = std::move(m_opControlDefinitions.front());
        m_opControlDefinitions.erase(m_opControlDefinitions.begin());
        m_listWatch.Changed();
        opFirst = nullptr;
    }
}

// The definition's own GetId and every registered one's may destroy the library: then nothing of
// it is touched, and the definition is destroyed with the argument.
bool ControlDefinitionLibrary::AddControlDefinition(OwnerPtr<IControlDefinition> definition) {
    if (!definition) {
        VELK_DEBUG_WARN("velk::ControlDefinitionLibrary::AddControlDefinition",
                        L"pControlDefinition为空");
        return false;
    }
    const WeakPtr<const ListWatch> alive(&m_listWatch);
    const std::wstring id = definition->GetId();
    if (alive.Get() == nullptr) {
        return false;
    }
    const FoundElement<IControlDefinition> taken =
        FindById(m_listWatch, m_opControlDefinitions, id);
    if (taken.isOwnerGone) {
        return false;
    }
    if (taken.pElement == nullptr) {
        m_opControlDefinitions.push_back(std::move(definition));
        m_listWatch.Changed();
        return true;
    }
    VELK_DEBUG_WARN("velk::ControlDefinitionLibrary::AddControlDefinition",
                    L"已经存在id相同的定义");
    // The rejected definition's last announcement may reach back into the library, which may
    // even be destroyed by it: destroy it here, where nothing is in the middle of a change, and
    // touch nothing afterwards.
    definition = nullptr;
    return false;
}

IControlDefinition* ControlDefinitionLibrary::GetControlDefinition(const std::wstring& id) const {
    return FindById(m_listWatch, m_opControlDefinitions, id).pElement;
}

// The search, the definition's GetType and the library event's handlers may add and delete
// definitions, this one included, or destroy the library. The announced definition is therefore
// followed by a weak link and located anew by its (live) address before it is removed, at most
// once. A library destroyed before the announcement refuses the deletion; after it, the call
// answers true, as whenever the definition is no longer registered when it returns, whoever
// removed it.
bool ControlDefinitionLibrary::DeleteControlDefinition(const std::wstring& id) {
    const WeakPtr<const ListWatch> alive(&m_listWatch);
    const FoundElement<IControlDefinition> found =
        FindById(m_listWatch, m_opControlDefinitions, id);
    if (found.isOwnerGone) {
        return false;
    }
    if (found.pElement == nullptr) {
        VELK_DEBUG_WARN("velk::ControlDefinitionLibrary::DeleteControlDefinition",
                        L"删除的对象不存在");
        return false;
    }
    IControlDefinition* pDefinition = found.pElement;
    const WeakPtr<IControlDefinition> wpDefinition(pDefinition);
    const ControlDefinitionType type = pDefinition->GetType();
    if (alive.Get() == nullptr) {
        return false;
    }
    if (wpDefinition.Get() == nullptr) {
        return true;  // its own answer deleted it, announced by that deletion
    }
    ControlDefinitionLibraryEventArgs args(id, type);

    // The event is already gone while the library is being destroyed.
    if (m_opEvent) {
        m_opEvent->Emit(&args);
        if (alive.Get() == nullptr) {
            return true;  // a handler destroyed the library, and the definition with it
        }
        if (wpDefinition.Get() == nullptr) {
            return true;  // a handler deleted it already
        }
    }
    const auto it = std::find_if(m_opControlDefinitions.begin(), m_opControlDefinitions.end(),
                                 [pDefinition](const OwnerPtr<IControlDefinition>& element) {
                                     return element.get() == pDefinition;
                                 });
    if (it == m_opControlDefinitions.end()) {
        return true;
    }

    // Out of the register first: its destruction may search the library, or destroy it.
    OwnerPtr<IControlDefinition> opRemoved = std::move(*it);
    m_opControlDefinitions.erase(it);
    m_listWatch.Changed();
    opRemoved = nullptr;
    return true;
}

IControlDefinitionLibraryEvent* ControlDefinitionLibrary::GetEvent() {
    return m_opEvent.get();
}

std::vector<const IControlDefinition*> ControlDefinitionLibrary::GetAllIControlDefinition() const {
    std::vector<const IControlDefinition*> definitions(m_opControlDefinitions.size());
    std::transform(m_opControlDefinitions.begin(), m_opControlDefinitions.end(),
                   definitions.begin(),
                   [](const OwnerPtr<IControlDefinition>& element) { return element.get(); });
    return definitions;
}

}  // namespace velk
