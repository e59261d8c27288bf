/*
 * Works out by dynamic_cast which concrete class stands behind an interface pointer, to find its
 * change event or to tell whether it is a reference. The nine change-event overloads only choose a
 * pair of classes and a null message; one shared template does the work, trying the definition
 * first and the reference second. The reference check starts from the other end: it asks the
 * object for its type, then confirms by a cast that the object's class is a reference class for
 * that type. Failures in either path end in a debug warning and a null or false result.
 */
#include "ControlDefinitionUtil.h"

#include "CallSite.h"
#include "ControlDefinition/CheckBoxGroupDefinition.h"
#include "ControlDefinition/CheckBoxGroupDefinitionReference.h"
#include "ControlDefinition/ComboBoxDefinition.h"
#include "ControlDefinition/ComboBoxDefinitionReference.h"
#include "ControlDefinition/CommandButtonDefinition.h"
#include "ControlDefinition/CommandButtonDefinitionReference.h"
#include "ControlDefinition/CommandButtonMenuDefinition.h"
#include "ControlDefinition/CommandButtonMenuDefinitionReference.h"
#include "ControlDefinition/CommandMenuItemDefinitionReference.h"
#include "ControlDefinition/GalleryDefinition.h"
#include "ControlDefinition/GalleryDefinitionReference.h"
#include "ControlDefinition/LabelDefinition.h"
#include "ControlDefinition/LabelDefinitionReference.h"
#include "ControlDefinition/LineEditDefinition.h"
#include "ControlDefinition/LineEditDefinitionReference.h"
#include "ControlDefinition/MenuItemContainerDefinitionReference.h"
#include "ControlDefinition/ProgressBarDefinition.h"
#include "ControlDefinition/ProgressBarDefinitionReference.h"
#include "ControlDefinition/RadioButtonGroupDefinition.h"
#include "ControlDefinition/RadioButtonGroupDefinitionReference.h"
#include "DebugWarn.h"
#include "interface/WeakPtr.h"

namespace velk {

namespace {

// What every overload does; they differ in the classes tried and the null message.
template <class Definition, class Reference, class Interface>
IControlDefinitionChangeEvent* FindChangeEvent(const CallSite& site, const Interface* pDefinition,
                                               const wchar_t* nullMessage) {
    // Tested apart from the casts because dynamic_cast of a null pointer just yields null: without
    // this step a null argument would be reported as a wrong type.
    if (pDefinition == nullptr) {
        ReportDebugWarn(site, nullMessage);
        return nullptr;
    }
    // The getter is const, so a const definition is enough to reach its event, although the event
    // itself comes back non-const.
    if (const auto* pOwner = dynamic_cast<const Definition*>(pDefinition)) {
        return pOwner->GetControlDefinitionChangeEvent();
    }
    // The answer is passed on unchecked, so a null from an orphaned reference reaches the caller
    // without the warning below.
    if (const auto* pReference = dynamic_cast<const Reference*>(pDefinition)) {
        return pReference->GetControlDefinitionChangeEvent();
    }
    // Reached by an object that implements the interface through some other class, such as a
    // host's own definition.
    ReportDebugWarn(site, L"类型不正确");
    return nullptr;
}

// True when the object is, or derives from, at least one of the listed classes; the fold stops at
// the first cast that succeeds. Null gives false without a warning, which IsReference relies on
// after it has cleared its pointer.
template <class... References>
bool IsOneOf(const IControlDefinition* pControlDef) {
    return pControlDef != nullptr &&
           ((dynamic_cast<const References*>(pControlDef) != nullptr) || ...);
}

}  // namespace

// The overload is picked at compile time from the pointer's static type, so a plain
// IControlDefinition pointer fits none of them and a bare nullptr is ambiguous.
IControlDefinitionChangeEvent* ControlDefinitionUtil::GetControlDefinitionChangeEvent(
    const ICheckBoxGroupDefinition* pCheckBoxGroupDefinition) {
    // Only the two classes are spelled out; the template deduces the interface from the argument.
    // The call site is captured here rather than in the template, so a warning points to the
    // overload that was called.
    return FindChangeEvent<CheckBoxGroupDefinition, CheckBoxGroupDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent"),
        pCheckBoxGroupDefinition, L"pCheckBoxGroupDefinition为空");
}

IControlDefinitionChangeEvent* ControlDefinitionUtil::GetControlDefinitionChangeEvent(
    const IComboBoxDefinition* pComboBoxDefinition) {
    return FindChangeEvent<ComboBoxDefinition, ComboBoxDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent"),
        pComboBoxDefinition, L"pComboBoxDefinition为空");
}

IControlDefinitionChangeEvent* ControlDefinitionUtil::GetControlDefinitionChangeEvent(
    const ICommandButtonDefinition* pCommandButtonDefinition) {
    return FindChangeEvent<CommandButtonDefinition, CommandButtonDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent"),
        pCommandButtonDefinition, L"pCommandButtonDefinition为空");
}

IControlDefinitionChangeEvent* ControlDefinitionUtil::GetControlDefinitionChangeEvent(
    const ICommandButtonMenuDefinition* pCommandButtonMenuDefinition) {
    return FindChangeEvent<CommandButtonMenuDefinition, CommandButtonMenuDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent"),
        pCommandButtonMenuDefinition, L"pCommandButtonMenuDefinition为空");
}

IControlDefinitionChangeEvent* ControlDefinitionUtil::GetControlDefinitionChangeEvent(
    const IGalleryDefinition* pGalleryDefinition) {
    return FindChangeEvent<GalleryDefinition, GalleryDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent"),
        pGalleryDefinition, L"pGalleryDefinition为空");
}

IControlDefinitionChangeEvent* ControlDefinitionUtil::GetControlDefinitionChangeEvent(
    const ILabelDefinition* pLabelDefinition) {
    return FindChangeEvent<LabelDefinition, LabelDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent"),
        pLabelDefinition, L"pLabelDefinition为空");
}

IControlDefinitionChangeEvent* ControlDefinitionUtil::GetControlDefinitionChangeEvent(
    const ILineEditDefinition* pLineEditDefinition) {
    return FindChangeEvent<LineEditDefinition, LineEditDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent"),
        pLineEditDefinition, L"pLineEditDefinition为空");
}

IControlDefinitionChangeEvent* ControlDefinitionUtil::GetControlDefinitionChangeEvent(
    const IProgressBarDefinition* pProgressBarDefinition) {
    return FindChangeEvent<ProgressBarDefinition, ProgressBarDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent"),
        pProgressBarDefinition, L"pProgressBarDefinition为空");
}

// For a RadioButtonGroupDefinitionReference the first cast fails, since that class derives from
// the interface and not from RadioButtonGroupDefinition; the second succeeds and forwards to the
// group's event.
IControlDefinitionChangeEvent* ControlDefinitionUtil::GetControlDefinitionChangeEvent(
    const IRadioButtonGroupDefinition* pRadioButtonGroupDefinition) {
    return FindChangeEvent<RadioButtonGroupDefinition, RadioButtonGroupDefinitionReference>(
        VELK_CALL_SITE("velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent"),
        pRadioButtonGroupDefinition, L"pRadioButtonGroupDefinition为空");
}

bool ControlDefinitionUtil::IsReference(const IControlDefinition* pControlDef) {
    // Must come before the GetType call, which would otherwise go through a null pointer.
    if (pControlDef == nullptr) {
        VELK_DEBUG_WARN("velk::ControlDefinitionUtil::IsReference", L"pControlDef为空");
        return false;
    }
    // A host's own definition answers its type through an outside call, which may destroy it; a
    // destroyed one is no reference (a reference answers its kind by itself) and is not touched.
    const WeakPtr<const IControlDefinition> alive(pControlDef);
    // Called once and kept in a local, because the object may no longer exist when the switch
    // needs the type.
    const ControlDefinitionType type = pControlDef->GetType();
    // Clearing the pointer lets the switch run unchanged: if a definition answered CDT_Label and
    // was destroyed during the call, the label case hands null to IsOneOf and gets false, with no
    // cast on freed memory.
    if (alive.Get() == nullptr) {
        pControlDef = nullptr;
    }
    // Unsigned, so that -1 and other negative values fall to the default.
    switch (static_cast<unsigned>(type)) {
        // The type only selects which class to try, and the cast decides. An object that answers
        // this type but is of another class gets false without a warning; the other cases work
        // alike.
        case CDT_CommandButton:
            return IsOneOf<CommandButtonDefinitionReference>(pControlDef);
        case CDT_CommandButtonMenu:
            return IsOneOf<CommandButtonMenuDefinitionReference>(pControlDef);
        case CDT_CommandMenuItem:
            // Both kinds of type 2 have a reference class.
            return IsOneOf<CommandMenuItemDefinitionReference,
                           MenuItemContainerDefinitionReference>(pControlDef);
        case CDT_ComboBox:
            return IsOneOf<ComboBoxDefinitionReference>(pControlDef);
        case CDT_Gallery:
            return IsOneOf<GalleryDefinitionReference>(pControlDef);
        case CDT_LineEdit:
            return IsOneOf<LineEditDefinitionReference>(pControlDef);
        case CDT_Label:
            return IsOneOf<LabelDefinitionReference>(pControlDef);
        case CDT_ProgressBar:
            return IsOneOf<ProgressBarDefinitionReference>(pControlDef);
        case CDT_CheckBoxGroup:
            return IsOneOf<CheckBoxGroupDefinitionReference>(pControlDef);
        case CDT_RadioButtonGroup:
            return IsOneOf<RadioButtonGroupDefinitionReference>(pControlDef);
        // With a 32-bit unsigned, -1 becomes 4294967295 and matches no case. A type that gains a
        // reference class needs its own case above, or its references end here and are answered
        // false.
        default:
            VELK_DEBUG_WARN("velk::ControlDefinitionUtil::IsReference", L"不该运行到此处");
            return false;
    }
}

}  // namespace velk
