// A command button with a drop-down menu of items it owns. Without a command identifier of its
// own it is visible or enabled when one of its items is. Changes are announced on its change
// event.
#pragma once

#include <string>
#include <vector>

#include "interface/ICommandControlDefinition.h"
#include "interface/IMenuItemDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_INTERFACE ICommandButtonMenuDefinition : public ICommandControlDefinition {
public:
    ~ICommandButtonMenuDefinition() override = default;
    // Refuses an empty item and an item object already held (false); the menu owns what it takes.
    virtual bool AddItem(OwnerPtr<IMenuItemDefinition> item) = 0;
    // Before the first item with that identifier. No such item: false, and the item is destroyed.
    virtual bool InsertItem(const std::wstring& referenceId,
                            OwnerPtr<IMenuItemDefinition> item) = 0;
    // Destroys every item; announced also when there was none.
    virtual void DeleteAllItems() = 0;
    // The first of the menu's own items with that identifier, or null; the menu keeps ownership.
    virtual IMenuItemDefinition* GetItem(const std::wstring& id) const = 0;
    // In menu order; the menu keeps ownership.
    virtual std::vector<IMenuItemDefinition*> GetAllItems() const = 0;
    // As stored: made absolute at construction, unchanged when set later.
    virtual std::wstring GetIconPath() const = 0;
    // Announced also for an unchanged value; true.
    virtual bool SetCaption(const std::wstring& caption) = 0;
    // Stored as given, never made absolute; announced also for an unchanged value; true.
    virtual bool SetIconPath(const std::wstring& iconPath) = 0;
    // Announced also for an unchanged value; true.
    virtual bool SetTooltip(const std::wstring& tooltip) = 0;
    // Kept for the view layer; the library does not act on it.
    virtual bool IsAutoChangeDisplayInformation() const = 0;
    // An unchanged value answers true and is not announced.
    virtual bool SetAutoChangeDisplayInformation(bool isAuto) = 0;
};

}  // namespace velk
