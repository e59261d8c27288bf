/*
 * Wraps the arguments of each change in a journal record and gives that record to the journal
 * manager. One shared instance serves the change events, which add it in their constructor, and it
 * is made on the first request. The handler has no fields of its own, so copying and moving
 * concern only its base part.
 */
#include "Event/JournalControlDefinitionChangeHandler.h"

#include <utility>

#include "DebugWarn.h"
#include "VelkJournalInterface/IJournalDefinitionData.h"
#include "VelkJournalInterface/IJournalManager.h"
#include "interface/Any.h"
#include "interface/IControlDefinitionChangeEventArgs.h"

namespace velk {

// m_opInstance is defined in LibraryLoad.cpp, among the other load-time objects.

JournalControlDefinitionChangeHandler::JournalControlDefinitionChangeHandler() = default;

JournalControlDefinitionChangeHandler::JournalControlDefinitionChangeHandler(
    const JournalControlDefinitionChangeHandler& other)
    : IControlDefinitionChangeEventHandler(other) {}

// A named rvalue reference is an lvalue, so the base is copied here, not moved from.
JournalControlDefinitionChangeHandler::JournalControlDefinitionChangeHandler(
    JournalControlDefinitionChangeHandler&& other) noexcept
    : IControlDefinitionChangeEventHandler(other) {}

JournalControlDefinitionChangeHandler& JournalControlDefinitionChangeHandler::operator=(
    const JournalControlDefinitionChangeHandler& other) {
    WeakReferenceable::operator=(other);
    return *this;
}

JournalControlDefinitionChangeHandler& JournalControlDefinitionChangeHandler::operator=(
    JournalControlDefinitionChangeHandler&& other) noexcept {
    WeakReferenceable::operator=(other);
    return *this;
}

JournalControlDefinitionChangeHandler::~JournalControlDefinitionChangeHandler() = default;

void JournalControlDefinitionChangeHandler::On(IControlDefinitionChangeEventArgs* pArgs) {
    if (pArgs == nullptr) {
        VELK_DEBUG_WARN("velk::JournalControlDefinitionChangeHandler::On", L"pArgs为空");
        return;
    }
    OwnerPtr<IJournalDefinitionData> opRecord = IJournalDefinitionData::Create();
    if (!opRecord) {
        return;
    }
    // The arguments usually sit on the emitter's stack, so this pointer is good only until On
    // returns.
    opRecord->SetData(Any(pArgs));
    // At unload the journal may already be gone; the record is then dropped.
    IJournalManager* pManager = IJournalManager::Get();
    if (pManager == nullptr) {
        return;
    }
    // Ownership of the record passes to the manager here; opRecord must not be used afterwards.
    pManager->RecordDefinitionData(std::move(opRecord));
}

// The returned pointer is borrowed: m_opInstance keeps ownership, so callers must not delete it.
JournalControlDefinitionChangeHandler* JournalControlDefinitionChangeHandler::GetInstance() {
    if (!m_opInstance) {
        m_opInstance = OwnerPtr<JournalControlDefinitionChangeHandler>(
            new JournalControlDefinitionChangeHandler());
    }
    return m_opInstance.get();
}

}  // namespace velk
