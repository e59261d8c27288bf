// The one handler that hands every change-event emission to the journal library. Every change
// event adds it first; it lives in m_opInstance from its first request until the library unloads.
#pragma once

#include "VelkGUiBaseImplExport.h"
#include "interface/IControlDefinitionChangeEventHandler.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API JournalControlDefinitionChangeHandler
    : public IControlDefinitionChangeEventHandler {
public:
    JournalControlDefinitionChangeHandler();
    JournalControlDefinitionChangeHandler(const JournalControlDefinitionChangeHandler& other);
    JournalControlDefinitionChangeHandler(JournalControlDefinitionChangeHandler&& other) noexcept;
    JournalControlDefinitionChangeHandler& operator=(
        const JournalControlDefinitionChangeHandler& other);
    JournalControlDefinitionChangeHandler& operator=(
        JournalControlDefinitionChangeHandler&& other) noexcept;
    ~JournalControlDefinitionChangeHandler() override;

    void On(IControlDefinitionChangeEventArgs* pArgs) override;

    static JournalControlDefinitionChangeHandler* GetInstance();

    static OwnerPtr<JournalControlDefinitionChangeHandler> m_opInstance;
};

}  // namespace velk
