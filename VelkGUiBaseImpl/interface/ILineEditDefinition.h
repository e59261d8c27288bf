// A single-line text input field: a text, a selection, an editing flag and an optional value
// validator. Implemented by the line edit definition and by its reference; the definition owns
// its events, its control handler and its validator.
#pragma once

#include <string>

#include "interface/ILineEditHandler.h"
#include "interface/IUnCommandControlDefinition.h"
#include "interface/LineEditInputType.h"
#include "interface/OwnerPtr.h"

namespace velk {

class ILineEditEvent;
class ValidatorBase;

class VELK_INTERFACE ILineEditDefinition : public IUnCommandControlDefinition {
public:
    ~ILineEditDefinition() override = default;
    // As constructed (2 from a value and its decimals); nothing changes it.
    virtual LineEditInputType GetInputType() const = 0;
    // A copy; a line edit made from a value starts with it formatted to its decimals.
    virtual std::wstring GetText() const = 0;
    // Always drops the selection start; the current text answers true and announces nothing;
    // false when the validator refuses the text (still announced, text kept).
    virtual bool SetText(const std::wstring& text) = 0;
    // False at construction; only the definition's SetIsEditing changes it.
    virtual bool IsEditing() const = 0;
    // Empties the text, keeping the selection; nothing happens on an empty text.
    virtual void Clear() = 0;
    // Selects the whole text from 0; nothing happens on an empty or already selected text.
    virtual void SelectAll() = 0;
    // A copy; SetText and Clear leave it as it was.
    virtual std::wstring GetSelectedText() const = 0;
    // An empty handler is refused with false; the line edit owns the new one, the old one goes.
    virtual bool SetControlHandler(OwnerPtr<ILineEditHandler> handler) = 0;
    // Always true; an empty validator leaves none. The one held so far is destroyed.
    virtual bool SetValidator(OwnerPtr<ValidatorBase> validator) = 0;
    // Null when none is held; ownership stays with the line edit.
    virtual ValidatorBase* GetValidator() = 0;
    // Announced also when the value did not change.
    virtual bool SetEnabled(bool enabled) = 0;
    // Announced also when the value did not change; a held control handler still decides.
    virtual bool SetVisible(bool visible) = 0;
    // Ownership stays with the line edit.
    virtual ILineEditEvent* GetEvent() const = 0;
};

}  // namespace velk
