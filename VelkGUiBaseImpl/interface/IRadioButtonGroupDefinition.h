// A group of mutually exclusive options: an ordered list of uniquely named radio buttons and the
// identifier of the current one. Implemented by the group definition and by its reference; the
// definition owns its buttons, its events and its control handler.
#pragma once

#include <string>
#include <vector>

#include "interface/IRadioButtonDefinition.h"
#include "interface/IRadioButtonGroupHandler.h"
#include "interface/IUnCommandControlDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {

class IRadioButtonGroupEvent;

class VELK_INTERFACE IRadioButtonGroupDefinition : public IUnCommandControlDefinition {
public:
    ~IRadioButtonGroupDefinition() override = default;
    // False for a taken identifier; the first button of an empty group becomes current.
    virtual bool AddRadioButton(const std::wstring& id, const std::wstring& caption,
                                const std::wstring& tooltip) = 0;
    // Placed before the reference button; false for a taken identifier or a missing reference.
    virtual bool InsertRadioButton(const std::wstring& referenceId, const std::wstring& id,
                                   const std::wstring& caption, const std::wstring& tooltip) = 0;
    // A deleted current button is replaced by the first remaining one.
    virtual bool DeleteRadioButton(const std::wstring& id) = 0;
    // Announced also when the group was empty.
    virtual void DeleteAllRadioButtons() = 0;
    // Display order; the group keeps ownership.
    virtual std::vector<const IRadioButtonDefinition*> GetAllRadioButtons() const = 0;
    // Empty, with a warning, when the group has no buttons.
    virtual std::wstring GetCurrentRadioButton() const = 0;
    // The current identifier again answers true and announces nothing.
    virtual bool SetCurrentRadioButton(const std::wstring& id) = 0;
    // An empty handler is refused; buttons added later answer from their own flags.
    virtual bool SetControlHandler(OwnerPtr<IRadioButtonGroupHandler> handler) = 0;
    // False when the button already answers the value asked for.
    virtual bool SetEnabled(const std::wstring& id, bool enabled) = 0;
    // As SetEnabled: the visible answer the button already gives is refused with false.
    virtual bool SetVisible(const std::wstring& id, bool visible) = 0;
    // The group keeps ownership.
    virtual IRadioButtonGroupEvent* GetEvent() const = 0;
};

}  // namespace velk
