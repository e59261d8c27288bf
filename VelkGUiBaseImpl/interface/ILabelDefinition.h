// A static text control: its caption and visibility can be changed, and a control handler may
// decide its visibility. Implemented by the label definition and its reference; the definition
// owns its change event and its control handler.
#pragma once

#include <string>

#include "interface/ILabelHandler.h"
#include "interface/IUnCommandControlDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_INTERFACE ILabelDefinition : public IUnCommandControlDefinition {
public:
    ~ILabelDefinition() override = default;
    // True also for the current caption (nothing announced); an empty caption is stored too.
    virtual bool SetCaption(const std::wstring& caption) = 0;
    // An empty handler is refused (false, the previous one stays); announces only when the
    // visible answer changes.
    virtual bool SetControlHandler(OwnerPtr<ILabelHandler> handler) = 0;
    // Announces also an unchanged flag; while a handler is set, IsVisible answers the handler.
    virtual bool SetVisible(bool visible) = 0;
};

}  // namespace velk
