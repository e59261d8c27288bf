// The host's entry point for making control definitions and references to registered ones.
// Every factory built becomes the one the host finds in IControlDefinitionFactory::m_pFactory,
// and every one destroyed empties it; the library builds one at load. It owns nothing.
#pragma once

#include <string>

#include "VelkGUiBaseImplExport.h"
#include "interface/IControlDefinitionFactory.h"

namespace velk {

// For each kind of control one method makes a new definition and a matching one makes a reference
// to a registered definition; both results belong to the caller. A refused reference comes back as
// an empty OwnerPtr after a debug warning, so the result has to be tested before use.
class VELK_GUIBASE_IMPL_API ControlDefinitionFactory : public IControlDefinitionFactory {
public:
    // Construction has an effect beyond the object: even a short-lived factory takes over the
    // access point and leaves it null when it goes.
    ControlDefinitionFactory();
    // A copy would empty the access point on destruction without having been stored there.
    ControlDefinitionFactory(const ControlDefinitionFactory&) = delete;
    // The registration is tied to an object's address, so assigning one factory to another would
    // have nothing to transfer.
    ControlDefinitionFactory& operator=(const ControlDefinitionFactory&) = delete;
    // After this, host code that reads m_pFactory finds null until another factory is built.
    ~ControlDefinitionFactory() override;

    // The result is not in the library yet; CreateGalleryReference refuses it until it has been
    // added.
    OwnerPtr<IGalleryDefinition> CreateGallery(const std::wstring& id, const std::wstring& caption,
                                               int columnCount, int itemWidth,
                                               int itemHeight) override;
    // The argument must be the registered object itself; a reference, or another gallery with the
    // same identifier, gives an empty result.
    OwnerPtr<IGalleryDefinition> CreateGalleryReference(
        const IGalleryDefinition* pGalleryDefinition) override;
    OwnerPtr<ICommandButtonMenuDefinition> CreateCommandButtonMenu(
        const std::wstring& id, const std::wstring& commandId, const std::wstring& caption,
        const std::wstring& iconPath, const std::wstring& tooltip) override;
    OwnerPtr<ICommandButtonMenuDefinition> CreateCommandButtonMenuReference(
        const ICommandButtonMenuDefinition* pCommandButtonMenuDefinition) override;
    // Mind the last two strings: tooltip, then icon path, the reverse of CreateCommandButtonMenu.
    OwnerPtr<ICommandMenuItemDefinition> CreateCommandMenuItem(
        const std::wstring& id, const std::wstring& commandId, const std::wstring& caption,
        const std::wstring& tooltip, const std::wstring& iconPath) override;
    OwnerPtr<ICommandMenuItemDefinition> CreateCommandMenuItemReference(
        const ICommandMenuItemDefinition* pCommandMenuItemDefinition) override;
    OwnerPtr<ILineEditDefinition> CreateLineEdit(const std::wstring& id,
                                                 const std::wstring& caption, double value,
                                                 int decimals) override;
    // Chosen when three arguments are given; the numeric overload has no defaults, so value and
    // decimals must both be passed there.
    OwnerPtr<ILineEditDefinition> CreateLineEdit(const std::wstring& id,
                                                 const std::wstring& caption,
                                                 LineEditInputType inputType) override;
    OwnerPtr<ILineEditDefinition> CreateLineEditReference(
        const ILineEditDefinition* pLineEditDefinition) override;
    OwnerPtr<IRadioButtonGroupDefinition> CreateRadioButtonGroup(
        const std::wstring& id, const std::wstring& caption) override;
    OwnerPtr<IRadioButtonGroupDefinition> CreateRadioButtonGroupReference(
        const IRadioButtonGroupDefinition* pRadioButtonGroupDefinition) override;
    OwnerPtr<ICheckBoxGroupDefinition> CreateCheckBoxGroup(const std::wstring& id,
                                                           const std::wstring& caption) override;
    OwnerPtr<ICheckBoxGroupDefinition> CreateCheckBoxGroupReference(
        const ICheckBoxGroupDefinition* pCheckBoxGroupDefinition) override;
    OwnerPtr<IComboBoxDefinition> CreateComboBox(const std::wstring& id,
                                                 const std::wstring& caption) override;
    OwnerPtr<IComboBoxDefinition> CreateComboBoxReference(
        const IComboBoxDefinition* pComboBoxDefinition) override;
    OwnerPtr<ICommandButtonDefinition> CreateCommandButton(
        const std::wstring& id, const std::wstring& caption, const std::wstring& tooltip,
        const std::wstring& commandId, const std::wstring& iconPath, ButtonStyle style) override;
    OwnerPtr<ICommandButtonDefinition> CreateCommandButtonReference(
        const ICommandButtonDefinition* pCommandButtonDefinition) override;
    OwnerPtr<ILabelDefinition> CreateLabel(const std::wstring& id, const std::wstring& caption,
                                           const std::wstring& tooltip) override;
    OwnerPtr<ILabelDefinition> CreateLabelReference(
        const ILabelDefinition* pLabelDefinition) override;
    OwnerPtr<IProgressBarDefinition> CreateProgressBar(const std::wstring& id,
                                                       const std::wstring& caption,
                                                       const std::wstring& tooltip,
                                                       int width) override;
    // A const argument is enough even where the reference needs a non-const target: the writable
    // pointer is taken from the library's entry.
    OwnerPtr<IProgressBarDefinition> CreateProgressBarReference(
        const IProgressBarDefinition* pProgressBarDefinition) override;
    OwnerPtr<IMenuItemContainerDefinition> CreateMenuItemContainer(
        const std::wstring& id, const std::wstring& caption) override;
    OwnerPtr<IMenuItemContainerDefinition> CreateMenuItemContainerReference(
        const IMenuItemContainerDefinition* pMenuItemContainerDefinition) override;
    // Unlike the Create methods this gives a raw pointer, and the factory takes no part in the
    // manager's lifetime.
    IUiManager* GetUiManager() override;
    // Helps a caller choose a path in advance, but is not required before a reference is
    // requested, since those methods refuse references themselves.
    bool IsReference(const IControlDefinition* pDefinition) override;
};

}  // namespace velk
