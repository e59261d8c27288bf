/*
 * Implements a drop-down button whose texts and command identifier live in an owned state holder,
 * while its items sit in an ordered list of owning pointers. A setter checks that the change event
 * exists, stores the value and then announces it, so a listener that asks back reads the new
 * state. Adding or inserting refuses an empty or already held item, stores the new one, tells the
 * list watch and announces last. A search over the items runs their own code, which may change the
 * list or destroy the menu, so the search result is checked before members are touched again.
 */
#include "ControlDefinition/CommandButtonMenuDefinition.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"
#include "ExecutableDirectory.h"
#include "interface/PublicDirty/FindByIdPredicate.h"
#include "interface/WeakPtr.h"

namespace velk {

namespace {

// The texts say, in order, that the state holder is empty, the change event is empty, the item
// pointer is null and the item already exists. Several methods share them, and the call site
// passed along tells which one warned.
const wchar_t* const kStateHolderGone = L"m_basicControlDefinition为空";
const wchar_t* const kChangeEventMissing = L"m_pButtonMenuDefineChangeEvent为空";
const wchar_t* const kEmptyItem = L"pMenuItemDefinition指针是空";
const wchar_t* const kItemHeld = L"menuItem已存在";

}  // namespace

// The change event is created here, not in the member list: its creation is announced, and the
// state holder it is declared before must already be there for the announcement.
CommandButtonMenuDefinition::CommandButtonMenuDefinition(const std::wstring& id,
                                                         const std::wstring& commandId,
                                                         const std::wstring& caption,
                                                         const std::wstring& iconPath,
                                                         const std::wstring& tooltip)
    : m_basicControlDefinition(new CommandControlDefinition(id, caption, tooltip, commandId)),
      m_isAutoChangeDisplayInformation(false) {
    // The member stays null until the event's constructor has returned. A listener that reacts to
    // the creation can therefore read the caption, but a setter it calls answers false with a
    // warning.
    m_pButtonMenuDefineChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
        new ControlDefinitionChangeEvent(L"CommandButtonMenuDefinition", this));
    // A listener that asks for the icon path during the creation announcement still reads an empty
    // string.
    m_iconPath = ResolveIconPath(iconPath);
}

// Items first to last, the icon path, the state holder, then the change event: the destruction is
// announced while the emptied members are still valid, so whoever asks meets neutral answers.
CommandButtonMenuDefinition::~CommandButtonMenuDefinition() {
    // The watch is told before the items go, not after, so that a walk still waiting for an item's
    // answer does not carry on with elements that are being destroyed.
    m_itemsWatch.Changed();
    // The C++ standard does not fix the order in which a vector destroys its elements, so first to
    // last has to be spelled out.
    definition_support::DestroyFirstToLast(m_menuItemDefinitions);
    m_iconPath.clear();
    // From here on the string getters that use the state holder answer empty and IsVisible and
    // IsEnabled answer false, each with a warning.
    m_basicControlDefinition = nullptr;
    m_pButtonMenuDefineChangeEvent = nullptr;
}

std::wstring CommandButtonMenuDefinition::GetId() const {
    return StateString(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::GetId"),
                       &CommandControlDefinition::GetId);
}

std::wstring CommandButtonMenuDefinition::GetCaption() const {
    return StateString(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::GetCaption"),
                       &CommandControlDefinition::GetCaption);
}

std::wstring CommandButtonMenuDefinition::GetTooltip() const {
    return StateString(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::GetTooltip"),
                       &CommandControlDefinition::GetTooltip);
}

bool CommandButtonMenuDefinition::IsVisible() const {
    return AnswerState(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::IsVisible"),
                       &CommandControlDefinition::IsVisible, &IMenuItemDefinition::IsVisible);
}

bool CommandButtonMenuDefinition::IsEnabled() const {
    return AnswerState(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::IsEnabled"),
                       &CommandControlDefinition::IsEnabled, &IMenuItemDefinition::IsEnabled);
}

// Needs no state holder, so the type can still be asked while the menu is being destroyed.
ControlDefinitionType CommandButtonMenuDefinition::GetType() const {
    return CDT_CommandButtonMenu;
}

std::wstring CommandButtonMenuDefinition::GetCommandId() const {
    return StateString(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::GetCommandId"),
                       &CommandControlDefinition::GetCommandId);
}

bool CommandButtonMenuDefinition::AddItem(OwnerPtr<IMenuItemDefinition> item) {
    const CallSite site = VELK_CALL_SITE("velk::CommandButtonMenuDefinition::AddItem");
    if (RefuseEmpty(site, item) || RefuseHeld(site, item)) {
        return false;
    }
    // The raw pointer is taken before the move empties the owner. It stays valid when the vector
    // grows, because only the owning pointers move and the items stay where they are.
    IMenuItemDefinition* pItem = item.get();
    m_menuItemDefinitions.push_back(std::move(item));
    m_itemsWatch.Changed();

    ControlDefinitionChangeEventArgs args(CDCT_ChildAdded);
    args.SetDefinition(pItem);
    return AnnounceItem(site, args);
}

// The search asks each item's GetId, an outside call that may destroy the menu, add items or
// delete them all, this one's second owner's item included: the new item is followed by a weak
// link, destroyed once when the call refuses it and let go when it is gone already.
bool CommandButtonMenuDefinition::InsertItem(const std::wstring& referenceId,
                                             OwnerPtr<IMenuItemDefinition> item) {
    const CallSite site = VELK_CALL_SITE("velk::CommandButtonMenuDefinition::InsertItem");
    if (RefuseEmpty(site, item)) {
        return false;
    }
    const WeakPtr<IMenuItemDefinition> wpItem(item.get());
    const FoundElement<IMenuItemDefinition> reference =
        FindFirst(m_itemsWatch, m_menuItemDefinitions,
                  FindPtrBIdPredicate<OwnerPtr<IMenuItemDefinition>>(referenceId));
    // This comes before every other check, because the later branches destroy, compare or store
    // the item, and a dead one allows none of that. Without the release, the parameter would
    // destroy it a second time.
    if (wpItem.Get() == nullptr) {
        item.Release();  // it was one of the menu's own items, destroyed meanwhile
        if (!reference.isOwnerGone) {
            ReportDebugWarn(site, kItemHeld);
        }
        return false;
    }
    // The menu is gone but the new item lives, so it is still owned here. Neither Holds nor
    // RefuseHeld may be asked, as both read the list.
    if (reference.isOwnerGone) {
        // Reset by hand because the language lets an implementation destroy a parameter either on
        // return or only at the end of the caller's full expression.
        item = nullptr;
        return false;
    }
    if (reference.pElement == nullptr) {
        ReportDebugWarn(site, L"没找到插入参考的Item");
        // Destroyed before the call returns, unless it is one of the menu's own items.
        if (Holds(item.get())) {
            item.Release();
        } else {
            item = nullptr;
        }
        return false;
    }
    // Asked after the search, unlike in AddItem, because an item's GetId may have added this very
    // item in the meantime.
    if (RefuseHeld(site, item)) {
        return false;
    }
    IMenuItemDefinition* pItem = item.get();
    // The new item goes in front of the reference: with A, B, C and reference B the index is 1 and
    // the list becomes A, X, B, C. The index still fits because nothing between the search and
    // this line changes the list.
    m_menuItemDefinitions.insert(
        m_menuItemDefinitions.begin() + static_cast<std::ptrdiff_t>(reference.index),
        std::move(item));
    m_itemsWatch.Changed();

    ControlDefinitionChangeEventArgs args(CDCT_ChildInserted);
    args.SetDefinition(pItem);
    args.SetIndex(static_cast<int>(reference.index));
    return AnnounceItem(site, args);
}

void CommandButtonMenuDefinition::DeleteAllItems() {
    // Destroying an item may run outside code that deletes this menu. The weak link is asked first
    // in the condition below, so that HasChangeEvent is not called on a dead object.
    const WeakPtr<const WeakReferenceable> alive(this);
    m_itemsWatch.Changed();
    definition_support::DestroyFirstToLast(m_menuItemDefinitions);
    if (alive.Get() == nullptr ||
        !HasChangeEvent(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::DeleteAllItems"))) {
        return;
    }
    // Sent even when the list was empty to begin with. The items are already destroyed, so the
    // arguments name none of them.
    ControlDefinitionChangeEventArgs args(CDCT_AllChildrenDeleted);
    definition_support::EmitAndSurvive(*this, m_pButtonMenuDefineChangeEvent, args);
}

// A menu destroyed by an item's GetId answers null without a word.
IMenuItemDefinition* CommandButtonMenuDefinition::GetItem(const std::wstring& id) const {
    const FoundElement<IMenuItemDefinition> found =
        FindFirst(m_itemsWatch, m_menuItemDefinitions,
                  FindPtrBIdPredicate<OwnerPtr<IMenuItemDefinition>>(id));
    if (found.isOwnerGone) {
        return nullptr;
    }
    if (found.pElement == nullptr) {
        VELK_DEBUG_WARN("velk::CommandButtonMenuDefinition::GetItem", L"找不到菜单项");
        return nullptr;
    }
    // The pointer is borrowed: the menu keeps ownership, and DeleteAllItems or the menu's
    // destruction leaves it dangling.
    return found.pElement;
}

// Gives a snapshot of borrowed pointers in menu order, which does not follow later changes. No
// item is called during the loop, so the list watch is not needed.
std::vector<IMenuItemDefinition*> CommandButtonMenuDefinition::GetAllItems() const {
    std::vector<IMenuItemDefinition*> items;
    items.reserve(m_menuItemDefinitions.size());
    for (const OwnerPtr<IMenuItemDefinition>& item : m_menuItemDefinitions) {
        items.push_back(item.get());
    }
    return items;
}

std::wstring CommandButtonMenuDefinition::GetIconPath() const {
    return m_iconPath;
}

bool CommandButtonMenuDefinition::SetCaption(const std::wstring& caption) {
    return SetStateString(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::SetCaption"),
                          &CommandControlDefinition::GetCaption,
                          &CommandControlDefinition::SetCaption, caption);
}

bool CommandButtonMenuDefinition::SetIconPath(const std::wstring& iconPath) {
    if (!HasChangeEvent(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::SetIconPath"))) {
        return false;
    }
    // The comparison only saves a copy; the announcement goes out for an unchanged path too.
    if (iconPath != m_iconPath) {
        m_iconPath = iconPath;  // as given: only the constructor makes a path absolute
    }
    definition_support::EmitStateChanged(*this, m_pButtonMenuDefineChangeEvent);
    return true;
}

bool CommandButtonMenuDefinition::SetTooltip(const std::wstring& tooltip) {
    return SetStateString(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::SetTooltip"),
                          &CommandControlDefinition::GetTooltip,
                          &CommandControlDefinition::SetTooltip, tooltip);
}

bool CommandButtonMenuDefinition::IsAutoChangeDisplayInformation() const {
    return m_isAutoChangeDisplayInformation;
}

bool CommandButtonMenuDefinition::SetAutoChangeDisplayInformation(bool isAuto) {
    // Checked before the comparison, so a missing event gives false even when the value would not
    // change.
    if (!HasChangeEvent(
            VELK_CALL_SITE("velk::CommandButtonMenuDefinition::SetAutoChangeDisplayInformation"))) {
        return false;
    }
    if (isAuto == m_isAutoChangeDisplayInformation) {
        return true;  // the one setter that is silent for an unchanged value
    }
    m_isAutoChangeDisplayInformation = isAuto;
    definition_support::EmitStateChanged(*this, m_pButtonMenuDefineChangeEvent);
    return true;
}

bool CommandButtonMenuDefinition::SetCommandId(const std::wstring& commandId) {
    return SetStateString(VELK_CALL_SITE("velk::CommandButtonMenuDefinition::SetCommandId"),
                          &CommandControlDefinition::GetCommandId,
                          &CommandControlDefinition::SetCommandId, commandId);
}

IControlDefinitionChangeEvent* CommandButtonMenuDefinition::GetControlDefinitionChangeEvent()
    const {
    return m_pButtonMenuDefineChangeEvent.get();
}

std::wstring CommandButtonMenuDefinition::StateString(const CallSite& site, StateGetter get) const {
    if (!m_basicControlDefinition) {
        ReportDebugWarn(site, kStateHolderGone);
        return std::wstring();
    }
    // The parentheses around the member access are required, because a function call binds tighter
    // than the .* operator.
    return ((*m_basicControlDefinition).*get)();
}

bool CommandButtonMenuDefinition::SetStateString(const CallSite& site, StateGetter get,
                                                 StateSetter set, const std::wstring& value) {
    // Both checks come before the write, so a refused call leaves the old string in place.
    if (!m_basicControlDefinition) {
        ReportDebugWarn(site, kStateHolderGone);
        return false;
    }
    if (!HasChangeEvent(site)) {
        return false;
    }
    CommandControlDefinition& state = *m_basicControlDefinition;
    if ((state.*get)() != value) {
        (state.*set)(value);
    }
    definition_support::EmitStateChanged(*this, m_pButtonMenuDefineChangeEvent);
    return true;
}

bool CommandButtonMenuDefinition::HasChangeEvent(const CallSite& site) const {
    if (!m_pButtonMenuDefineChangeEvent) {
        ReportDebugWarn(site, kChangeEventMissing);
        return false;
    }
    return true;
}

bool CommandButtonMenuDefinition::AnswerState(const CallSite& site,
                                              bool (CommandControlDefinition::*own)() const,
                                              bool (IMenuItemDefinition::*ofItem)() const) const {
    if (!m_basicControlDefinition) {
        ReportDebugWarn(site, kStateHolderGone);
        return false;
    }
    // With a command identifier the items are not asked at all. Without one, item answers of
    // false, true, false give true after the second item, and an empty list gives false.
    if (!m_basicControlDefinition->GetCommandId().empty()) {
        return ((*m_basicControlDefinition).*own)();
    }
    // Each item's answer may reach the command manager and call back into anything, and a host's
    // item is an outside call itself: the first willing item the menu now holds counts.
    const FoundElement<IMenuItemDefinition> willing = FindFirst(
        m_itemsWatch, m_menuItemDefinitions,
        [ofItem](const OwnerPtr<IMenuItemDefinition>& item) { return ((*item).*ofItem)(); });
    // Only the local result is read here, since an item's answer may have destroyed the menu.
    return willing.pElement != nullptr;
}

// Kept apart from RefuseHeld because InsertItem has to run its search between the two.
bool CommandButtonMenuDefinition::RefuseEmpty(const CallSite& site,
                                              const OwnerPtr<IMenuItemDefinition>& item) const {
    if (!item) {
        ReportDebugWarn(site, kEmptyItem);
        return true;
    }
    return false;
}

bool CommandButtonMenuDefinition::RefuseHeld(const CallSite& site,
                                             OwnerPtr<IMenuItemDefinition>& item) const {
    if (!Holds(item.get())) {
        return false;
    }
    ReportDebugWarn(site, kItemHeld);
    item.Release();  // a second owner of the menu's own item: let go, never destroy
    return true;
}

bool CommandButtonMenuDefinition::Holds(const IMenuItemDefinition* pItem) const {
    // Compares addresses, not identifiers, so two different items with the same identifier can
    // both be held; GetItem then answers with the first match.
    return std::any_of(
        m_menuItemDefinitions.begin(), m_menuItemDefinitions.end(),
        [pItem](const OwnerPtr<IMenuItemDefinition>& held) { return held.get() == pItem; });
}

bool CommandButtonMenuDefinition::AnnounceItem(const CallSite& site,
                                               ControlDefinitionChangeEventArgs& args) {
    if (!HasChangeEvent(site)) {
        return false;  // the item stays: only the constructor's own announcement gets here
    }
    definition_support::EmitAndSurvive(*this, m_pButtonMenuDefineChangeEvent, args);
    // Answers true without reading a member, as a listener may have destroyed the menu during the
    // announcement.
    return true;
}

}  // namespace velk
