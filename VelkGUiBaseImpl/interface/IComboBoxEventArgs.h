// The arguments of one combo box event: the current item as it was when the event fired. They
// live only while the emission lasts; the event link is weak.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "interface/Any.h"
#include "interface/ComboBoxEventType.h"

namespace velk {

class VELK_INTERFACE IComboBoxEventArgs : public IEventArgs {
public:
    ~IComboBoxEventArgs() override = default;
    // The emitting event while it lives, else null.
    virtual const IEvent* GetEvent() const = 0;
    // Always 0: the current index changed.
    virtual ComboBoxEventType GetType() const = 0;
    // Empty when no item is current.
    virtual std::wstring GetCurrentText() const = 0;
    // Negative when no item is current.
    virtual int GetCurrentIndex() const = 0;
    // A copy; empty when no item is current or it has no data.
    virtual Any GetCurrentData() const = 0;
};

}  // namespace velk
