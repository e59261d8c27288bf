/*
 * Builds control definitions for a host and makes references to those already registered. The
 * Create methods without a Reference suffix construct the concrete class and hand it back through
 * its interface in an OwnerPtr, without adding it to the library. The reference methods share
 * MakeReference, which refuses null, refuses objects that are not of the concrete definition
 * class, and then asks FindRegistered whether the library holds that same object. The order for a
 * caller is therefore create, register, then make references. The factory's shared state is
 * m_pFactory, set by the constructor and cleared by the destructor.
 */
#include "ControlDefinition/ControlDefinitionFactory.h"

#include "CallSite.h"
#include "ControlDefinition/CheckBoxGroupDefinition.h"
#include "ControlDefinition/CheckBoxGroupDefinitionReference.h"
#include "ControlDefinition/ComboBoxDefinition.h"
#include "ControlDefinition/ComboBoxDefinitionReference.h"
#include "ControlDefinition/CommandButtonDefinition.h"
#include "ControlDefinition/CommandButtonDefinitionReference.h"
#include "ControlDefinition/CommandButtonMenuDefinition.h"
#include "ControlDefinition/CommandButtonMenuDefinitionReference.h"
#include "ControlDefinition/CommandMenuItemDefinition.h"
#include "ControlDefinition/CommandMenuItemDefinitionReference.h"
#include "ControlDefinition/GalleryDefinition.h"
#include "ControlDefinition/GalleryDefinitionReference.h"
#include "ControlDefinition/LabelDefinition.h"
#include "ControlDefinition/LabelDefinitionReference.h"
#include "ControlDefinition/LineEditDefinition.h"
#include "ControlDefinition/LineEditDefinitionReference.h"
#include "ControlDefinition/MenuItemContainerDefinition.h"
#include "ControlDefinition/MenuItemContainerDefinitionReference.h"
#include "ControlDefinition/ProgressBarDefinition.h"
#include "ControlDefinition/ProgressBarDefinitionReference.h"
#include "ControlDefinition/RadioButtonGroupDefinition.h"
#include "ControlDefinition/RadioButtonGroupDefinitionReference.h"
#include "ControlDefinitionUtil.h"
#include "DebugWarn.h"
#include "UiManager.h"
#include "interface/IControlDefinitionLibrary.h"
#include "interface/WeakPtr.h"

namespace velk {

namespace {

// The library's own, non-const pointer to `definition` when the library IControlDefinitionLibrary::
// Get answers holds that very object under its identifier; else null. The look-up is an outside
// call that may destroy the definition, so it is judged alive by a weak link, not by its address.
template <class Definition>
Definition* FindRegistered(const Definition& definition) {
    // Taken before the look-up, while the caller's reference is still known to be valid;
    // afterwards `definition` itself must not be touched.
    const WeakPtr<const Definition> wpDefinition(&definition);
    // GetId returns a copy, so the key stays valid even if the definition is destroyed during the
    // look-up.
    const std::wstring id = definition.GetId();
    IControlDefinitionLibrary* pLibrary = IControlDefinitionLibrary::Get();
    // Without a library nothing can count as registered; MakeReference reports this with the same
    // warning as an object missing from the library.
    if (pLibrary == nullptr) {
        return nullptr;
    }
    IControlDefinition* pEntry = pLibrary->GetControlDefinition(id);
    const Definition* pLiving = wpDefinition.Get();
    // Compares identity, not identifiers: if A and B both have the identifier "save" and the
    // library holds B, a call with A gives null. The cast converts to the IControlDefinition base,
    // so that both sides have one type and address the same subobject.
    if (pLiving == nullptr || pEntry != static_cast<const IControlDefinition*>(pLiving)) {
        return nullptr;
    }
    // The entry is the definition itself, whose class was checked before.
    return static_cast<Definition*>(pEntry);
}

// Every Create<Kind>Reference: the checks in their order, each refusal one warning and empty.
template <class Definition, class Reference, class Interface>
OwnerPtr<Interface> MakeReference(const CallSite& site, const Interface* pDefinition,
                                  const wchar_t* nullMessage) {
    // A null pointer would also fail the cast below, so it is tested first to get its own message.
    if (pDefinition == nullptr) {
        ReportDebugWarn(site, nullMessage);
        return nullptr;
    }
    // CommandMenuItemDefinitionReference, for example, implements ICommandMenuItemDefinition but
    // does not derive from CommandMenuItemDefinition, so the cast gives null and a reference to a
    // reference is refused. A foreign implementation of the interface ends here with the same
    // message.
    const auto* pOwnClass = dynamic_cast<const Definition*>(pDefinition);
    if (pOwnClass == nullptr) {
        ReportDebugWarn(site, L"不能通过引用创建引用");
        return nullptr;
    }
    // The look-up may destroy the object, so pDefinition and pOwnClass are not used from here on.
    Definition* pRegistered = FindRegistered(*pOwnClass);
    if (pRegistered == nullptr) {
        ReportDebugWarn(site, L"创建引用的对象需先加到library");
        return nullptr;
    }
    // Built on the library's pointer, because the caller passed a const one and a reference such
    // as CommandMenuItemDefinitionReference takes a non-const target.
    return OwnerPtr<Interface>(new Reference(pRegistered));
}

}  // namespace

// The latest factory built wins: a second one replaces the first at the access point, which keeps
// no record of the earlier one.
ControlDefinitionFactory::ControlDefinitionFactory() {
    m_pFactory = this;
}

// Clears without comparing: build A, then B, then destroy A, and the pointer is null although B
// still exists. Code that reads m_pFactory must be ready for null.
ControlDefinitionFactory::~ControlDefinitionFactory() {
    // Whichever factory is registered: the access point never outlives a factory unnoticed.
    m_pFactory = nullptr;
}

OwnerPtr<IGalleryDefinition> ControlDefinitionFactory::CreateGallery(const std::wstring& id,
                                                                     const std::wstring& caption,
                                                                     int columnCount, int itemWidth,
                                                                     int itemHeight) {
    return OwnerPtr<IGalleryDefinition>(
        new GalleryDefinition(id, caption, columnCount, itemWidth, itemHeight));
}

// The interface type is deduced from the argument, so just the definition and reference classes
// are named. The call site is built here and not in MakeReference, so that a warning names the
// public method the host called.
OwnerPtr<IGalleryDefinition> ControlDefinitionFactory::CreateGalleryReference(
    const IGalleryDefinition* pGalleryDefinition) {
    return MakeReference<GalleryDefinition, GalleryDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateGalleryReference"),
        pGalleryDefinition, L"传入的pGalleryDefinition为空");
}

// Here the icon path comes before the tooltip, unlike in CreateCommandMenuItem; both are strings,
// so a swap compiles without complaint.
OwnerPtr<ICommandButtonMenuDefinition> ControlDefinitionFactory::CreateCommandButtonMenu(
    const std::wstring& id, const std::wstring& commandId, const std::wstring& caption,
    const std::wstring& iconPath, const std::wstring& tooltip) {
    return OwnerPtr<ICommandButtonMenuDefinition>(
        new CommandButtonMenuDefinition(id, commandId, caption, iconPath, tooltip));
}

OwnerPtr<ICommandButtonMenuDefinition> ControlDefinitionFactory::CreateCommandButtonMenuReference(
    const ICommandButtonMenuDefinition* pCommandButtonMenuDefinition) {
    return MakeReference<CommandButtonMenuDefinition, CommandButtonMenuDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateCommandButtonMenuReference"),
        pCommandButtonMenuDefinition, L"传入的pCommandButtonMenuDefinition为空");
}

OwnerPtr<ICommandMenuItemDefinition> ControlDefinitionFactory::CreateCommandMenuItem(
    const std::wstring& id, const std::wstring& commandId, const std::wstring& caption,
    const std::wstring& tooltip, const std::wstring& iconPath) {
    return OwnerPtr<ICommandMenuItemDefinition>(
        new CommandMenuItemDefinition(id, commandId, caption, tooltip, iconPath));
}

// An item straight from CreateCommandMenuItem is refused with a warning and an empty pointer until
// it has been added to the library. The resulting reference holds a weak link, so it does not keep
// the item alive.
OwnerPtr<ICommandMenuItemDefinition> ControlDefinitionFactory::CreateCommandMenuItemReference(
    const ICommandMenuItemDefinition* pCommandMenuItemDefinition) {
    return MakeReference<CommandMenuItemDefinition, CommandMenuItemDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateCommandMenuItemReference"),
        pCommandMenuItemDefinition, L"传入的pCommandMenuItemDefinition为空");
}

// The overload with a starting value and a number of decimals; the other takes an input type
// instead, and the number of arguments tells them apart.
OwnerPtr<ILineEditDefinition> ControlDefinitionFactory::CreateLineEdit(const std::wstring& id,
                                                                       const std::wstring& caption,
                                                                       double value, int decimals) {
    return OwnerPtr<ILineEditDefinition>(new LineEditDefinition(id, caption, value, decimals));
}

OwnerPtr<ILineEditDefinition> ControlDefinitionFactory::CreateLineEdit(
    const std::wstring& id, const std::wstring& caption, LineEditInputType inputType) {
    return OwnerPtr<ILineEditDefinition>(new LineEditDefinition(id, caption, inputType));
}

OwnerPtr<ILineEditDefinition> ControlDefinitionFactory::CreateLineEditReference(
    const ILineEditDefinition* pLineEditDefinition) {
    return MakeReference<LineEditDefinition, LineEditDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateLineEditReference"),
        pLineEditDefinition, L"pLineEditDefinition为空");
}

OwnerPtr<IRadioButtonGroupDefinition> ControlDefinitionFactory::CreateRadioButtonGroup(
    const std::wstring& id, const std::wstring& caption) {
    return OwnerPtr<IRadioButtonGroupDefinition>(new RadioButtonGroupDefinition(id, caption));
}

// The call site name and the null message are plain text, so the compiler will not notice if they
// are copied from another kind; the template arguments are type-checked.
OwnerPtr<IRadioButtonGroupDefinition> ControlDefinitionFactory::CreateRadioButtonGroupReference(
    const IRadioButtonGroupDefinition* pRadioButtonGroupDefinition) {
    return MakeReference<RadioButtonGroupDefinition, RadioButtonGroupDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateRadioButtonGroupReference"),
        pRadioButtonGroupDefinition, L"pRadioButtonGroupDefinition为空");
}

OwnerPtr<ICheckBoxGroupDefinition> ControlDefinitionFactory::CreateCheckBoxGroup(
    const std::wstring& id, const std::wstring& caption) {
    return OwnerPtr<ICheckBoxGroupDefinition>(new CheckBoxGroupDefinition(id, caption));
}

OwnerPtr<ICheckBoxGroupDefinition> ControlDefinitionFactory::CreateCheckBoxGroupReference(
    const ICheckBoxGroupDefinition* pCheckBoxGroupDefinition) {
    return MakeReference<CheckBoxGroupDefinition, CheckBoxGroupDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateCheckBoxGroupReference"),
        pCheckBoxGroupDefinition, L"pCheckBoxGroupDefinition为空");
}

OwnerPtr<IComboBoxDefinition> ControlDefinitionFactory::CreateComboBox(
    const std::wstring& id, const std::wstring& caption) {
    return OwnerPtr<IComboBoxDefinition>(new ComboBoxDefinition(id, caption));
}

OwnerPtr<IComboBoxDefinition> ControlDefinitionFactory::CreateComboBoxReference(
    const IComboBoxDefinition* pComboBoxDefinition) {
    return MakeReference<ComboBoxDefinition, ComboBoxDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateComboBoxReference"),
        pComboBoxDefinition, L"pComboBoxDefinition为空");
}

// The caption and tooltip come before the command identifier here, whereas the button menu and the
// menu item take the command identifier second.
OwnerPtr<ICommandButtonDefinition> ControlDefinitionFactory::CreateCommandButton(
    const std::wstring& id, const std::wstring& caption, const std::wstring& tooltip,
    const std::wstring& commandId, const std::wstring& iconPath, ButtonStyle style) {
    return OwnerPtr<ICommandButtonDefinition>(
        new CommandButtonDefinition(id, caption, tooltip, commandId, iconPath, style));
}

OwnerPtr<ICommandButtonDefinition> ControlDefinitionFactory::CreateCommandButtonReference(
    const ICommandButtonDefinition* pCommandButtonDefinition) {
    return MakeReference<CommandButtonDefinition, CommandButtonDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateCommandButtonReference"),
        pCommandButtonDefinition, L"传入的pCommandButtonDefinition为空");
}

OwnerPtr<ILabelDefinition> ControlDefinitionFactory::CreateLabel(const std::wstring& id,
                                                                 const std::wstring& caption,
                                                                 const std::wstring& tooltip) {
    return OwnerPtr<ILabelDefinition>(new LabelDefinition(id, caption, tooltip));
}

OwnerPtr<ILabelDefinition> ControlDefinitionFactory::CreateLabelReference(
    const ILabelDefinition* pLabelDefinition) {
    return MakeReference<LabelDefinition, LabelDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateLabelReference"), pLabelDefinition,
        L"传入的pLabelDefinition为空");
}

OwnerPtr<IProgressBarDefinition> ControlDefinitionFactory::CreateProgressBar(
    const std::wstring& id, const std::wstring& caption, const std::wstring& tooltip, int width) {
    return OwnerPtr<IProgressBarDefinition>(new ProgressBarDefinition(id, caption, tooltip, width));
}

OwnerPtr<IProgressBarDefinition> ControlDefinitionFactory::CreateProgressBarReference(
    const IProgressBarDefinition* pProgressBarDefinition) {
    return MakeReference<ProgressBarDefinition, ProgressBarDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateProgressBarReference"),
        pProgressBarDefinition, L"传入的pProgressBarDefinition为空");
}

OwnerPtr<IMenuItemContainerDefinition> ControlDefinitionFactory::CreateMenuItemContainer(
    const std::wstring& id, const std::wstring& caption) {
    return OwnerPtr<IMenuItemContainerDefinition>(new MenuItemContainerDefinition(id, caption));
}

OwnerPtr<IMenuItemContainerDefinition> ControlDefinitionFactory::CreateMenuItemContainerReference(
    const IMenuItemContainerDefinition* pMenuItemContainerDefinition) {
    return MakeReference<MenuItemContainerDefinition, MenuItemContainerDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionFactory::CreateMenuItemContainerReference"),
        pMenuItemContainerDefinition, L"pMenuItemContainerDefinition为空");
}

// Asks UiManager at each call and keeps no pointer, so the factory has no cached copy that could
// go stale.
IUiManager* ControlDefinitionFactory::GetUiManager() {
    return UiManager::GetInstance();
}

// A plain hand-over, null included: no test is made here before the utility gets the pointer.
bool ControlDefinitionFactory::IsReference(const IControlDefinition* pDefinition) {
    return ControlDefinitionUtil::IsReference(pDefinition);
}

}  // namespace velk
