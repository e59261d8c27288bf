// One pictured item of a gallery, immutable once built: identifier, caption, tooltip, an icon
// path made absolute at construction and a copy of the caller's user data. Only its gallery
// builds and owns it.
#pragma once

#include <string>

#include "ControlDefinition/ControlDefinition.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/Any.h"
#include "interface/IGalleryItemDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API GalleryItemDefinition : public IGalleryItemDefinition {
public:
    GalleryItemDefinition(const std::wstring& id, const std::wstring& caption,
                          const std::wstring& tooltip, const std::wstring& iconPath,
                          const Any& userData);
    GalleryItemDefinition(const GalleryItemDefinition&) = delete;
    GalleryItemDefinition& operator=(const GalleryItemDefinition&) = delete;
    ~GalleryItemDefinition() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool BlockControlHandler(bool block) override;
    std::wstring GetIconPath() const override;
    Any GetUserData() const override;

private:
    OwnerPtr<ControlDefinition> m_opControlDefinition;
    std::wstring m_iconPath;
    Any m_userData;
};

}  // namespace velk
