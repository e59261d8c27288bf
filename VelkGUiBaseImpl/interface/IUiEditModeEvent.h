// The event on which the UI edit-mode manager announces every UI edit mode it creates, replaces
// or removes. The UI event manager owns the one instance.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"

namespace velk {

class IUiEditModeManager;
class IUiEditModeEventHandler;

class VELK_INTERFACE IUiEditModeEvent : public IEvent {
public:
    ~IUiEditModeEvent() override = default;
    // "UiEditModeEvent".
    virtual std::wstring GetName() const = 0;
    // False for null or a handler already added; one added during an emission is called in it.
    virtual bool Add(IUiEditModeEventHandler* pHandler) = 0;
    // False for null or a handler not added; one not yet reached by an emission is not called.
    virtual bool Delete(IUiEditModeEventHandler* pHandler) = 0;
    // Null unless outside code set a sender: the library never sets one.
    virtual IUiEditModeManager* GetSender() const = 0;
};

}  // namespace velk
