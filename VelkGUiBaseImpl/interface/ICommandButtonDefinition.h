// A button bound to an application command: an icon path, a button style and a checked flag
// beside the common state. Implemented by the command button definition and its reference; the
// definition owns its change event.
#pragma once

#include <string>

#include "interface/ButtonStyle.h"
#include "interface/ICommandControlDefinition.h"

namespace velk {

class VELK_INTERFACE ICommandButtonDefinition : public ICommandControlDefinition {
public:
    ~ICommandButtonDefinition() override = default;
    // As stored: made absolute at construction, unchanged when set later.
    virtual std::wstring GetIconPath() const = 0;
    // Stored unchanged, not made absolute; true also for the current path (nothing announced).
    virtual bool SetIconPath(const std::wstring& path) = 0;
    // True also for the current caption (nothing announced); an empty caption is stored too.
    virtual bool SetCaption(const std::wstring& caption) = 0;
    // As given or last set; never interpreted.
    virtual ButtonStyle GetButtonStyle() const = 0;
    // Any value is stored; true also for the current style (nothing announced).
    virtual bool SetButtonStyle(ButtonStyle style) = 0;
    // An unchanged flag announces nothing.
    virtual void SetIsChecked(bool checked) = 0;
    // False until set; plays no part in visibility or enablement.
    virtual bool IsChecked() const = 0;
};

}  // namespace velk
