// The change event a control definition announces its changes on. The definition owns it;
// handlers are held weakly and called in the order they were added, the journal handler first.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"

namespace velk {

class IControlDefinition;
class IControlDefinitionChangeEventHandler;

class VELK_INTERFACE IControlDefinitionChangeEvent : public IEvent {
public:
    ~IControlDefinitionChangeEvent() override = default;
    virtual std::wstring GetName() const = 0;
    virtual bool Add(IControlDefinitionChangeEventHandler* pHandler) = 0;
    virtual bool Delete(IControlDefinitionChangeEventHandler* pHandler) = 0;
    virtual IControlDefinition* GetSender() const = 0;
};

}  // namespace velk
