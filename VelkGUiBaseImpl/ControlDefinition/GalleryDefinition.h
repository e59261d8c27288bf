// A gallery: pictured items of one width and height shown in a given number of columns, with at
// most one current item, kept as a position that item changes never adjust. It owns its state
// holder, its gallery event (never fired here), its change event and its items. The change event
// is declared before the items, so the constructor and destructor order their work by hand: kind
// 4 and kind 5 both meet a gallery whose every member exists, the items list empty.
#pragma once

#include <string>
#include <vector>

#include "ControlDefinition/ControlDefinition.h"
#include "ControlDefinition/GalleryItemDefinition.h"
#include "Event/ControlDefinitionChangeEvent.h"
#include "Event/GalleryEvent.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/Any.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IGalleryDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_IMPL_API GalleryDefinition : public IGalleryDefinition {
public:
    GalleryDefinition(const std::wstring& id, const std::wstring& caption, int columnCount,
                      int itemWidth, int itemHeight);
    GalleryDefinition(const GalleryDefinition&) = delete;
    GalleryDefinition& operator=(const GalleryDefinition&) = delete;
    ~GalleryDefinition() override;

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
    int GetCurrentIndex() const override;
    bool SetCurrentGalleryItem(const std::wstring& id) override;
    bool SetColumnCount(int count) override;
    IGalleryEvent* GetEvent() const override;

    int GetItemWidth() const;
    int GetItemHeight() const;
    int GetColumnCount() const;
    // Stores any value, without a check or an announcement.
    void SetCurrentIndex(int index);
    // Null while the change event is being built or destroyed.
    IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent() const;

private:
    OwnerPtr<ControlDefinition> m_opControlDefinition;
    int m_itemWidth;
    int m_itemHeight;
    int m_currentIndex;  // a position in m_pGalleryItems, possibly past the end; -1: none
    int m_columnCount;
    OwnerPtr<GalleryEvent> m_opGalleryEvent;
    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
    std::vector<OwnerPtr<GalleryItemDefinition>> m_pGalleryItems;
};

}  // namespace velk
