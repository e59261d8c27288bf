// A combo box's own event, fired when its current item changes. The combo box owns it; handlers
// are held weakly.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"

namespace velk {

class IComboBoxDefinition;
class IComboBoxEventHandler;

class VELK_INTERFACE IComboBoxEvent : public IEvent {
public:
    ~IComboBoxEvent() override = default;
    virtual std::wstring GetName() const = 0;
    virtual bool Add(IComboBoxEventHandler* pHandler) = 0;
    virtual bool Delete(IComboBoxEventHandler* pHandler) = 0;
    virtual IComboBoxDefinition* GetSender() const = 0;
};

}  // namespace velk
