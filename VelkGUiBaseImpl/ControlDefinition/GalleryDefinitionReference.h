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

// Exported with its type information, so a host can convert to it; the copy operations stay
// internal.
class VELK_GUIBASE_IMPL_API GalleryDefinitionReference : public IGalleryDefinition {
public:
    // A null gallery gives a reference that is orphaned from the start.
    explicit GalleryDefinitionReference(GalleryDefinition* pGalleryDefinition);
    // Copies follow the same gallery; they are the library's own, not a host's.
    VELK_GUIBASE_IMPL_HIDDEN GalleryDefinitionReference(const GalleryDefinitionReference& other);
    VELK_GUIBASE_IMPL_HIDDEN GalleryDefinitionReference& operator=(
        const GalleryDefinitionReference& other);
    ~GalleryDefinitionReference() override;

    std::wstring GetId() const override;
    std::wstring GetCaption() const override;
    std::wstring GetTooltip() const override;
    bool IsVisible() const override;
    bool IsEnabled() const override;
    ControlDefinitionType GetType() const override;
    bool AddItem(const std::wstring& id, const std::wstring& caption, const std::wstring& tooltip,
                 const std::wstring& iconPath, const Any& userData) override;
    bool InsertItem(const std::wstring& referenceId, const std::wstring& id,
                    const std::wstring& caption, const std::wstring& tooltip,
                    const std::wstring& iconPath, const Any& userData) override;
    bool DeleteItem(const std::wstring& id) override;
    bool DeleteAllItems() override;
    IGalleryItemDefinition* GetItem(const std::wstring& id) const override;
    IGalleryItemDefinition* GetItem(int index) const override;
    int GetItemIndex(const std::wstring& id) const override;
    std::vector<IGalleryItemDefinition*> GetAllItems() const override;
    const IGalleryItemDefinition* GetCurrentItem() const override;
    // 0 once the gallery is gone.
    int GetCurrentIndex() const override;
    bool SetCurrentGalleryItem(const std::wstring& id) override;
    bool SetColumnCount(int count) override;
    IGalleryEvent* GetEvent() const override;

    // 0 once the gallery is gone.
    int GetItemWidth() const;
    int GetItemHeight() const;
    int GetColumnCount() const;
    void SetCurrentIndex(int index);
    // The gallery's change event, or null (without a warning) once it is gone.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    WeakPtr<GalleryDefinition> m_wpGalleryDefinition;
};

}  // namespace velk
