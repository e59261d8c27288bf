// A gallery: a grid of pictured items, a column count and at most one current item, kept as a
// position. Implemented by the gallery definition and by its reference; the definition owns its
// items and its events, and the raw pointers it hands out stay owned by it.
#pragma once

#include <string>
#include <vector>

#include "interface/Any.h"
#include "interface/IControlDefinition.h"

namespace velk {

class IGalleryEvent;
class IGalleryItemDefinition;

class VELK_INTERFACE IGalleryDefinition : public IControlDefinition {
public:
    ~IGalleryDefinition() override = default;
    // False when the identifier is taken; the current index is left as it is.
    virtual bool AddItem(const std::wstring& id, const std::wstring& caption,
                         const std::wstring& tooltip, const std::wstring& iconPath,
                         const Any& userData) = 0;
    // Before the item with the reference identifier; false when the new identifier is taken or
    // the reference is absent. The current index is left as it is.
    virtual bool InsertItem(const std::wstring& referenceId, const std::wstring& id,
                            const std::wstring& caption, const std::wstring& tooltip,
                            const std::wstring& iconPath, const Any& userData) = 0;
    // False when absent. The current index is left as it is.
    virtual bool DeleteItem(const std::wstring& id) = 0;
    // Always true, also on an empty gallery. The current index is left as it is.
    virtual bool DeleteAllItems() = 0;
    // Null, silently, when no item has the identifier.
    virtual IGalleryItemDefinition* GetItem(const std::wstring& id) const = 0;
    // Null: silently for a negative position, with a warning past the end.
    virtual IGalleryItemDefinition* GetItem(int index) const = 0;
    // -1 when no item has the identifier.
    virtual int GetItemIndex(const std::wstring& id) const = 0;
    // In display order; the gallery keeps ownership, valid until it deletes an item.
    virtual std::vector<IGalleryItemDefinition*> GetAllItems() const = 0;
    // The item at the current position: null silently for a negative one, with a warning when
    // it lies past the end.
    virtual const IGalleryItemDefinition* GetCurrentItem() const = 0;
    // The position as stored (-1: none), whether or not an item stands there.
    virtual int GetCurrentIndex() const = 0;
    // An empty identifier clears the selection; an absent one is refused. Selecting the current
    // position again answers true and announces nothing.
    virtual bool SetCurrentGalleryItem(const std::wstring& id) = 0;
    // False below 1; true, unannounced, for the stored count.
    virtual bool SetColumnCount(int count) = 0;
    // Owned by the gallery.
    virtual IGalleryEvent* GetEvent() const = 0;
};

}  // namespace velk
