// The arguments of one emission of the control definition library's event: the identifier whose
// deletion is announced and the definition's kind. Built on the stack by the deleting call; the
// link to the emitting event is weak.
#pragma once

#include <string>

#include "interface/IControlDefinitionLibraryEventArgs.h"
#include "interface/WeakPtr.h"

namespace velk {

class ControlDefinitionLibraryEventArgs : public IControlDefinitionLibraryEventArgs {
public:
    ControlDefinitionLibraryEventArgs(const std::wstring& definitionId,
                                      ControlDefinitionType definitionType);
    ~ControlDefinitionLibraryEventArgs() override;

    const IEvent* GetEvent() const override;
    std::wstring GetDefinitionId() const override;
    ControlDefinitionType GetDefinitionType() const override;

    void SetEvent(const IEvent* pEvent) { m_wpEvent = pEvent; }

private:
    WeakPtr<const IEvent> m_wpEvent;
    std::wstring m_definitionId;
    ControlDefinitionType m_definitionType;
};

}  // namespace velk
