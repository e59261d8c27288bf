// A small host that walks the two roads of a request through the library, as a host built against
// the shared library does. The first: it takes the factory from its access point, creates a combo
// box, registers it in the UI manager's definition library and reaches it through a reference; the
// view layer installs its handlers; the selection changes through the reference; the host deletes
// the definition, and the reference answers as gone. The second: an edit mode starts, changes and
// ends on the document behind a UI document, and the host synchronises the UI edit mode each time.
// Every journal record, handler call, UI edit-mode call and debug warning is printed as it
// happens.
#include <iostream>
#include <string>
#include <utility>

#include "ControlDefinitionUtil.h"
#include "UiEventManager.h"
#include "VelkDevService/DebugMessageMgr.h"
#include "VelkDevService/StringUtil.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "VelkModelInterface/EditModeProvider.h"
#include "VelkModelInterface/IDocument.h"
#include "VelkModelInterface/IEditMode.h"
#include "VelkUiViewInterface/IUiDocument.h"
#include "interface/Any.h"
#include "interface/AnyCast.h"
#include "interface/IComboBoxDefinition.h"
#include "interface/IComboBoxEvent.h"
#include "interface/IComboBoxEventArgs.h"
#include "interface/IComboBoxEventHandler.h"
#include "interface/IComboBoxHandler.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEventArgs.h"
#include "interface/IControlDefinitionChangeEventHandler.h"
#include "interface/IControlDefinitionFactory.h"
#include "interface/IControlDefinitionLibrary.h"
#include "interface/IControlDefinitionLibraryEvent.h"
#include "interface/IControlDefinitionLibraryEventArgs.h"
#include "interface/IControlDefinitionLibraryEventHandler.h"
#include "interface/IUiEditMode.h"
#include "interface/IUiEditModeEvent.h"
#include "interface/IUiEditModeEventArgs.h"
#include "interface/IUiEditModeEventHandler.h"
#include "interface/IUiEditModeManager.h"
#include "interface/IUiManager.h"
#include "interface/OwnerPtr.h"

namespace {

using velk::Any;
using velk::StringUtil;

// The demo prints through the narrow std::cout, which takes no std::wstring, so each wide string,
// the Chinese captions included, passes through here first.
std::string Utf8(const std::wstring& text) {
    return StringUtil::ToString(text);
}

std::string Quoted(const std::wstring& text) {
    return "\"" + Utf8(text) + "\"";
}

// The pointer form of AnyCast gives null unless the value is an int, so a mismatch is told apart
// without an exception: Any(1000) prints "1000", an empty Any "none", and any other content "(not
// an int)".
std::string DataText(const Any& data) {
    const int* pValue = velk::AnyCast<int>(data);
    if (pValue != nullptr) {
        return std::to_string(*pValue);
    }
    return velk::IsEmptyAny(data) ? "none" : "(not an int)";
}

std::string YesNo(bool value) {
    return value ? "true" : "false";
}

void Road(const std::string& title) {
    std::cout << "\n#### " << title << "\n";
}

void Step(const std::string& title) {
    std::cout << "\n== " << title << "\n";
}

// Serves both the journal records and the change-event arguments, so one number reads the same in
// both outputs. A number outside 0 to 6 falls to the default text, and the result is a string
// literal that nobody has to free.
const char* ChangeKindName(int kind) {
    switch (kind) {
        case 0:
            return "child added";
        case 1:
            return "child inserted";
        case 2:
            return "child deleted";
        case 3:
            return "all children deleted";
        case 4:
            return "change event created";
        case 5:
            return "change event destroyed";
        case 6:
            return "state changed";
        default:
            return "unknown change";
    }
}

void PrintJournalRecord(const velk::JournalRecord& record) {
    std::cout << "  journal: " << ChangeKindName(record.kind) << " (kind " << record.kind << ")";
    // An index of -1 stands for "no index" and is left out, while index 0 is a real position and
    // is printed.
    if (record.index != -1) {
        std::cout << ", index " << record.index;
    }
    if (!record.controlId.empty()) {
        std::cout << ", control " << Quoted(record.controlId);
    }
    if (!record.itemText.empty()) {
        std::cout << ", item " << Quoted(record.itemText);
    }
    std::cout << "\n";
}

// The reporting statement's place, by file name only.
std::string PlaceOf(const velk::DebugWarning& warning) {
    const std::string::size_type slash = warning.file.find_last_of("/\\");
    const std::string name =
        slash == std::string::npos ? warning.file : warning.file.substr(slash + 1);
    return name + ":" + std::to_string(warning.line);
}

void PrintWarning(const velk::DebugWarning& warning) {
    std::cout << "  debug warning: " << warning.function << ": " << Utf8(warning.message) << " ("
              << PlaceOf(warning) << ")\n";
}

// Puts the three parts of the selection on one line: arguments holding the text 米, index 1 and the
// data Any(1000) read as current item "米", index 1, data 1000.
std::string CurrentItemText(const velk::IComboBoxEventArgs& args) {
    return "current item " + Quoted(args.GetCurrentText()) + ", index " +
           std::to_string(args.GetCurrentIndex()) + ", data " + DataText(args.GetCurrentData());
}

// The view layer's control handler; the combo box owns it once it is set. Its notification's
// arguments are the combo box event's, which the event handler below prints.
class ConsoleComboBoxHandler : public velk::IComboBoxHandler {
public:
    explicit ConsoleComboBoxHandler(std::string name) : m_name(std::move(name)) {}
    // The message marks the moment the owner lets the handler go. The demo keeps no pointer of its
    // own to this object, so the output is the only way to see it.
    ~ConsoleComboBoxHandler() override { std::cout << "  " << m_name << ": destroyed\n"; }

    bool IsVisible() override {
        std::cout << "  " << m_name << ": asked IsVisible -> true\n";
        return true;
    }
    bool IsEnabled() override {
        std::cout << "  " << m_name << ": asked IsEnabled -> true\n";
        return true;
    }
    // The arguments are left unnamed because only the fact and the order of the call are shown.
    void Notify(velk::ComboBoxEventArgs*) override {
        std::cout << "  " << m_name << ": notified\n";
    }

private:
    std::string m_name;
};

// A handler on the combo box's own event; the event holds it weakly.
class ConsoleComboBoxEventHandler : public velk::IComboBoxEventHandler {
public:
    // Dereferences the arguments unchecked, so whoever calls this must pass a real object.
    void On(velk::IComboBoxEventArgs* pArgs) override {
        std::cout << "  combo box event handler: " << CurrentItemText(*pArgs) << "\n";
    }
};

// The view layer's handler on the definition's change event, after the journal.
class ConsoleChangeHandler : public velk::IControlDefinitionChangeEventHandler {
public:
    void On(velk::IControlDefinitionChangeEventArgs* pArgs) override {
        std::cout << "  change-event handler: " << ChangeKindName(pArgs->GetType()) << "\n";
    }
};

class ConsoleLibraryEventHandler : public velk::IControlDefinitionLibraryEventHandler {
public:
    // Works from the id and type carried in the arguments and never reaches for the definition
    // itself.
    void On(velk::IControlDefinitionLibraryEventArgs* pArgs) override {
        std::cout << "  library event handler: deleting " << Quoted(pArgs->GetDefinitionId())
                  << " (type " << pArgs->GetDefinitionType() << ")\n";
    }
};

// The model's edit mode; the demo sets it as the document's top active one.
class DemoEditMode : public velk::IEditMode {
public:
    explicit DemoEditMode(std::wstring type) : m_type(std::move(type)) {}
    std::wstring GetEditModeType() override { return m_type; }

private:
    std::wstring m_type;
};

class DemoUiDocument : public velk::IUiDocument {
public:
    // Keeps a plain pointer without owning it, so the model document must outlive this object. In
    // main the document is declared first and is therefore destroyed after it.
    DemoUiDocument(int id, velk::IDocument* pDocument) : m_id(id), m_pDocument(pDocument) {}
    int GetId() const override { return m_id; }
    velk::IDocument* GetDbDocument() const override { return m_pDocument; }

private:
    int m_id;
    velk::IDocument* m_pDocument;
};

// The view layer's UI side of an edit mode; the UI edit-mode manager owns it.
class ConsoleUiEditMode : public velk::IUiEditMode {
public:
    ConsoleUiEditMode(velk::IDocument* pDocument, int uiDocumentId, std::wstring type)
        : m_pDocument(pDocument), m_uiDocumentId(uiDocumentId), m_type(std::move(type)) {
        // Say reads the id and the type, so it is called from the body, when the initialiser list
        // has set both.
        Say("created");
    }
    // Members are still intact while a destructor body runs, so the type can still be printed
    // here.
    ~ConsoleUiEditMode() override { Say("destroyed"); }

    velk::IDocument* GetDocument() override { return m_pDocument; }
    int GetUiDocumentId() override { return m_uiDocumentId; }
    std::wstring GetEditModeType() override { return m_type; }
    // Null tells the caller that this edit mode brings no behaviour object.
    velk::IUiEditModeBehavior* GetUiEditModeBehavior() override { return nullptr; }
    void UpdateUi() override { Say("UpdateUi"); }
    void ClearUi() override { Say("ClearUi"); }

private:
    void Say(const char* what) const {
        std::cout << "  UI edit mode " << Quoted(m_type) << " of UI document " << m_uiDocumentId
                  << ": " << what << "\n";
    }

    velk::IDocument* m_pDocument;
    int m_uiDocumentId;
    std::wstring m_type;
};

// Has the signature that SetUiEditModeMaker takes in main. The new object is wrapped at once, so
// ownership passes to the caller with the return value.
velk::OwnerPtr<velk::IUiEditMode> MakeConsoleUiEditMode(velk::IDocument* pDocument,
                                                        int uiDocumentId,
                                                        const std::wstring& type) {
    return velk::OwnerPtr<velk::IUiEditMode>(new ConsoleUiEditMode(pDocument, uiDocumentId, type));
}

// A handler on the UI event manager's edit-mode event; the event holds it weakly.
class ConsoleUiEditModeEventHandler : public velk::IUiEditModeEventHandler {
public:
    void On(velk::IUiEditModeEventArgs* pArgs) override {
        // The raw number is printed in either case, so a type other than the one known here would
        // still be visible, only without the note in brackets.
        const bool changed = pArgs->GetType() == velk::UEMET_UiEditModeChanged;
        std::cout << "  UI edit-mode event handler: type " << pArgs->GetType()
                  << (changed ? " (UI edit mode changed)" : "") << "\n";
    }
};

// The result is printed after the call returns, so lines written during the synchronisation, such
// as "created" or the event handler's, stand above it. Both pointers must be valid.
void Sync(velk::IUiEditModeManager* pManager, velk::IUiDocument* pUiDocument) {
    const bool changed = pManager->SyncUiEditMode(pUiDocument);
    std::cout << "  SyncUiEditMode -> " << YesNo(changed) << "\n";
}

}  // namespace

int main() {
    // The listeners go in before the first library call, so that records and warnings from the
    // creation of the combo box are printed too.
    velk::JournalProvider::SetListener(PrintJournalRecord);
    velk::DebugMessageMgr::SetListener(PrintWarning);

    const std::wstring id = L"combo.LengthUnit";

    Road("A change request through a reference, to the journal and the view layer");

    Step("The host takes the factory from its access point and creates a combo box");
    velk::IControlDefinitionFactory* pFactory =
        velk::GUiBaseInterfaceProvider::GetControlDefinitionFactory();
    velk::OwnerPtr<velk::IComboBoxDefinition> combo = pFactory->CreateComboBox(id, L"长度单位");
    // The plain pointer is taken now because the owner is moved away below. It serves only to
    // create the reference and must not be used once the definition is deleted.
    const velk::IComboBoxDefinition* pCombo = combo.get();

    Step("It moves the combo box into the UI manager's definition library");
    velk::IControlDefinitionLibrary* pLibrary =
        pFactory->GetUiManager()->GetControlDefinitionLibrary();
    // The factory's reference checks consult the library IControlDefinitionLibrary::Get answers.
    velk::GUiBaseInterfaceProvider::SetControlDefinitionLibrary(pLibrary);
    // The handler is added before the definition is registered, so it is already in place for
    // everything that follows, up to the deletion at the end of this road.
    ConsoleLibraryEventHandler libraryHandler;
    pLibrary->GetEvent()->Add(&libraryHandler);
    const bool added = pLibrary->AddControlDefinition(std::move(combo));
    std::cout << "  AddControlDefinition -> " << YesNo(added) << "\n";

    Step("It asks the factory for a reference, and for a reference to that reference");
    // The reference is an object of its own, owned here and not by the library. That is why it can
    // still be called after the combo box is deleted.
    velk::OwnerPtr<velk::IComboBoxDefinition> reference = pFactory->CreateComboBoxReference(pCombo);
    std::cout << "  reference GetCaption() -> " << Quoted(reference->GetCaption()) << "\n";
    // Only whether an object came back is kept: the returned owner is a temporary, and a reference
    // it held would be gone at the end of this statement.
    const bool twice = static_cast<bool>(pFactory->CreateComboBoxReference(reference.get()));
    std::cout << "  CreateComboBoxReference(reference) -> " << (twice ? "a reference" : "empty")
              << "\n";

    Step("The view layer sets its handlers through the reference");
    bool done = reference->SetControlHandler(
        velk::OwnerPtr<velk::IComboBoxHandler>(new ConsoleComboBoxHandler("control handler")));
    // Both event handlers live on the stack until main returns, which is longer than the combo box
    // they listen to.
    ConsoleComboBoxEventHandler eventHandler;
    reference->GetEvent()->Add(&eventHandler);
    ConsoleChangeHandler changeHandler;
    // The result is used without a null check, which holds only while the target is alive. The
    // same call is compared with null after the deletion.
    velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent(reference.get())
        ->Add(&changeHandler);
    std::cout << "  SetControlHandler -> " << YesNo(done) << "\n";

    Step("Items are added through the reference");
    // The data are ints because DataText prints no other type as a number.
    reference->AddItem(L"毫米", Any(1));
    reference->AddItem(L"米", Any(1000));

    Step("The selection changes: SetCurrentIndex(1), then an index out of range");
    // With two items the valid indices are 0 and 1, so this picks the last one, and the 5 further
    // down lies past the end.
    done = reference->SetCurrentIndex(1);
    std::cout << "  SetCurrentIndex(1) -> " << YesNo(done) << "\n";
    done = reference->SetCurrentIndex(5);
    std::cout << "  SetCurrentIndex(5) -> " << YesNo(done) << "\n";

    Step("The host deletes the combo box from the library");
    // Deletes by the id the combo box was created with. The host gave up its ownership when it
    // moved the combo box in, so it has to ask the library.
    done = pLibrary->DeleteControlDefinition(id);
    std::cout << "  DeleteControlDefinition -> " << YesNo(done) << "\n";

    Step("The reference answers as gone");
    std::cout << "  GetType() -> " << reference->GetType() << "\n";
    const bool hasEvent =
        velk::ControlDefinitionUtil::GetControlDefinitionChangeEvent(reference.get()) != nullptr;
    std::cout << "  its change event -> " << (hasEvent ? "an event" : "null") << "\n";
    // The call stands in a statement of its own because it reports a warning, which the listener
    // prints at once. Inside the output chain that warning would land in the middle of the line.
    const int index = reference->GetCurrentIndex();
    std::cout << "  GetCurrentIndex() -> " << index << "\n";

    Road("An edit-mode change, announced on the UI edit-mode event");

    Step("UI document 7 over a model document; a handler on the UI edit-mode event");
    // The maker has to be known before the first synchronisation, where a UI edit mode is first
    // needed.
    velk::GUiBaseInterfaceProvider::SetUiEditModeMaker(MakeConsoleUiEditMode);
    velk::IDocument document;
    DemoUiDocument uiDocument(7, &document);
    velk::IUiEditModeEvent* pEditModeEvent =
        velk::UiEventManager::GetInstance()->GetUiEditModeEvent();
    ConsoleUiEditModeEventHandler editModeHandler;
    std::cout << "  " << Quoted(pEditModeEvent->GetName()) << " Add -> "
              << YesNo(pEditModeEvent->Add(&editModeHandler)) << "\n";
    velk::IUiEditModeManager* pEditModeManager = pFactory->GetUiManager()->GetUiEditModeManager();

    Step("The document's edit mode \"Sketch\" starts; the host synchronises");
    // The provider is given the address of this local, so the object must stay alive until another
    // mode or null takes its place.
    DemoEditMode sketch(L"Sketch");
    velk::EditModeProvider::SetTopActiveEditMode(&document, &sketch);
    Sync(pEditModeManager, &uiDocument);

    Step("Nothing changed; the host synchronises again (no event)");
    Sync(pEditModeManager, &uiDocument);

    Step("The edit mode becomes \"Extrude\"; the UI edit mode is replaced");
    DemoEditMode extrude(L"Extrude");
    velk::EditModeProvider::SetTopActiveEditMode(&document, &extrude);
    Sync(pEditModeManager, &uiDocument);

    Step("The edit mode ends; the UI edit mode is removed");
    // Null means that no edit mode is active. It also replaces the address of the local object
    // before that object goes out of scope.
    velk::EditModeProvider::SetTopActiveEditMode(&document, nullptr);
    Sync(pEditModeManager, &uiDocument);

    // Undoes the registrations made above, so that no handler, function or library pointer of the
    // demo stays set after main. The listeners go last, to print whatever the earlier steps
    // report; records made later, while the locals are destroyed, are not printed.
    pEditModeEvent->Delete(&editModeHandler);
    velk::GUiBaseInterfaceProvider::SetUiEditModeMaker(nullptr);
    velk::GUiBaseInterfaceProvider::SetControlDefinitionLibrary(nullptr);
    velk::JournalProvider::SetListener(nullptr);
    velk::DebugMessageMgr::SetListener(nullptr);
    return 0;
}
