// A gallery reference: stands in for a registered gallery without owning it. It holds the
// gallery weakly, forwards every call while it lives and, once it is gone, answers each call
// with a neutral result and a debug warning. Whoever holds the reference owns it.
#pragma once

#include <string>
#include <vector>

#include "VelkGUiBaseImplExport.h"
#include "interface/Any.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IGalleryDefinition.h"
#include "interface/WeakPtr.h"

namespace velk {

class GalleryDefinition;
class IGalleryEvent;
class IGalleryItemDefinition;

// Exported member by member: the copy operations stay internal.
class GalleryDefinitionReference : public IGalleryDefinition {
public:
    // A null gallery gives a reference that is orphaned from the start.
    VELK_GUIBASE_IMPL_API explicit GalleryDefinitionReference(
        GalleryDefinition* pGalleryDefinition);
    GalleryDefinitionReference(const GalleryDefinitionReference& other);
    GalleryDefinitionReference& operator=(const GalleryDefinitionReference& other);
    VELK_GUIBASE_IMPL_API ~GalleryDefinitionReference() override;

    VELK_GUIBASE_IMPL_API std::wstring GetId() const override;
    VELK_GUIBASE_IMPL_API std::wstring GetCaption() const override;
    VELK_GUIBASE_IMPL_API std::wstring GetTooltip() const override;
    VELK_GUIBASE_IMPL_API bool IsVisible() const override;
    VELK_GUIBASE_IMPL_API bool IsEnabled() const override;
    VELK_GUIBASE_IMPL_API ControlDefinitionType GetType() const override;
    VELK_GUIBASE_IMPL_API bool AddItem(const std::wstring& id, const std::wstring& caption,
                                       const std::wstring& tooltip, const std::wstring& iconPath,
                                       const Any& userData) override;
    VELK_GUIBASE_IMPL_API bool InsertItem(const std::wstring& referenceId, const std::wstring& id,
                                          const std::wstring& caption, const std::wstring& tooltip,
                                          const std::wstring& iconPath,
                                          const Any& userData) override;
    VELK_GUIBASE_IMPL_API bool DeleteItem(const std::wstring& id) override;
    VELK_GUIBASE_IMPL_API bool DeleteAllItems() override;
    VELK_GUIBASE_IMPL_API IGalleryItemDefinition* GetItem(const std::wstring& id) const override;
    VELK_GUIBASE_IMPL_API IGalleryItemDefinition* GetItem(int index) const override;
    VELK_GUIBASE_IMPL_API int GetItemIndex(const std::wstring& id) const override;
    VELK_GUIBASE_IMPL_API std::vector<IGalleryItemDefinition*> GetAllItems() const override;
    VELK_GUIBASE_IMPL_API const IGalleryItemDefinition* GetCurrentItem() const override;
    // 0 once the gallery is gone.
    VELK_GUIBASE_IMPL_API int GetCurrentIndex() const override;
    VELK_GUIBASE_IMPL_API bool SetCurrentGalleryItem(const std::wstring& id) override;
    VELK_GUIBASE_IMPL_API bool SetColumnCount(int count) override;
    VELK_GUIBASE_IMPL_API IGalleryEvent* GetEvent() const override;

    // 0 once the gallery is gone.
    VELK_GUIBASE_IMPL_API int GetItemWidth() const;
    VELK_GUIBASE_IMPL_API int GetItemHeight() const;
    VELK_GUIBASE_IMPL_API int GetColumnCount() const;
    VELK_GUIBASE_IMPL_API void SetCurrentIndex(int index);
    // The gallery's change event, or null (without a warning) once it is gone.
    VELK_GUIBASE_IMPL_API IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    WeakPtr<GalleryDefinition> m_wpGalleryDefinition;
};

}  // namespace velk
