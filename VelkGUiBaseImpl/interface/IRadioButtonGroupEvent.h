// A radio-button group's own event, fired when its current button changes. The group owns it;
// handlers are held weakly.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"

namespace velk {

class IRadioButtonGroupDefinition;
class IRadioButtonGroupEventHandler;

class VELK_INTERFACE IRadioButtonGroupEvent : public IEvent {
public:
    ~IRadioButtonGroupEvent() override = default;
    // "RadioButtonGroupEvent".
    virtual std::wstring GetName() const = 0;
    // False for null or a handler already added.
    virtual bool Add(IRadioButtonGroupEventHandler* pHandler) = 0;
    // False for null or a handler not added.
    virtual bool Delete(IRadioButtonGroupEventHandler* pHandler) = 0;
    // The group, not owned.
    virtual IRadioButtonGroupDefinition* GetSender() const = 0;
};

}  // namespace velk
