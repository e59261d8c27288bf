#include "ControlDefinition/ControlDefinitionLibrary.h"

#include <algorithm>
#include <utility>

#include "DebugWarn.h"
#include "interface/PublicDirty/FindByIdPredicate.h"
#include "interface/WeakPtr.h"

namespace velk {

namespace {

template <class Vector>
auto FindById(Vector& definitions, const std::wstring& id) {
    return std::find_if(definitions.begin(), definitions.end(),
                        FindPtrBIdPredicate<OwnerPtr<IControlDefinition>>(id));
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
        opFirst = nullptr;
    }
}

bool ControlDefinitionLibrary::AddControlDefinition(OwnerPtr<IControlDefinition> definition) {
    if (!definition) {
        VELK_DEBUG_WARN("velk::ControlDefinitionLibrary::AddControlDefinition",
                        L"pControlDefinition为空");
        return false;
    }
    const std::wstring id = definition->GetId();
    if (FindById(m_opControlDefinitions, id) == m_opControlDefinitions.end()) {
        m_opControlDefinitions.push_back(std::move(definition));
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
    auto it = FindById(m_opControlDefinitions, id);
    return it == m_opControlDefinitions.end() ? nullptr : it->get();
}

// Handlers of the library event may add and delete definitions, this one included, or destroy
// the library. The announced definition is therefore located anew afterwards, by address and
// only while it still lives, and removed at most once. The call answers true whenever that
// definition is no longer registered when it returns, whoever removed it.
bool ControlDefinitionLibrary::DeleteControlDefinition(const std::wstring& id) {
    auto it = FindById(m_opControlDefinitions, id);
    if (it == m_opControlDefinitions.end()) {
        VELK_DEBUG_WARN("velk::ControlDefinitionLibrary::DeleteControlDefinition",
                        L"删除的对象不存在");
        return false;
    }
    IControlDefinition* pDefinition = it->get();
    const WeakPtr<IControlDefinition> wpDefinition(pDefinition);
    ControlDefinitionLibraryEventArgs args(id, pDefinition->GetType());

    // The event is already gone while the library is being destroyed.
    if (m_opEvent) {
        const WeakPtr<IControlDefinitionLibraryEvent> wpEvent(m_opEvent.get());
        m_opEvent->Emit(&args);
        if (wpEvent.Get() == nullptr) {
            return true;  // a handler destroyed the library, and the definition with it
        }
        if (wpDefinition.Get() == nullptr) {
            return true;  // a handler deleted it already
        }
        it = std::find_if(m_opControlDefinitions.begin(), m_opControlDefinitions.end(),
                          [pDefinition](const OwnerPtr<IControlDefinition>& element) {
                              return element.get() == pDefinition;
                          });
        if (it == m_opControlDefinitions.end()) {
            return true;
        }
    }

    // Out of the register first: its destruction may search the library, or destroy it.
    OwnerPtr<IControlDefinition> opRemoved = std::move(*it);
    m_opControlDefinitions.erase(it);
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
