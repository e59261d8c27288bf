// A progress bar: a value, a text-visible flag and a width beside the common state; a control
// handler may decide its visibility. Implemented by the progress-bar definition and its
// reference; the definition owns its change event and its control handler.
#pragma once

#include "interface/IProgressBarHandler.h"
#include "interface/IUnCommandControlDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_INTERFACE IProgressBarDefinition : public IUnCommandControlDefinition {
public:
    ~IProgressBarDefinition() override = default;
    // 0 at construction; any value is stored, no range imposed.
    virtual int GetValue() = 0;
    // Any value is stored, no range imposed; true also for the current value (nothing announced).
    virtual bool SetValue(int value) = 0;
    // True at construction.
    virtual bool GetTextVisible() = 0;
    // True also for the current flag (nothing announced).
    virtual bool SetTextVisible(bool visible) = 0;
    // As constructed or last set; any value, zero and negative included.
    virtual int GetWidth() = 0;
    // Any width is stored, zero and negative included; true also for the current width.
    virtual bool SetWidth(int width) = 0;
    // An empty handler is refused (false, the previous one stays); announces only when the
    // visible answer changes.
    virtual bool SetControlHandler(OwnerPtr<IProgressBarHandler> handler) = 0;
    // Announces also an unchanged flag; while a handler is set, IsVisible answers the handler.
    virtual bool SetVisible(bool visible) = 0;
};

}  // namespace velk
