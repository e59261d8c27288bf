// The state every definition without a command keeps in common: identifier, caption, tooltip and
// the visible and enabled flags. Each such definition owns one and delegates its common queries to
// it; the holder itself announces nothing, its owner decides what a change means.
#pragma once

#include <string>

#include "VelkGUiBaseImplExport.h"
#include "interface/ControlDefinitionType.h"

namespace velk {

class VELK_GUIBASE_IMPL_API ControlDefinition {
public:
    ControlDefinition(const std::wstring& id, const std::wstring& caption,
                      const std::wstring& tooltip);
    virtual ~ControlDefinition();

    virtual bool IsEnabled() const;

    std::wstring GetId() const;
    std::wstring GetCaption() const;
    std::wstring GetTooltip() const;
    ControlDefinitionType GetType() const;
    bool IsVisible() const;

    // Store the value and answer true, unchanged values included.
    bool SetCaption(const std::wstring& caption);
    bool SetVisible(bool visible);
    bool SetEnabled(bool enabled);

private:
    std::wstring m_id;
    std::wstring m_caption;
    std::wstring m_tooltip;
    bool m_isVisible;
    bool m_isEnabled;
};

}  // namespace velk
