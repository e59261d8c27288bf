// The factory of control definitions and of references to registered definitions. The host
// reaches the library's one factory through m_pFactory. Every definition and reference made is
// the caller's to own; the factory keeps no record of them.
#pragma once

#include <string>

#include "VelkDevService/VelkDevServiceExport.h"
#include "interface/ButtonStyle.h"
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
#include "interface/IUiManager.h"
#include "interface/LineEditInputType.h"
#include "interface/OwnerPtr.h"

namespace velk {

// A Create<Kind> passes its arguments unchecked to a new definition that is registered nowhere
// (its change event has announced its creation by then). A Create<Kind>Reference answers empty,
// with a warning, unless it is given the kind's own definition, not a reference, that the
// library IControlDefinitionLibrary::Get answers holds under its identifier; each success is a
// new reference that holds the definition weakly.
class VELK_INTERFACE IControlDefinitionFactory {
public:
    virtual ~IControlDefinitionFactory() = default;

    // Never empty; the column count and item sizes are passed on unchecked.
    virtual OwnerPtr<IGalleryDefinition> CreateGallery(const std::wstring& id,
                                                       const std::wstring& caption, int columnCount,
                                                       int itemWidth, int itemHeight) = 0;
    // Empty unless given a gallery registered in the library.
    virtual OwnerPtr<IGalleryDefinition> CreateGalleryReference(
        const IGalleryDefinition* pGalleryDefinition) = 0;
    // Never empty; the command identifier comes second, the tooltip last.
    virtual OwnerPtr<ICommandButtonMenuDefinition> CreateCommandButtonMenu(
        const std::wstring& id, const std::wstring& commandId, const std::wstring& caption,
        const std::wstring& iconPath, const std::wstring& tooltip) = 0;
    // Empty unless given a command button menu registered in the library.
    virtual OwnerPtr<ICommandButtonMenuDefinition> CreateCommandButtonMenuReference(
        const ICommandButtonMenuDefinition* pCommandButtonMenuDefinition) = 0;
    // Never empty; the command identifier comes second, the icon path last.
    virtual OwnerPtr<ICommandMenuItemDefinition> CreateCommandMenuItem(
        const std::wstring& id, const std::wstring& commandId, const std::wstring& caption,
        const std::wstring& tooltip, const std::wstring& iconPath) = 0;
    // Empty also for an item that only a menu or a container holds: the library does not.
    virtual OwnerPtr<ICommandMenuItemDefinition> CreateCommandMenuItemReference(
        const ICommandMenuItemDefinition* pCommandMenuItemDefinition) = 0;
    // Never empty; input type double, its text the value written with `decimals` decimals.
    virtual OwnerPtr<ILineEditDefinition> CreateLineEdit(const std::wstring& id,
                                                         const std::wstring& caption, double value,
                                                         int decimals) = 0;
    // Never empty; an empty text.
    virtual OwnerPtr<ILineEditDefinition> CreateLineEdit(const std::wstring& id,
                                                         const std::wstring& caption,
                                                         LineEditInputType inputType) = 0;
    // Empty unless given a line edit registered in the library.
    virtual OwnerPtr<ILineEditDefinition> CreateLineEditReference(
        const ILineEditDefinition* pLineEditDefinition) = 0;
    // Never empty; no radio buttons, none current.
    virtual OwnerPtr<IRadioButtonGroupDefinition> CreateRadioButtonGroup(
        const std::wstring& id, const std::wstring& caption) = 0;
    // Empty unless given a radio-button group registered in the library.
    virtual OwnerPtr<IRadioButtonGroupDefinition> CreateRadioButtonGroupReference(
        const IRadioButtonGroupDefinition* pRadioButtonGroupDefinition) = 0;
    // Never empty; no check boxes.
    virtual OwnerPtr<ICheckBoxGroupDefinition> CreateCheckBoxGroup(const std::wstring& id,
                                                                   const std::wstring& caption) = 0;
    // Empty unless given a check-box group registered in the library.
    virtual OwnerPtr<ICheckBoxGroupDefinition> CreateCheckBoxGroupReference(
        const ICheckBoxGroupDefinition* pCheckBoxGroupDefinition) = 0;
    // Never empty; no items.
    virtual OwnerPtr<IComboBoxDefinition> CreateComboBox(const std::wstring& id,
                                                         const std::wstring& caption) = 0;
    // Empty unless given a combo box registered in the library.
    virtual OwnerPtr<IComboBoxDefinition> CreateComboBoxReference(
        const IComboBoxDefinition* pComboBoxDefinition) = 0;
    // Never empty; the tooltip comes third, the command identifier fourth.
    virtual OwnerPtr<ICommandButtonDefinition> CreateCommandButton(
        const std::wstring& id, const std::wstring& caption, const std::wstring& tooltip,
        const std::wstring& commandId, const std::wstring& iconPath, ButtonStyle style) = 0;
    // Empty unless given a command button registered in the library.
    virtual OwnerPtr<ICommandButtonDefinition> CreateCommandButtonReference(
        const ICommandButtonDefinition* pCommandButtonDefinition) = 0;
    // Never empty.
    virtual OwnerPtr<ILabelDefinition> CreateLabel(const std::wstring& id,
                                                   const std::wstring& caption,
                                                   const std::wstring& tooltip) = 0;
    // Empty unless given a label registered in the library.
    virtual OwnerPtr<ILabelDefinition> CreateLabelReference(
        const ILabelDefinition* pLabelDefinition) = 0;
    // Never empty; a negative width is passed on like any other.
    virtual OwnerPtr<IProgressBarDefinition> CreateProgressBar(const std::wstring& id,
                                                               const std::wstring& caption,
                                                               const std::wstring& tooltip,
                                                               int width) = 0;
    // Empty unless given a progress bar registered in the library.
    virtual OwnerPtr<IProgressBarDefinition> CreateProgressBarReference(
        const IProgressBarDefinition* pProgressBarDefinition) = 0;
    // Never empty; no sub-items.
    virtual OwnerPtr<IMenuItemContainerDefinition> CreateMenuItemContainer(
        const std::wstring& id, const std::wstring& caption) = 0;
    // Empty unless given a menu-item container registered in the library.
    virtual OwnerPtr<IMenuItemContainerDefinition> CreateMenuItemContainerReference(
        const IMenuItemContainerDefinition* pMenuItemContainerDefinition) = 0;
    // The UI manager singleton, made on the first call; never null, the same on every call.
    virtual IUiManager* GetUiManager() = 0;
    // True also for a reference whose definition is gone; false with a warning for null and for
    // the types that have no reference class.
    virtual bool IsReference(const IControlDefinition* pDefinition) = 0;

protected:
    // The factory last built (the library's one from load to unload), null before, after and
    // once any factory is destroyed; never owned. Defined by the interface library.
    static IControlDefinitionFactory* m_pFactory;
};

}  // namespace velk
