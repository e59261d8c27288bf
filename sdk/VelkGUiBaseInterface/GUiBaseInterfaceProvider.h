// How a host or a test installs what the GUI base interface library's access points answer, and
// reads what this library registered there. Every setter takes effect at once; Reset restores
// the defaults (no library, no Set listener, no behaviour, no definition changed by the user,
// the recording UI edit-mode maker, a notification factory that answers true).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "VelkGUiBaseInterface/VelkGUiBaseInterfaceExport.h"
#include "VelkModelInterface/IDocument.h"
#include "VelkUiViewInterface/IUiDocument.h"
#include "interface/IControlDefinitionFactory.h"
#include "interface/IControlDefinitionLibrary.h"
#include "interface/IUiEditMode.h"
#include "interface/IUiEditModeBehavior.h"
#include "interface/IUiNotificationFactory.h"
#include "interface/IValidatorFactory.h"
#include "interface/OwnerPtr.h"

namespace velk {

class VELK_GUIBASE_INTERFACE_API GUiBaseInterfaceProvider {
public:
    using UiEditModeMaker =
        std::function<OwnerPtr<IUiEditMode>(IDocument*, int, const std::wstring&)>;
    using BehaviorLookup = std::function<IUiEditModeBehavior*(IUiDocument*)>;

    static void Reset();

    // IControlDefinitionLibrary::Get
    static void SetControlDefinitionLibrary(IControlDefinitionLibrary* pLibrary);

    // IControlDefinitionFactory::m_pFactory, as the library's factory left it.
    static IControlDefinitionFactory* GetControlDefinitionFactory();

    // IValidatorFactory::Set: the factory last set (null after an unregistration) and every
    // value passed, in order.
    static IValidatorFactory* GetValidatorFactory();
    static std::vector<IValidatorFactory*> GetValidatorFactorySetCalls();
    // Called after each IValidatorFactory::Set has been recorded, with the value passed; an empty
    // one removes it. Lets a host see when, among other unload steps, the factory unregisters.
    using ValidatorFactorySetListener = std::function<void(IValidatorFactory*)>;
    static void SetValidatorFactorySetListener(ValidatorFactorySetListener listener);

    // UiEditMode::CreateUIEditMode; an empty maker restores the recording one.
    static void SetUiEditModeMaker(UiEditModeMaker maker);

    // UiEditModeUtils::GetCurrentUiEditModeBehavior; an empty look-up answers null.
    static void SetBehaviorLookup(BehaviorLookup lookup);

    // IUiNotificationFactory::Get; null makes Get answer null.
    static void SetUiNotificationFactory(IUiNotificationFactory* pFactory);
    // The default factory: the answer it gives and the handles it was given.
    static void SetDefaultNotificationAnswer(bool answer);
    static std::vector<std::uint64_t> GetDefaultNotificationHandles();

    // ControlDefinitionChangeByUser::IsDefinitionChangeByUser
    static void SetDefinitionChangeByUser(const std::wstring& definitionId, bool byUser);
    static std::vector<std::wstring> GetChangeByUserQueries();
};

}  // namespace velk
