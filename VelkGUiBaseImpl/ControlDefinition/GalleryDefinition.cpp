/*
 * Keeps a gallery's items in one ordered list and announces each addition, insertion, deletion,
 * selection and column change on the change event. A request is either refused before a member is
 * written or carried out and then announced, so handlers meet the list or value already changed.
 * Since a handler may destroy the gallery, the operations touch no member after emitting and
 * simply answer true. Items are found by identifier and handed out as raw pointers, while the list
 * keeps ownership.
 */
#include "ControlDefinition/GalleryDefinition.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "interface/PublicDirty/FindByIdPredicate.h"

namespace velk {

namespace {

using ItemPtr = OwnerPtr<GalleryItemDefinition>;
using Items = std::vector<ItemPtr>;

// The first item with exactly this identifier, or the end.
Items::const_iterator FindItem(const Items& items, const std::wstring& id) {
    return std::find_if(items.begin(), items.end(), FindPtrBIdPredicate<ItemPtr>(id));
}

}  // namespace

// The change event is made in the body: it announces kind 4 while it is being built, and the
// items list, declared after it, must exist by then.
GalleryDefinition::GalleryDefinition(const std::wstring& id, const std::wstring& caption,
                                     int columnCount, int itemWidth, int itemHeight)
    : m_opControlDefinition(new ControlDefinition(id, caption, caption)),
      m_itemWidth(itemWidth),
      m_itemHeight(itemHeight),
      m_currentIndex(-1),
      m_columnCount(columnCount),
      m_opGalleryEvent(new GalleryEvent(L"GalleryEvent", this)) {
    m_opChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
        new ControlDefinitionChangeEvent(L"GalleryDefineChangeEvent", this));
}

// The items go first, then the change event announces kind 5: both by hand, so that its handlers
// meet an empty but living items list. The gallery event and the state holder follow as members.
GalleryDefinition::~GalleryDefinition() {
    definition_support::DestroyFirstToLast(m_pGalleryItems);
    m_opChangeEvent = nullptr;
}

std::wstring GalleryDefinition::GetId() const {
    return m_opControlDefinition->GetId();
}

std::wstring GalleryDefinition::GetCaption() const {
    return m_opControlDefinition->GetCaption();
}

std::wstring GalleryDefinition::GetTooltip() const {
    return m_opControlDefinition->GetTooltip();
}

// Constant, as is IsEnabled: the state holder's flag is not asked, and no control handler is held
// here.
bool GalleryDefinition::IsVisible() const {
    return true;
}

bool GalleryDefinition::IsEnabled() const {
    return true;
}

ControlDefinitionType GalleryDefinition::GetType() const {
    return CDT_Gallery;
}

bool GalleryDefinition::AddItem(const std::wstring& id, const std::wstring& caption,
                                const std::wstring& tooltip, const std::wstring& iconPath,
                                const Any& userData) {
    // Identifiers must stay unique, because every search stops at the first match and a second
    // item with the same one could not be reached by identifier.
    if (FindItem(m_pGalleryItems, id) != m_pGalleryItems.end()) {
        VELK_DEBUG_WARN("velk::GalleryDefinition::AddItem",
                        L"m_pGalleryItems内GalleryItem名字必须唯一");
        return false;
    }
    ItemPtr item(new GalleryItemDefinition(id, caption, tooltip, iconPath, userData));
    // Taken before the move, which leaves item empty. The address stays good when the vector
    // grows, since only the owning pointers are moved.
    GalleryItemDefinition* pItem = item.get();
    m_pGalleryItems.push_back(std::move(item));

    ControlDefinitionChangeEventArgs args(CDCT_ChildAdded);
    args.SetDefinition(pItem);
    // The answer may be ignored because only locals are used from here on; any later use of a
    // member would need it.
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

bool GalleryDefinition::InsertItem(const std::wstring& referenceId, const std::wstring& id,
                                   const std::wstring& caption, const std::wstring& tooltip,
                                   const std::wstring& iconPath, const Any& userData) {
    // Tested before the reference, so a duplicate identifier is what gets reported when both tests
    // would fail.
    if (FindItem(m_pGalleryItems, id) != m_pGalleryItems.end()) {
        VELK_DEBUG_WARN("velk::GalleryDefinition::InsertItem",
                        L"m_pGalleryItems内GalleryItem名字必须唯一");
        return false;
    }
    const auto reference = FindItem(m_pGalleryItems, referenceId);
    if (reference == m_pGalleryItems.end()) {
        VELK_DEBUG_WARN("velk::GalleryDefinition::InsertItem", L"没找到插入参考的Item");
        return false;
    }
    // Kept as a number because the insertion invalidates the iterator and the announcement still
    // needs it. With items A, B, C and B as reference, the position is 1, the list becomes A, X,
    // B, C, and index 1 is announced.
    const auto position = reference - m_pGalleryItems.begin();
    ItemPtr item(new GalleryItemDefinition(id, caption, tooltip, iconPath, userData));
    GalleryItemDefinition* pItem = item.get();
    m_pGalleryItems.insert(m_pGalleryItems.begin() + position, std::move(item));

    ControlDefinitionChangeEventArgs args(CDCT_ChildInserted);
    args.SetIndex(static_cast<int>(position));
    args.SetDefinition(pItem);
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

bool GalleryDefinition::DeleteItem(const std::wstring& id) {
    const auto found = FindItem(m_pGalleryItems, id);
    if (found == m_pGalleryItems.end()) {
        VELK_DEBUG_WARN("velk::GalleryDefinition::DeleteItem", L"找不到菜单项");
        return false;
    }
    // Noted for the announcement, since erasing invalidates the iterator. Deleting B from A, B, C
    // announces index 1, where C stands by then.
    const auto position = found - m_pGalleryItems.begin();
    // Out of the list before it is destroyed.
    ItemPtr removed = std::move(m_pGalleryItems[static_cast<std::size_t>(position)]);
    m_pGalleryItems.erase(m_pGalleryItems.begin() + position);
    removed = nullptr;

    // The item is already destroyed, so the arguments carry its former position and no pointer.
    ControlDefinitionChangeEventArgs args(CDCT_ChildDeleted);
    args.SetIndex(static_cast<int>(position));
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

// Announces even when the list was already empty. The current position is kept, so a gallery whose
// position was 2 still answers 2 from GetCurrentIndex, while GetCurrentItem answers null.
bool GalleryDefinition::DeleteAllItems() {
    definition_support::DestroyFirstToLast(m_pGalleryItems);
    ControlDefinitionChangeEventArgs args(CDCT_AllChildrenDeleted);
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

IGalleryItemDefinition* GalleryDefinition::GetItem(const std::wstring& id) const {
    // An unknown identifier becomes -1, which the overload by index turns into null without a
    // warning.
    return GetItem(GetItemIndex(id));
}

IGalleryItemDefinition* GalleryDefinition::GetItem(int index) const {
    // Negative means "no such item" and is answered silently. It must be tested before the cast
    // below, where -1 would turn into a huge unsigned value. With three items, 0 to 2 are answered
    // and 3 warns.
    if (index < 0) {
        return nullptr;
    }
    if (static_cast<std::size_t>(index) >= m_pGalleryItems.size()) {
        VELK_DEBUG_WARN("velk::GalleryDefinition::GetItem", L"索引不正确");
        return nullptr;
    }
    return m_pGalleryItems[static_cast<std::size_t>(index)].get();
}

int GalleryDefinition::GetItemIndex(const std::wstring& id) const {
    const auto found = FindItem(m_pGalleryItems, id);
    if (found == m_pGalleryItems.end()) {
        return -1;
    }
    return static_cast<int>(found - m_pGalleryItems.begin());
}

// A snapshot in list order: later additions do not show up in it, and the pointer of an item
// deleted afterwards is no longer valid.
std::vector<IGalleryItemDefinition*> GalleryDefinition::GetAllItems() const {
    std::vector<IGalleryItemDefinition*> items;
    items.reserve(m_pGalleryItems.size());
    for (const ItemPtr& item : m_pGalleryItems) {
        items.push_back(item.get());
    }
    return items;
}

const IGalleryItemDefinition* GalleryDefinition::GetCurrentItem() const {
    if (m_currentIndex < 0) {
        return nullptr;
    }
    // The position can lie past the end after deletions. With three items and position 2, deleting
    // one leads here; adding another makes position 2 valid again.
    if (static_cast<std::size_t>(m_currentIndex) >= m_pGalleryItems.size()) {
        VELK_DEBUG_WARN("velk::GalleryDefinition::GetCurrentItem", L"index不正确");
        return nullptr;
    }
    return m_pGalleryItems[static_cast<std::size_t>(m_currentIndex)].get();
}

int GalleryDefinition::GetCurrentIndex() const {
    return m_currentIndex;
}

// Positions are compared, not items: the item now standing at the current position counts as
// selected.
bool GalleryDefinition::SetCurrentGalleryItem(const std::wstring& id) {
    int target = -1;
    // An empty identifier clears the selection without a search, leaving the target at -1.
    if (!id.empty()) {
        target = GetItemIndex(id);
        if (target < 0) {
            VELK_DEBUG_WARN("velk::GalleryDefinition::SetCurrentGalleryItem", L"没找到Item");
            return false;
        }
    }
    // Nothing is announced for an unchanged position. With A, B and position 1, inserting X before
    // B puts X at 1: selecting X then passes silently, while selecting B moves to 2 and is
    // announced.
    if (target == m_currentIndex) {
        return true;
    }
    m_currentIndex = target;

    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    // SetColumnCount announces the same change kind without setting a field; here the identifier
    // goes along, empty when the selection was cleared.
    args.SetControlId(id);
    definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
    return true;
}

bool GalleryDefinition::SetColumnCount(int count) {
    // Refused without a warning, so the answer is the caller's only sign. An unchanged count, by
    // contrast, counts as success and is not announced.
    if (count < 1) {
        return false;
    }
    if (count == m_columnCount) {
        return true;
    }
    m_columnCount = count;
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

IGalleryEvent* GalleryDefinition::GetEvent() const {
    return m_opGalleryEvent.get();
}

int GalleryDefinition::GetItemWidth() const {
    return m_itemWidth;
}

int GalleryDefinition::GetItemHeight() const {
    return m_itemHeight;
}

int GalleryDefinition::GetColumnCount() const {
    return m_columnCount;
}

void GalleryDefinition::SetCurrentIndex(int index) {
    // A value out of range is tolerated because GetCurrentItem checks on reading. Any negative one
    // reads as no item, but only -1 equals the cleared position: after -2, clearing the selection
    // still counts as a change and is announced.
    m_currentIndex = index;
}

IControlDefinitionChangeEvent* GalleryDefinition::GetControlDefinitionChangeEvent() const {
    return m_opChangeEvent.get();
}

}  // namespace velk
