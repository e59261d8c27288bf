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
    // "ComboBoxEvent".
    virtual std::wstring GetName() const = 0;
    // False for null or a handler already added; one added during an emission is called in it.
    virtual bool Add(IComboBoxEventHandler* pHandler) = 0;
    // False for null or a handler not added; one not yet reached by an emission is not called.
    virtual bool Delete(IComboBoxEventHandler* pHandler) = 0;
    // The combo box, not owned.
    virtual IComboBoxDefinition* GetSender() const = 0;
};

}  // namespace velk
