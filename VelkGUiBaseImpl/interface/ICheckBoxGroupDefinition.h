// A group of check boxes, each named uniquely within the group. Implemented by the check-box
// group definition and by its reference; the group owns its boxes, its events and its control
// handler, and hands out plain pointers only.
#pragma once

#include <string>
#include <vector>

#include "interface/CheckState.h"
#include "interface/ICheckBoxDefinition.h"
#include "interface/ICheckBoxGroupHandler.h"
#include "interface/IUnCommandControlDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class ICheckBoxGroupEvent;

class VELK_INTERFACE ICheckBoxGroupDefinition : public IUnCommandControlDefinition {
public:
    ~ICheckBoxGroupDefinition() override = default;
    // False when the name is taken (compared exactly, case-sensitively).
    virtual bool AddCheckBox(const std::wstring& name, const std::wstring& caption,
                             const std::wstring& tooltip, CheckState state) = 0;
    // Before the box named referenceName, taking its index; a taken name is refused first.
    virtual bool InsertCheckBox(const std::wstring& referenceName, const std::wstring& name,
                                const std::wstring& caption, const std::wstring& tooltip,
                                CheckState state) = 0;
    // False, warned, for a name no box has; the other boxes keep their order.
    virtual bool DeleteCheckBox(const std::wstring& name) = 0;
    // Announces also when the group was empty.
    virtual void DeleteAllCheckBoxes() = 0;
    // In display order; the group keeps ownership.
    virtual std::vector<const ICheckBoxDefinition*> GetAllCheckBoxes() const = 0;
    // 0 for a missing name; found (may be null) tells which.
    virtual CheckState GetCheckState(const std::wstring& name, bool* found) const = 0;
    // An unchanged state answers true and announces nothing.
    virtual bool SetCheckState(const std::wstring& name, CheckState state) = 0;
    // False for an empty handler; true also for an empty group.
    virtual bool SetControlHandler(OwnerPtr<ICheckBoxGroupHandler> handler) = 0;
    // The value the box already answers is refused with false.
    virtual bool SetEnabled(const std::wstring& name, bool enabled) = 0;
    // As SetEnabled: the visible answer the box already gives is refused with false.
    virtual bool SetVisible(const std::wstring& name, bool visible) = 0;
    // The group keeps ownership; null while the group is being built or destroyed.
    virtual ICheckBoxGroupEvent* GetEvent() const = 0;
};

}  // namespace velk
