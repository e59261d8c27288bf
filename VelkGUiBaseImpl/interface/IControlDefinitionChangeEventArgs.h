// The record of one change of a control definition. It lives on the emitter's stack only while
// its emission lasts; handlers and the journal must not keep pointers to it.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "interface/ControlDefinitionChangeType.h"

namespace velk {

class IControlDefinition;

class VELK_INTERFACE IControlDefinitionChangeEventArgs : public IEventArgs {
public:
    ~IControlDefinitionChangeEventArgs() override = default;
    virtual const IEvent* GetEvent() const = 0;
    virtual ControlDefinitionChangeType GetType() const = 0;
    virtual IControlDefinition* GetDefinition() const = 0;
    virtual int GetIndex() const = 0;
    virtual std::wstring GetControlId() const = 0;
    virtual const std::wstring& GetItemText() const = 0;
    virtual bool IsChangeByUser() const = 0;
};

}  // namespace velk
