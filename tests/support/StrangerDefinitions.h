// Test-only objects that implement a kind's interface without being the kind's definition or its
// reference, as a host's own class might: what the library must refuse to take for either. Each
// answers the kind's type and neutral values, and owns nothing.
#pragma once

#include <string>
#include <vector>

#include "interface/Any.h"
#include "interface/ICheckBoxGroupDefinition.h"
#include "interface/IComboBoxDefinition.h"
#include "interface/ICommandButtonDefinition.h"
#include "interface/ICommandButtonMenuDefinition.h"
#include "interface/ICommandMenuItemDefinition.h"
#include "interface/IControlDefinition.h"
#include "interface/IGalleryDefinition.h"
#include "interface/ILabelDefinition.h"
#include "interface/ILineEditDefinition.h"
#include "interface/IMenuItemContainerDefinition.h"
#include "interface/IProgressBarDefinition.h"
#include "interface/IRadioButtonGroupDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk::test {

// What every definition interface has. GetType answers `type` unless the object is made with
// another value (any int, also one outside the enumeration).
template <class Interface, int type>
class Stranger : public Interface {
public:
    // The interface an object implements and the type it answers are set apart: StrangerLabel()
    // answers CDT_Label, while StrangerLabel(CDT_Gallery) is still an ILabelDefinition but answers
    // CDT_Gallery. That lets a test check code that trusts only one of the two. Being explicit,
    // the constructor does not turn a bare int into a definition.
    explicit Stranger(int answeredType = type) : m_type(answeredType) {}

    // No class below overrides this, so two strangers cannot be told apart by id.
    std::wstring GetId() const override { return L"stranger"; }
    std::wstring GetCaption() const override { return L""; }
    std::wstring GetTooltip() const override { return L""; }
    // Fixed, like IsEnabled: the SetVisible and SetEnabled overrides further down return false and
    // leave both answers as they are.
    bool IsVisible() const override { return false; }
    bool IsEnabled() const override { return false; }
    ControlDefinitionType GetType() const override {
        return static_cast<ControlDefinitionType>(m_type);
    }

private:
    // Written only by the constructor, so an object answers one type for its whole life. It is an
    // int so that a test can pass a number that has no enumerator.
    int m_type;
};

// A definition of no kind at all.
using StrangerOfType = Stranger<IControlDefinition, CDT_Unknown>;

// Layer for the interfaces that declare BlockControlHandler. The inherited constructors pass the
// optional type on to Stranger, and without an argument the kind's own type applies. The base
// depends on template parameters, so it has to be spelled out in the using line; the concrete
// classes below can use the short name.
template <class Interface, int type>
class UnCommandStranger : public Stranger<Interface, type> {
public:
    using Stranger<Interface, type>::Stranger;
    // The same answer for blocking and unblocking: no stranger keeps a control handler, so there
    // is no state to switch.
    bool BlockControlHandler(bool) override { return false; }
};

// Counterpart of UnCommandStranger for the interfaces that declare GetCommandId. A concrete class
// derives from the layer its interface fits, since an override without a matching virtual function
// does not compile.
template <class Interface, int type>
class CommandStranger : public Stranger<Interface, type> {
public:
    using Stranger<Interface, type>::Stranger;
    std::wstring GetCommandId() const override { return L""; }
};

// This class and the other concrete ones must override whatever their interface leaves pure. A
// pure function added to an interface makes its stranger abstract, and tests creating one stop
// compiling until a neutral answer is added here.
class StrangerComboBox final : public UnCommandStranger<IComboBoxDefinition, CDT_ComboBox> {
public:
    using UnCommandStranger::UnCommandStranger;
    // Refuses and stores nothing, so GetAllItems is still empty after AddItem(L"a"). The overload
    // carrying data behaves alike.
    bool AddItem(const std::wstring&) override { return false; }
    bool AddItem(const std::wstring&, Any) override { return false; }
    std::vector<std::wstring> GetAllItems() const override { return {}; }
    bool DeleteItem(int) override { return false; }
    bool DeleteAllItems() override { return false; }
    bool InsertItem(int, const std::wstring&) override { return false; }
    bool InsertItem(int, const std::wstring&, Any) override { return false; }
    bool SetCurrentIndex(int) override { return false; }
    // Agrees with the empty item list: 0 would name a first item that does not exist.
    int GetCurrentIndex() const override { return -1; }
    std::wstring GetCurrentText() const override { return L""; }
    Any GetCurrentData() const override { return Any(); }
    // The handler is refused and no pointer to it is kept, so the stranger never calls it. The
    // other SetControlHandler overrides do the same.
    bool SetControlHandler(OwnerPtr<IComboBoxHandler>) override { return false; }
    bool SetEnabled(bool) override { return false; }
    bool SetVisible(bool) override { return false; }
    // Null, so there is no event object to register a handler with; code under test that reaches
    // this must cope with null.
    IComboBoxEvent* GetEvent() const override { return nullptr; }
};

class StrangerCommandButton final
    : public CommandStranger<ICommandButtonDefinition, CDT_CommandButton> {
public:
    using CommandStranger::CommandStranger;
    std::wstring GetIconPath() const override { return L""; }
    bool SetIconPath(const std::wstring&) override { return false; }
    bool SetCaption(const std::wstring&) override { return false; }
    ButtonStyle GetButtonStyle() const override { return BS_Default; }
    bool SetButtonStyle(ButtonStyle) override { return false; }
    // Returns nothing, so the refusal shows only in IsChecked, which still answers false after
    // SetIsChecked(true).
    void SetIsChecked(bool) override {}
    bool IsChecked() const override { return false; }
};

class StrangerCommandButtonMenu final
    : public CommandStranger<ICommandButtonMenuDefinition, CDT_CommandButtonMenu> {
public:
    using CommandStranger::CommandStranger;
    // The item is not kept: looking up its id with GetItem right after adding it still gives null.
    bool AddItem(OwnerPtr<IMenuItemDefinition>) override { return false; }
    bool InsertItem(const std::wstring&, OwnerPtr<IMenuItemDefinition>) override { return false; }
    void DeleteAllItems() override {}
    IMenuItemDefinition* GetItem(const std::wstring&) const override { return nullptr; }
    std::vector<IMenuItemDefinition*> GetAllItems() const override { return {}; }
    std::wstring GetIconPath() const override { return L""; }
    bool SetCaption(const std::wstring&) override { return false; }
    bool SetIconPath(const std::wstring&) override { return false; }
    bool SetTooltip(const std::wstring&) override { return false; }
    bool IsAutoChangeDisplayInformation() const override { return false; }
    bool SetAutoChangeDisplayInformation(bool) override { return false; }
};

// Shared by the plain menu item and the container. Both answer CDT_CommandMenuItem by default, so
// GetType cannot tell one from the other; only the interface they implement can.
template <class Interface>
class MenuItemStranger : public CommandStranger<Interface, CDT_CommandMenuItem> {
public:
    using CommandStranger<Interface, CDT_CommandMenuItem>::CommandStranger;
    std::wstring GetIconPath() const override { return L""; }
    // Stays empty for the container too, because its AddSubMenuItem takes nothing in.
    std::vector<IMenuItemDefinition*> GetSubMenuItems() const override { return {}; }
};

class StrangerCommandMenuItem final : public MenuItemStranger<ICommandMenuItemDefinition> {
public:
    using MenuItemStranger::MenuItemStranger;
};

// Adds only the container's own function to the menu item answers.
class StrangerMenuItemContainer final : public MenuItemStranger<IMenuItemContainerDefinition> {
public:
    using MenuItemStranger::MenuItemStranger;
    bool AddSubMenuItem(OwnerPtr<IMenuItemDefinition>) override { return false; }
};

// Derives from Stranger directly, as it overrides neither BlockControlHandler nor GetCommandId.
class StrangerGallery final : public Stranger<IGalleryDefinition, CDT_Gallery> {
public:
    using Stranger::Stranger;
    bool AddItem(const std::wstring&, const std::wstring&, const std::wstring&, const std::wstring&,
                 const Any&) override {
        return false;
    }
    bool InsertItem(const std::wstring&, const std::wstring&, const std::wstring&,
                    const std::wstring&, const std::wstring&, const Any&) override {
        return false;
    }
    bool DeleteItem(const std::wstring&) override { return false; }
    bool DeleteAllItems() override { return false; }
    // Null whatever is asked for, and the same goes for the lookup by index, where even 0 finds
    // nothing.
    IGalleryItemDefinition* GetItem(const std::wstring&) const override { return nullptr; }
    IGalleryItemDefinition* GetItem(int) const override { return nullptr; }
    int GetItemIndex(const std::wstring&) const override { return -1; }
    std::vector<IGalleryItemDefinition*> GetAllItems() const override { return {}; }
    // Null here and -1 from GetCurrentIndex must stay in step: both say that no item is current,
    // also after a refused SetCurrentGalleryItem.
    const IGalleryItemDefinition* GetCurrentItem() const override { return nullptr; }
    int GetCurrentIndex() const override { return -1; }
    bool SetCurrentGalleryItem(const std::wstring&) override { return false; }
    bool SetColumnCount(int) override { return false; }
    IGalleryEvent* GetEvent() const override { return nullptr; }
};

class StrangerLabel final : public UnCommandStranger<ILabelDefinition, CDT_Label> {
public:
    using UnCommandStranger::UnCommandStranger;
    // The caption does not change: GetCaption keeps giving the answer defined in Stranger.
    bool SetCaption(const std::wstring&) override { return false; }
    bool SetControlHandler(OwnerPtr<ILabelHandler>) override { return false; }
    bool SetVisible(bool) override { return false; }
};

class StrangerLineEdit final : public UnCommandStranger<ILineEditDefinition, CDT_LineEdit> {
public:
    using UnCommandStranger::UnCommandStranger;
    LineEditInputType GetInputType() const override { return LEIT_Text; }
    std::wstring GetText() const override { return L""; }
    bool SetText(const std::wstring&) override { return false; }
    bool IsEditing() const override { return false; }
    void Clear() override {}
    void SelectAll() override {}
    std::wstring GetSelectedText() const override { return L""; }
    bool SetControlHandler(OwnerPtr<ILineEditHandler>) override { return false; }
    // The validator is refused and not remembered, so GetValidator still returns null afterwards.
    bool SetValidator(OwnerPtr<ValidatorBase>) override { return false; }
    ValidatorBase* GetValidator() override { return nullptr; }
    bool SetEnabled(bool) override { return false; }
    bool SetVisible(bool) override { return false; }
    ILineEditEvent* GetEvent() const override { return nullptr; }
};

class StrangerProgressBar final
    : public UnCommandStranger<IProgressBarDefinition, CDT_ProgressBar> {
public:
    using UnCommandStranger::UnCommandStranger;
    // Not const because an override has to match the interface's signature. The value stays 0
    // after SetValue(50), which returns false; text visibility and width are just as fixed.
    int GetValue() override { return 0; }
    bool SetValue(int) override { return false; }
    bool GetTextVisible() override { return false; }
    bool SetTextVisible(bool) override { return false; }
    int GetWidth() override { return 0; }
    bool SetWidth(int) override { return false; }
    bool SetControlHandler(OwnerPtr<IProgressBarHandler>) override { return false; }
    bool SetVisible(bool) override { return false; }
};

class StrangerCheckBoxGroup final
    : public UnCommandStranger<ICheckBoxGroupDefinition, CDT_CheckBoxGroup> {
public:
    using UnCommandStranger::UnCommandStranger;
    bool AddCheckBox(const std::wstring&, const std::wstring&, const std::wstring&,
                     CheckState) override {
        return false;
    }
    bool InsertCheckBox(const std::wstring&, const std::wstring&, const std::wstring&,
                        const std::wstring&, CheckState) override {
        return false;
    }
    bool DeleteCheckBox(const std::wstring&) override { return false; }
    void DeleteAllCheckBoxes() override {}
    std::vector<const ICheckBoxDefinition*> GetAllCheckBoxes() const override { return {}; }
    // The returned state alone cannot say that a box is missing, so the answer is in found, set to
    // false for every id. Callers may pass null when they do not need it.
    CheckState GetCheckState(const std::wstring&, bool* found) const override {
        if (found != nullptr) {
            *found = false;
        }
        // A value-initialised state, to be ignored once found is false.
        return CheckState();
    }
    bool SetCheckState(const std::wstring&, CheckState) override { return false; }
    bool SetControlHandler(OwnerPtr<ICheckBoxGroupHandler>) override { return false; }
    // Takes the id of one box, unlike the combo box's SetEnabled, which is for the whole control.
    // With no boxes held, no id can match.
    bool SetEnabled(const std::wstring&, bool) override { return false; }
    bool SetVisible(const std::wstring&, bool) override { return false; }
    ICheckBoxGroupEvent* GetEvent() const override { return nullptr; }
};

class StrangerRadioButtonGroup final
    : public UnCommandStranger<IRadioButtonGroupDefinition, CDT_RadioButtonGroup> {
public:
    using UnCommandStranger::UnCommandStranger;
    bool AddRadioButton(const std::wstring&, const std::wstring&, const std::wstring&) override {
        return false;
    }
    bool InsertRadioButton(const std::wstring&, const std::wstring&, const std::wstring&,
                           const std::wstring&) override {
        return false;
    }
    // Fails for every id, as there are no buttons to delete.
    bool DeleteRadioButton(const std::wstring&) override { return false; }
    void DeleteAllRadioButtons() override {}
    std::vector<const IRadioButtonDefinition*> GetAllRadioButtons() const override { return {}; }
    std::wstring GetCurrentRadioButton() const override { return L""; }
    // Selecting is refused even for an id just passed to AddRadioButton, since that call stored no
    // button.
    bool SetCurrentRadioButton(const std::wstring&) override { return false; }
    bool SetControlHandler(OwnerPtr<IRadioButtonGroupHandler>) override { return false; }
    bool SetEnabled(const std::wstring&, bool) override { return false; }
    bool SetVisible(const std::wstring&, bool) override { return false; }
    IRadioButtonGroupEvent* GetEvent() const override { return nullptr; }
};

}  // namespace velk::test
