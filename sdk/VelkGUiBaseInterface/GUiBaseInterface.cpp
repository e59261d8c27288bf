/*
 * Answers the library's access points from one process-wide State, which GUiBaseInterfaceProvider
 * fills and reads. An access point uses the installed pointer or callable; edit modes fall back to
 * a RecordingUiEditMode, and the behaviour look-up falls back to null. Validator registrations,
 * change-by-user queries and edit-mode calls are also appended to lists in that State, so their
 * order can be read later. The control definition factory is the exception: it lives in a static
 * member of its own interface.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "VelkGUiBaseInterface/ControlDefinitionChangeByUser.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkGUiBaseInterface/RecordingUiEditMode.h"
#include "VelkGUiBaseInterface/UiEditMode.h"
#include "VelkGUiBaseInterface/UiEditModeUtils.h"

namespace velk {

// Kept outside State, so Reset does not touch it.
IControlDefinitionFactory* IControlDefinitionFactory::m_pFactory = nullptr;

namespace {

class DefaultNotificationFactory final : public IUiNotificationFactory {
public:
    // The handle is recorded whatever the answer is, so refused calls show up in the list too.
    bool SetParentWindow(std::uint64_t windowHandle) override {
        handles.push_back(windowHandle);
        return answer;
    }
    std::vector<std::uint64_t> handles;
    bool answer = true;
};

// Leaked on purpose: the library's unload-time teardown still calls into these.
struct State {
    // The raw pointers in State are not owned: nothing here deletes them, so whoever installs an
    // object must keep it alive until it is replaced or reset.
    IControlDefinitionLibrary* pLibrary = nullptr;
    IValidatorFactory* pValidatorFactory = nullptr;
    std::vector<IValidatorFactory*> validatorSetCalls;
    GUiBaseInterfaceProvider::ValidatorFactorySetListener validatorSetListener;
    GUiBaseInterfaceProvider::UiEditModeMaker maker;
    GUiBaseInterfaceProvider::BehaviorLookup behaviorLookup;
    DefaultNotificationFactory defaultNotificationFactory;
    // Points into this same State, which holds because the one instance is created in place and
    // never copied or moved.
    IUiNotificationFactory* pNotificationFactory = &defaultNotificationFactory;
    std::set<std::wstring> changedByUser;
    std::vector<std::wstring> changeByUserQueries;
    std::vector<std::wstring> uiEditModeLog;
};

// Built on first use, so access points called from another file's static initialisers already find
// a complete State.
State& GetState() {
    static State* pState = new State();
    return *pState;
}

// Describe(L"update", L"Sketch", 7) gives L"update Sketch 7".
std::wstring Describe(const wchar_t* what, const std::wstring& type, int uiDocumentId) {
    return std::wstring(what) + L" " + type + L" " + std::to_wstring(uiDocumentId);
}

}  // namespace

IControlDefinitionLibrary* IControlDefinitionLibrary::Get() {
    return GetState().pLibrary;
}

// The value is stored and recorded before the listener runs, so a listener that calls
// GetValidatorFactory already sees it. Null is recorded like any other value, and so is a repeated
// one.
void IValidatorFactory::Set(IValidatorFactory* pFactory) {
    GetState().pValidatorFactory = pFactory;
    GetState().validatorSetCalls.push_back(pFactory);
    if (GetState().validatorSetListener) {
        auto listener = GetState().validatorSetListener;  // the listener may replace itself
        listener(pFactory);
    }
}

IUiNotificationFactory* IUiNotificationFactory::Get() {
    return GetState().pNotificationFactory;
}

// An installed maker has the last word: an empty result from it is returned as it is, with no
// fallback to the recording mode.
OwnerPtr<IUiEditMode> UiEditMode::CreateUIEditMode(IDocument* pDocument, int uiDocumentId,
                                                   std::wstring editModeType) {
    if (GetState().maker) {
        auto maker = GetState().maker;  // the maker may replace itself
        return maker(pDocument, uiDocumentId, editModeType);
    }
    return OwnerPtr<IUiEditMode>(
        new RecordingUiEditMode(pDocument, uiDocumentId, std::move(editModeType)));
}

IUiEditModeBehavior* UiEditModeUtils::GetCurrentUiEditModeBehavior(IUiDocument* pUiDocument) {
    if (GetState().behaviorLookup) {
        // The copy keeps the callable alive if the look-up replaces itself while it runs.
        auto lookup = GetState().behaviorLookup;
        return lookup(pUiDocument);
    }
    return nullptr;
}

// Each query is logged before it is answered, including repeats and identifiers that are not
// marked.
bool ControlDefinitionChangeByUser::IsDefinitionChangeByUser(const std::wstring& definitionId) {
    GetState().changeByUserQueries.push_back(definitionId);
    return GetState().changedByUser.count(definitionId) != 0;
}

RecordingUiEditMode::RecordingUiEditMode(IDocument* pDocument, int uiDocumentId,
                                         std::wstring editModeType)
    : m_pDocument(pDocument),
      m_uiDocumentId(uiDocumentId),
      m_editModeType(std::move(editModeType)) {
    // Logged in the body, once the type and the identifier that the line quotes have been
    // initialised.
    Log(L"create");
}

RecordingUiEditMode::~RecordingUiEditMode() {
    // The members are still alive in the destructor body, so the line can quote them.
    Log(L"destroy");
}
void RecordingUiEditMode::UpdateUi() {
    Log(L"update");
}
void RecordingUiEditMode::ClearUi() {
    Log(L"clear");
}

void RecordingUiEditMode::Log(const wchar_t* what) const {
    GetState().uiEditModeLog.push_back(Describe(what, m_editModeType, m_uiDocumentId));
}

std::vector<std::wstring> RecordingUiEditMode::GetCallLog() {
    return GetState().uiEditModeLog;
}
void RecordingUiEditMode::ClearCallLog() {
    GetState().uiEditModeLog.clear();
}

// Leaves the registered validator factory, the list of its Set calls and the edit-mode log as they
// are; the log has its own ClearCallLog. The default notification factory is restored even if
// another one was installed in its place.
void GUiBaseInterfaceProvider::Reset() {
    State& state = GetState();
    state.pLibrary = nullptr;
    state.validatorSetListener = nullptr;
    state.maker = nullptr;
    state.behaviorLookup = nullptr;
    state.defaultNotificationFactory.handles.clear();
    state.defaultNotificationFactory.answer = true;
    state.pNotificationFactory = &state.defaultNotificationFactory;
    state.changedByUser.clear();
    state.changeByUserQueries.clear();
}

void GUiBaseInterfaceProvider::SetControlDefinitionLibrary(IControlDefinitionLibrary* pLibrary) {
    GetState().pLibrary = pLibrary;
}

namespace {
// Deriving from the interface brings its static m_pFactory within reach; Read needs no instance.
struct FactoryAccess : IControlDefinitionFactory {
    static IControlDefinitionFactory* Read() { return m_pFactory; }
};
}  // namespace

IControlDefinitionFactory* GUiBaseInterfaceProvider::GetControlDefinitionFactory() {
    return FactoryAccess::Read();
}

IValidatorFactory* GUiBaseInterfaceProvider::GetValidatorFactory() {
    return GetState().pValidatorFactory;
}

// Returns a copy, so later registrations do not change a list the caller already holds.
std::vector<IValidatorFactory*> GUiBaseInterfaceProvider::GetValidatorFactorySetCalls() {
    return GetState().validatorSetCalls;
}

void GUiBaseInterfaceProvider::SetValidatorFactorySetListener(
    ValidatorFactorySetListener listener) {
    GetState().validatorSetListener = std::move(listener);
}

void GUiBaseInterfaceProvider::SetUiEditModeMaker(UiEditModeMaker maker) {
    GetState().maker = std::move(maker);
}

void GUiBaseInterfaceProvider::SetBehaviorLookup(BehaviorLookup lookup) {
    GetState().behaviorLookup = std::move(lookup);
}

// Null is stored as given and does not bring back the default factory; Reset does that.
void GUiBaseInterfaceProvider::SetUiNotificationFactory(IUiNotificationFactory* pFactory) {
    GetState().pNotificationFactory = pFactory;
}

// Acts on the default factory even while another is installed, so the answer counts once the
// default is back in use.
void GUiBaseInterfaceProvider::SetDefaultNotificationAnswer(bool answer) {
    GetState().defaultNotificationFactory.answer = answer;
}

std::vector<std::uint64_t> GUiBaseInterfaceProvider::GetDefaultNotificationHandles() {
    return GetState().defaultNotificationFactory.handles;
}

// Marks are not counted: after two calls with true, one call with false clears the identifier.
// Clearing an unmarked one does nothing.
void GUiBaseInterfaceProvider::SetDefinitionChangeByUser(const std::wstring& definitionId,
                                                         bool byUser) {
    if (byUser) {
        GetState().changedByUser.insert(definitionId);
    } else {
        GetState().changedByUser.erase(definitionId);
    }
}

std::vector<std::wstring> GUiBaseInterfaceProvider::GetChangeByUserQueries() {
    return GetState().changeByUserQueries;
}

}  // namespace velk
