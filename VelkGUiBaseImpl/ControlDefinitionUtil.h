// Answers for the view layer and the factory when all they hold is an interface pointer that may
// be a definition or a definition reference: the change event behind it, and whether it is a
// reference. Stateless; nothing it answers is owned by the caller.
#pragma once

#include "VelkGUiBaseImplExport.h"
#include "interface/ICheckBoxGroupDefinition.h"
#include "interface/IComboBoxDefinition.h"
#include "interface/ICommandButtonDefinition.h"
#include "interface/ICommandButtonMenuDefinition.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IGalleryDefinition.h"
#include "interface/ILabelDefinition.h"
#include "interface/ILineEditDefinition.h"
#include "interface/IProgressBarDefinition.h"
#include "interface/IRadioButtonGroupDefinition.h"

namespace velk {

class VELK_GUIBASE_IMPL_API ControlDefinitionUtil {
public:
    // The definition's own change event, or, for a reference, that of the definition it stands
    // for (null without a warning once that is gone). Null with a warning for a null pointer or
    // an object that is neither the kind's definition nor its reference.
    static IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent(
        const ICheckBoxGroupDefinition* pCheckBoxGroupDefinition);
    static IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent(
        const IComboBoxDefinition* pComboBoxDefinition);
    static IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent(
        const ICommandButtonDefinition* pCommandButtonDefinition);
    static IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent(
        const ICommandButtonMenuDefinition* pCommandButtonMenuDefinition);
    static IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent(
        const IGalleryDefinition* pGalleryDefinition);
    static IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent(
        const ILabelDefinition* pLabelDefinition);
    static IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent(
        const ILineEditDefinition* pLineEditDefinition);
    static IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent(
        const IProgressBarDefinition* pProgressBarDefinition);
    static IControlDefinitionChangeEvent* GetControlDefinitionChangeEvent(
        const IRadioButtonGroupDefinition* pRadioButtonGroupDefinition);

    // Whether the object is the reference class of the kind its GetType answers; true also for a
    // reference whose definition is gone. False with a warning for null and for the kinds that
    // have no reference class (gallery item, check box, radio button, -1, unknown values).
    static bool IsReference(const IControlDefinition* pControlDef);
};

}  // namespace velk
