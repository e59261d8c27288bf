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
    // The kind's name for it, as "ComboBoxDefineChangeEvent".
    virtual std::wstring GetName() const = 0;
    // False for null or a handler already added; the journal's handler always comes first.
    virtual bool Add(IControlDefinitionChangeEventHandler* pHandler) = 0;
    // False for null or a handler not added; one not yet reached by an emission is not called.
    virtual bool Delete(IControlDefinitionChangeEventHandler* pHandler) = 0;
    // The owning definition, not owned; null once it is gone.
    virtual IControlDefinition* GetSender() const = 0;
};

}  // namespace velk
