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
    virtual std::wstring GetName() const = 0;
    virtual bool Add(IUiEditModeEventHandler* pHandler) = 0;
    virtual bool Delete(IUiEditModeEventHandler* pHandler) = 0;
    virtual IUiEditModeManager* GetSender() const = 0;
};

}  // namespace velk
