// Seeded random sequences of public calls on definitions of every kind (the combo box modelled in
// full, the others by what the library sees of them), the definition library, references and the
// UI edit-mode manager, with handlers that re-enter: they add and delete handlers, destroy
// other handlers, delete the emitting definition, call its setters and throw. Host-implemented
// definitions in the library and host-implemented items in menus and containers re-enter from
// their answers (GetId, GetType, GetCommandId, IsVisible): they delete themselves or others, add
// definitions and items, delete a menu's items, destroy the library and throw. After each step the
// state is checked against a simple model where the step's effect is determined (no handler
// acted), and a few invariants are checked after every step.
//
// A failure names its seed; VELK_CALL_SEQUENCE_SEED=<seed> replays that one alone, and
// VELK_CALL_SEQUENCE_SEEDS=<count> runs the seeds 1 to count instead of the default set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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
#include "ControlDefinition/ControlDefinitionLibrary.h"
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
#include "Event/UiEditModeEvent.h"
#include "UiEditModeManager.h"
#include "UiEventManager.h"
#include "VelkGUiBaseInterface/RecordingUiEditMode.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "VelkModelInterface/EditModeProvider.h"
#include "VelkModelInterface/IEditMode.h"
#include "VelkUiViewInterface/IUiDocument.h"
#include "interface/IComboBoxEvent.h"
#include "interface/IComboBoxEventArgs.h"
#include "interface/IComboBoxEventHandler.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEventArgs.h"
#include "interface/IControlDefinitionChangeEventHandler.h"
#include "interface/IControlDefinitionLibraryEvent.h"
#include "interface/IControlDefinitionLibraryEventArgs.h"
#include "interface/IControlDefinitionLibraryEventHandler.h"
#include "interface/IUiEditModeEvent.h"
#include "interface/IUiEditModeEventArgs.h"
#include "interface/IUiEditModeEventHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/HostObjects.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

// A fresh World serves each seed, so the default run takes 64 * 200 = 12,800 steps. A larger step
// count reaches longer histories within one world; more seeds give more independent starts.
constexpr int kStepsPerSeed = 200;
constexpr int kDefaultSeeds = 64;
// The slots of one probe pool. AllCalls lays the four pools end to end, so the offsets 0, 4, 8 and
// 12 in CheckDeterminedEffects follow from this value. It must be at least 2: ReenterDefinition
// draws the slot of another probe with Pick(kProbesPerEvent - 1), and Pick needs a count of 1 or
// more.
constexpr int kProbesPerEvent = 4;
constexpr int kIds = 6;  // identifiers combo0 to combo5, so that some additions collide

// A type of its own, so that Step catches what the armed handlers and host answers throw on
// purpose and nothing else. Another exception passes Step by and fails the test.
class HandlerThrew : public std::runtime_error {
public:
    HandlerThrew() : std::runtime_error("a handler threw") {}
};

// A kind other than the combo box: how to make one, a reference to one, reach its change event
// (null for the kinds without one) and change it through its interface (a definition's or a
// reference's alike).
struct KindOps {
    const char* name;
    // What GetType has to answer for a definition of the kind and for a reference to it;
    // CheckInvariants compares both with it after each step.
    ControlDefinitionType type;
    std::function<IControlDefinition*(const std::wstring& id)> make;
    // Null marks a host's own definition, see IsHostKind. MakeReference tests that before it calls
    // this.
    std::function<IControlDefinition*(IControlDefinition& definition)> makeReference;
    std::function<IControlDefinitionChangeEvent*(IControlDefinition& definition)> changeEvent;
    // Gets a value from 0 to 7 (Pick(8)). What the change announces isn't predicted: the callers
    // set m_unmodelled, and the check takes the journal's records as they are.
    std::function<void(IControlDefinition& definition, int choice)> change;
};

// Builds the operations of a kind from its definition class and its reference class. The functions
// made here cast an IControlDefinition down with static_cast, which is right only for an object of
// that very class, so a KindOps has to be used with definitions that its own make produced. The
// change function is the exception: it also receives references, and therefore goes through As.
template <class Definition, class Reference, bool kHasChangeEvent = true>
KindOps Kind(const char* name, ControlDefinitionType type,
             std::function<Definition*(const std::wstring&)> make,
             std::function<void(IControlDefinition&, int)> change) {
    KindOps kind{name, type, nullptr, nullptr, nullptr, std::move(change)};
    kind.make = [make](const std::wstring& id) -> IControlDefinition* { return make(id); };
    kind.makeReference = [](IControlDefinition& definition) -> IControlDefinition* {
        return new Reference(static_cast<Definition*>(&definition));
    };
    kind.changeEvent = [](IControlDefinition& definition) -> IControlDefinitionChangeEvent* {
        // With kHasChangeEvent false this branch isn't instantiated, so a Definition without
        // GetControlDefinitionChangeEvent still compiles here.
        if constexpr (kHasChangeEvent) {
            return static_cast<Definition&>(definition).GetControlDefinitionChangeEvent();
        } else {
            (void)definition;
            return nullptr;
        }
    };
    return kind;
}

// A host's own definition: no reference, no change event; its hook is armed by the world.
KindOps HostKind() {
    // The three null functions include makeReference, which stays null and thereby marks the kind.
    // CDT_Label is the type CheckInvariants expects a host definition to answer.
    KindOps kind{"host definition", CDT_Label, nullptr, nullptr, nullptr, nullptr};
    kind.make = [](const std::wstring& id) -> IControlDefinition* {
        return new test::HostDefinition(id);
    };
    kind.changeEvent = [](IControlDefinition&) -> IControlDefinitionChangeEvent* {
        return nullptr;
    };
    // Asks a question instead of changing anything, so that a step on a host definition still
    // calls into host code.
    kind.change = [](IControlDefinition& d, int) { d.IsVisible(); };
    return kind;
}

// A null pKind stands for a combo box and is no host kind, so callers may pass a model's pKind
// without testing it first.
bool IsHostKind(const KindOps* pKind) {
    return pKind != nullptr && pKind->makeReference == nullptr;
}

// A definition and its reference are different classes that share an interface, so a change
// function has to cross to that interface at run time. The reference form of dynamic_cast throws
// std::bad_cast where the object doesn't implement it; a wrong pairing in the table thus fails at
// once.
template <class Interface>
Interface& As(IControlDefinition& definition) {
    return dynamic_cast<Interface&>(definition);
}

const std::vector<KindOps>& OtherKinds() {
    // Built once and constant afterwards: the models keep pointers to its elements in pKind for as
    // long as they live. The host kind has to stay last, because AddFromHostAnswer takes it with
    // back().
    static const std::vector<KindOps> kinds = {
        Kind<CheckBoxGroupDefinition, CheckBoxGroupDefinitionReference>(
            "check-box group", CDT_CheckBoxGroup,
            [](const std::wstring& id) { return new CheckBoxGroupDefinition(id, L"group"); },
            [](IControlDefinition& d, int choice) {
                // Three names for eight choices make calls meet. An even choice adds: 0 and 6 both
                // add box0, 4 adds box1 and 2 adds box2. An odd one checks: 3 checks box0, which
                // may not have been added yet.
                auto& group = As<ICheckBoxGroupDefinition>(d);
                const std::wstring name = L"box" + std::to_wstring(choice % 3);
                if (choice % 2 == 0) {
                    group.AddCheckBox(name, L"caption", L"tooltip", CS_Unchecked);
                } else {
                    group.SetCheckState(name, CS_Checked);
                }
            }),
        Kind<CommandButtonDefinition, CommandButtonDefinitionReference>(
            "command button", CDT_CommandButton,
            [](const std::wstring& id) {
                return new CommandButtonDefinition(id, L"button", L"tooltip", L"cmd", L"",
                                                   BS_Default);
            },
            [](IControlDefinition& d, int choice) {
                As<ICommandButtonDefinition>(d).SetCaption(L"caption" + std::to_wstring(choice));
            }),
        Kind<CommandButtonMenuDefinition, CommandButtonMenuDefinitionReference>(
            "command button menu", CDT_CommandButtonMenu,
            [](const std::wstring& id) {
                return new CommandButtonMenuDefinition(id, L"cmd", L"menu", L"", L"tooltip");
            },
            [](IControlDefinition& d, int choice) {
                As<ICommandButtonMenuDefinition>(d).SetCaption(L"caption" +
                                                               std::to_wstring(choice));
            }),
        Kind<CommandMenuItemDefinition, CommandMenuItemDefinitionReference, false>(
            "command menu item", CDT_CommandMenuItem,
            [](const std::wstring& id) {
                return new CommandMenuItemDefinition(id, L"cmd", L"item", L"tooltip", L"");
            },
            [](IControlDefinition& d, int) { As<ICommandMenuItemDefinition>(d).IsEnabled(); }),
        Kind<MenuItemContainerDefinition, MenuItemContainerDefinitionReference, false>(
            "menu-item container", CDT_CommandMenuItem,
            [](const std::wstring& id) { return new MenuItemContainerDefinition(id, L"items"); },
            [](IControlDefinition& d, int choice) {
                // Ownership of the new item goes to the container with the OwnerPtr. Choices
                // repeat over the steps, so a container can be offered the same identifier, sub3
                // say, more than once.
                As<IMenuItemContainerDefinition>(d).AddSubMenuItem(
                    OwnerPtr<IMenuItemDefinition>(new CommandMenuItemDefinition(
                        L"sub" + std::to_wstring(choice), L"cmd", L"sub", L"", L"")));
            }),
        Kind<GalleryDefinition, GalleryDefinitionReference>(
            "gallery", CDT_Gallery,
            [](const std::wstring& id) { return new GalleryDefinition(id, L"gallery", 3, 32, 32); },
            [](IControlDefinition& d, int choice) {
                // Gives 1 to 4 columns: choice 0 gives 1, choice 7 gives 1 + 3 = 4. A gallery is
                // made with 3, so choices 2 and 6 can set the value it already has.
                As<IGalleryDefinition>(d).SetColumnCount(1 + choice % 4);
            }),
        Kind<LabelDefinition, LabelDefinitionReference>(
            "label", CDT_Label,
            [](const std::wstring& id) { return new LabelDefinition(id, L"label", L"tooltip"); },
            [](IControlDefinition& d, int choice) {
                As<ILabelDefinition>(d).SetCaption(L"caption" + std::to_wstring(choice));
            }),
        Kind<LineEditDefinition, LineEditDefinitionReference>(
            "line edit", CDT_LineEdit,
            [](const std::wstring& id) { return new LineEditDefinition(id, L"edit", 1.5, 2); },
            [](IControlDefinition& d, int choice) {
                As<ILineEditDefinition>(d).SetText(std::to_wstring(choice));
            }),
        Kind<ProgressBarDefinition, ProgressBarDefinitionReference>(
            "progress bar", CDT_ProgressBar,
            [](const std::wstring& id) {
                return new ProgressBarDefinition(id, L"progress", L"tooltip", 100);
            },
            [](IControlDefinition& d, int choice) {
                As<IProgressBarDefinition>(d).SetValue(choice % 120);
            }),
        Kind<RadioButtonGroupDefinition, RadioButtonGroupDefinitionReference>(
            "radio-button group", CDT_RadioButtonGroup,
            [](const std::wstring& id) { return new RadioButtonGroupDefinition(id, L"choice"); },
            [](IControlDefinition& d, int choice) {
                // The same scheme as for check boxes: even choices add one of three buttons, odd
                // ones select one. Choice 5 selects radio2, whether or not an earlier choice 2
                // added it.
                auto& group = As<IRadioButtonGroupDefinition>(d);
                const std::wstring id = L"radio" + std::to_wstring(choice % 3);
                if (choice % 2 == 0) {
                    group.AddRadioButton(id, L"caption", L"tooltip");
                } else {
                    group.SetCurrentRadioButton(id);
                }
            }),
        HostKind(),
    };
    return kinds;
}

class World;

// A handler that counts its calls and, when armed, runs one action on its next call.
template <class Handler, class Args>
class Probe : public Handler {
public:
    using Action = std::function<void(Args*)>;

    void On(Args* pArgs) override {
        ++calls;
        if (armed) {
            // The action leaves the member before it runs. It may change the definition again and
            // so bring a nested emission back to this probe; that nested call then finds nothing
            // armed and just counts. The local copy also keeps the closure alive while it runs. A
            // moved-from std::function has an unspecified state, hence the explicit null on the
            // next line.
            Action action = std::move(armed);
            armed = nullptr;
            action(pArgs);  // may destroy other probes, never this one
        }
    }

    // Counts nested calls too. A new probe in the slot starts again at 0, which is why the check
    // leaves out slots that were empty before or after the step.
    int calls = 0;
    Action armed;
};

using ChangeProbe = Probe<IControlDefinitionChangeEventHandler, IControlDefinitionChangeEventArgs>;
using SelectionProbe = Probe<IComboBoxEventHandler, IComboBoxEventArgs>;
using LibraryProbe =
    Probe<IControlDefinitionLibraryEventHandler, IControlDefinitionLibraryEventArgs>;
using ModeProbe = Probe<IUiEditModeEventHandler, IUiEditModeEventArgs>;

// Which probes of one pool an event holds live entries of, and its entry count while known.
struct EventModel {
    // Slot numbers, not addresses: a slot leaves the set when its probe is deleted from the event
    // or destroyed, and a renewed probe in the same slot starts unregistered.
    std::set<int> registered;
    int fixedEntries = 0;  // the journal handler of a change event
    bool exact = true;     // false: handlers of other owners may hold entries too
    // False after a disturbed step, when entries may have gone or stayed in ways the model didn't
    // follow. Emitted makes the count known again.
    bool countKnown = true;
    // Counts entries, not live handlers. Deleting a handler takes its slot from registered but
    // leaves this value, as the blank entry stays until the next emission. For a change event: 1
    // at first, 2 after an addition, still 2 after its deletion, and 1 again after an emission.
    int count = 0;
};

// One pool of probes of a kind; a slot is empty after its probe was destroyed.
template <class P>
struct Pool {
    // Every slot starts filled; from then on DestroyOrRenew empties and refills slots in turn.
    Pool() {
        for (int i = 0; i < kProbesPerEvent; ++i) {
            probes.push_back(std::make_unique<P>());
        }
    }
    std::vector<std::unique_ptr<P>> probes;
};

// A registered definition. A combo box is modelled in full; of another kind (pKind) the model
// knows only what the library and its change event's handlers see.
struct DefinitionModel {
    bool IsComboBox() const { return pKind == nullptr; }

    std::wstring id;
    const KindOps* pKind = nullptr;
    // Weak, so that the model can watch a definition it doesn't own: Get answers null once the
    // definition is destroyed. FindLive and Resynchronise rely on this to pass over models whose
    // definition is gone.
    WeakPtr<IControlDefinition> wpAny;
    WeakPtr<ComboBoxDefinition> wpDefinition;  // combo boxes only
    const IEvent* pChangeEvent = nullptr;      // an address only, to attribute journal records
    std::vector<std::wstring> items;
    // The index expected of a new combo box, even though it has no items yet. DeleteAllItems takes
    // it to -1.
    int currentIndex = 0;
    // In field order: no probes, one fixed entry, exact, known, and a count of 1, since the fixed
    // entry is there from the start. The selection event below has no such entry and starts at 0.
    EventModel change{{}, 1, true, true, 1};
    EventModel selection;
};

// A reference outlives its target here: deleting the definition leaves this entry in place, so
// that later steps exercise an orphan.
struct ReferenceModel {
    OwnerPtr<IControlDefinition> opReference;
    // Points at the object that opReference owns, and is valid as long as this entry is.
    ComboBoxDefinitionReference* pComboBoxReference = nullptr;  // the same, for a combo box
    const KindOps* pKind = nullptr;                             // null: a combo box
    // The model's own view of the target, kept apart from the reference under test, so that
    // CheckInvariants can tell an orphan without asking the reference.
    WeakPtr<IControlDefinition> wpTarget;
};

class FakeDocument : public IDocument {};

// The identifier given here is what UpdateEditModeUi is expected to write at the end of its log
// line, see the end of CheckInvariants.
class FakeUiDocument : public IUiDocument {
public:
    FakeUiDocument(int id, IDocument* pDocument) : m_id(id), m_pDocument(pDocument) {}
    int GetId() const override { return m_id; }
    IDocument* GetDbDocument() const override { return m_pDocument; }

private:
    int m_id;
    IDocument* m_pDocument;
};

class FakeEditMode : public IEditMode {
public:
    explicit FakeEditMode(std::wstring type) : m_type(std::move(type)) {}
    std::wstring GetEditModeType() override { return m_type; }

private:
    std::wstring m_type;
};

// The UI edit mode the manager keeps, as the model sees it.
struct KeptMode {
    // An index into m_uiDocuments and m_documents, as type below is one into m_editModes. A
    // default KeptMode means that no mode is kept.
    int document = -1;  // -1: none
    int type = -1;
};

// A host item made for a menu or container, and where its answers may reach.
struct HostItemModel {
    // Weak on both sides: a menu may delete the item, and the library the menu, while this entry
    // is still listed. MakeHostItem clears out entries whose item is gone.
    WeakPtr<test::HostCommandMenuItem> wpItem;
    std::wstring menuId;
    WeakPtr<IControlDefinition> wpMenu;
};

// The objects under test together with the model of what they should hold. A step empties the
// expectations, perhaps arms a handler or host object, and runs one random operation, which
// updates the model and notes the journal records and emissions it should cause. If no armed code
// ran, the effects must match exactly; otherwise the model is rebuilt from the library. The
// invariants are checked in both cases. Armed code changes the library and the handlers, but it
// doesn't add or remove entries of m_definitions, so pointers into that vector hold for the length
// of an operation.
class World {
public:
    explicit World(unsigned seed)
        : m_random(seed), m_opLibrary(std::make_unique<ControlDefinitionLibrary>()) {
        m_opLibrary->GetEvent();
        m_modeEvent.exact = false;  // the UI event manager's event outlives this world
        for (int i = 0; i < 2; ++i) {
            // Identifiers 1 and 2 for indexes 0 and 1. The fake keeps the address of
            // m_documents[i], the same address SetTopEditMode registers with the provider.
            m_uiDocuments.push_back(std::make_unique<FakeUiDocument>(i + 1, &m_documents[i]));
        }
    }

    // Armed actions capture this, and the UI documents point into m_documents; a copy would share
    // both with the original.
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    ~World() {
        // Comes first because the clean-up below destroys definitions, which announces their
        // destruction to the probes. An armed action would then work on a world that is being
        // taken down.
        DisarmAll();
        DisarmHosts();
        for (auto& probe : m_modeProbes.probes) {
            if (probe) {
                // This event is shared by the process and lives on, while the probes end with this
                // world, so the live ones are taken off it here.
                UiEventManager::GetInstance()->GetUiEditModeEvent()->Delete(probe.get());
            }
        }
        m_references.clear();
        // The probe pools are members and are destroyed after this body, so handlers registered on
        // the definitions are still alive when the definitions go.
        m_opLibrary.reset();
        m_manager.ClearUiEditModes();
        // The provider holds unowned pointers to this world's documents and edit modes. Without
        // the reset it would carry them into the next seed's world, which also starts from the
        // assumption that no document has a top mode.
        EditModeProvider::Reset();
    }

    void Step() {
        // Whatever the last step expected or observed is emptied first, the journal and the call
        // log included, so that the comparison at the end covers this step alone. A new
        // expectation member needs its reset here too.
        m_disturbed = false;
        m_unmodelled = false;
        m_expected.clear();
        m_expectedSelections = 0;
        m_expectedLibraryEmissions = 0;
        m_expectedModeEmissions = 0;
        m_expectedChangeEmissions.clear();
        m_selectionModel = nullptr;
        m_departed.clear();
        m_pending.clear();
        m_libraryRenewed = false;
        JournalProvider::ClearRecords();
        RecordingUiEditMode::ClearCallLog();
        m_warnings.Clear();
        // Taken before anything is armed or run; the check adds the expected calls to these
        // numbers.
        const std::vector<int> callsBefore = AllCalls();

        // A probe armed here but not called during the step stays armed and may act in a later
        // one. Host objects differ: DisarmHosts takes their actions back at the end of the step.
        MaybeArm();
        try {
            // RunOperation knows the numbers 0 to 20. A new case there needs a larger count here,
            // or it won't be drawn.
            RunOperation(Pick(21));
        } catch (const HandlerThrew&) {
            // A thrown action cut the operation short, so its result was not compared and the
            // state has to be read back.
            m_disturbed = true;
        }
        DisarmHosts();  // the checks below ask every definition

        // After a disturbance the outcome depends on what the action did, so the model adopts the
        // library's state before the invariants are checked against it. Otherwise the journal,
        // handler calls and entry counts must match the prediction.
        if (m_disturbed) {
            Resynchronise();
        } else {
            CheckDeterminedEffects(callsBefore);
        }
        CheckInvariants();
    }

    std::string m_lastOperation;

private:
    // ----- random choices

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    // Pick(100) gives 0 to 99, so Chance(85) holds for 0 to 84. Each draw, here or in Pick,
    // advances the one generator: adding, removing or reordering a draw changes what a known seed
    // replays.
    bool Chance(int percent) { return Pick(100) < percent; }

    DefinitionModel* PickComboBox() {
        std::vector<DefinitionModel*> comboBoxes;
        for (DefinitionModel& model : m_definitions) {
            if (model.IsComboBox()) {
                comboBoxes.push_back(&model);
            }
        }
        // Pick needs a count of at least 1, so an empty list is answered with null before the
        // draw. Callers have to expect that.
        if (comboBoxes.empty()) {
            return nullptr;
        }
        return comboBoxes[static_cast<std::size_t>(Pick(static_cast<int>(comboBoxes.size())))];
    }

    DefinitionModel* PickDefinition() {
        if (m_definitions.empty()) {
            return nullptr;
        }
        return &m_definitions[static_cast<std::size_t>(
            Pick(static_cast<int>(m_definitions.size())))];
    }

    // ----- operations

    void RunOperation(int operation) {
        // The repeated labels are weights out of 21: five for changing a definition, three for
        // adding or deleting handlers, two each for adding a definition, synchronising and
        // changing menu items. The default is reached by 16 alone.
        switch (operation) {
            case 0:
            case 1:
                return AddDefinition();
            case 2:
                return DeleteDefinition();
            case 3:
                return MakeReference();
            case 4:
                return DropReference();
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
                return ChangeComboBox();
            case 10:
            case 17:
            case 18:
                return AddOrDeleteProbe();
            case 11:
                return DestroyOrRenewProbe();
            case 12:
                return SetTopEditMode();
            case 13:
            case 14:
                return Synchronise();
            case 15:
                return ClearModes();
            case 19:
            case 20:
                return ChangeMenuItems();
            default:
                return ChangeThroughReference();
        }
    }

    void AddDefinition() {
        // Six identifiers for all kinds together, so an addition often meets one that is taken,
        // perhaps by a definition of another kind.
        const std::wstring id = L"combo" + std::to_wstring(Pick(kIds));
        const std::vector<KindOps>& kinds = OtherKinds();
        const KindOps* pKind = nullptr;
        if (Chance(50)) {
            pKind = &kinds[static_cast<std::size_t>(Pick(static_cast<int>(kinds.size())))];
        }
        m_lastOperation =
            std::string("AddControlDefinition of a ") + (pKind ? pKind->name : "combo box");
        ComboBoxDefinition* pComboBox = nullptr;
        IControlDefinition* pDefinition = nullptr;
        const IEvent* pChangeEvent = nullptr;
        if (pKind == nullptr) {
            pComboBox = new ComboBoxDefinition(id, L"caption");
            pDefinition = pComboBox;
            pChangeEvent = pComboBox->GetControlDefinitionChangeEvent();
        } else {
            pDefinition = pKind->make(id);
            pChangeEvent = pKind->changeEvent(*pDefinition);
        }
        // Taken before ownership is handed over. The library destroys a definition it refuses,
        // after which the raw pointers above mustn't be used, while these answer null.
        const WeakPtr<ComboBoxDefinition> wpComboBox(pComboBox);
        const WeakPtr<IControlDefinition> wpDefinition(pDefinition);
        // Looked up before the call, while the model still shows the state the library decides on.
        const bool taken = FindModel(id) != nullptr;
        if (pChangeEvent != nullptr) {
            // Kind 4 is the record of the construction above, which happened after Step cleared
            // the journal. A refused definition adds kind 5 when it is destroyed, so a collision
            // expects 4, 5 and a successful addition just 4. No library emission is expected for
            // an addition.
            ExpectRecord(pChangeEvent, 4);
            if (taken) {
                ExpectRecord(pChangeEvent, 5);
            }
        }
        DefinitionModel model;
        model.id = id;
        model.pKind = pKind;
        model.wpAny = wpDefinition;
        model.wpDefinition = wpComboBox;
        model.pChangeEvent = pChangeEvent;
        // A copy, because the model itself is moved into m_definitions further down when the step
        // stays undisturbed.
        m_pending.push_back(
            model);  // a host's answer may disturb the step and keep it all the same
        const bool added =
            m_opLibrary->AddControlDefinition(OwnerPtr<IControlDefinition>(pDefinition));
        // Whether the definition was kept is open now; Resynchronise finds it in m_pending if the
        // library holds it.
        if (m_disturbed) {
            return;
        }
        EXPECT_EQ(added, !taken);
        if (added) {
            // Appended, since CheckInvariants compares the library's list with this one position
            // by position.
            m_definitions.push_back(std::move(model));
        } else {
            EXPECT_EQ(wpDefinition.Get(), nullptr) << "a refused definition is destroyed";
        }
    }

    void DeleteDefinition() {
        DefinitionModel* pModel = PickDefinition();
        // Mostly an identifier in use, otherwise a random one that may be free. The model is
        // looked up again below, because even the random draw can hit a registered definition.
        const std::wstring id =
            pModel != nullptr && Chance(85) ? pModel->id : L"combo" + std::to_wstring(Pick(kIds));
        pModel = FindModel(id);
        m_lastOperation = "DeleteControlDefinition";
        if (pModel != nullptr) {
            if (pModel->pChangeEvent != nullptr) {
                ExpectRecord(pModel->pChangeEvent, 5);
            }
            // Set before the call: the deletion is expected to be announced once by the library,
            // besides the destruction record on the definition's own change event. An identifier
            // that isn't registered announces nothing.
            m_expectedLibraryEmissions = 1;
        }
        const bool deleted = m_opLibrary->DeleteControlDefinition(id);
        if (m_disturbed) {
            return;
        }
        EXPECT_EQ(deleted, pModel != nullptr);
        if (pModel != nullptr) {
            EXPECT_EQ(pModel->wpAny.Get(), nullptr);
            // Done after the last use of pModel, which the erasure inside makes invalid.
            ForgetModel(id);
        }
    }

    void MakeReference() {
        m_lastOperation = "make a reference";
        DefinitionModel* pModel = PickDefinition();
        // Eight references at most, so that the checks on them after each step stay short. A host
        // kind has no makeReference to call. With neither expectation nor record noted, the step
        // also checks that making a reference writes nothing to the journal.
        if (pModel == nullptr || m_references.size() >= 8 || IsHostKind(pModel->pKind)) {
            return;
        }
        ReferenceModel reference;
        if (pModel->IsComboBox()) {
            reference.pComboBoxReference =
                new ComboBoxDefinitionReference(pModel->wpDefinition.Get());
            reference.opReference = OwnerPtr<IControlDefinition>(reference.pComboBoxReference);
        } else {
            reference.opReference =
                OwnerPtr<IControlDefinition>(pModel->pKind->makeReference(*pModel->wpAny.Get()));
        }
        reference.pKind = pModel->pKind;
        reference.wpTarget = pModel->wpAny;
        m_references.push_back(std::move(reference));
    }

    void DropReference() {
        m_lastOperation = "drop a reference";
        if (!m_references.empty()) {
            // Drops orphans as well as references with a live target. The check then expects an
            // empty journal, so dropping a reference must not announce anything on the target.
            m_references.erase(m_references.begin() + Pick(static_cast<int>(m_references.size())));
        }
    }

    // One setter of a registered definition, straight on the definition the library answers.
    void ChangeComboBox() {
        DefinitionModel* pModel = PickDefinition();
        if (pModel == nullptr) {
            m_lastOperation = "no definition to change";
            return;
        }
        // Goes through the library's look-up instead of the weak pointer, so that a host
        // definition among those asked gets a chance to act.
        IControlDefinition* pFound = m_opLibrary->GetControlDefinition(pModel->id);
        // The answer may already have been destroyed by that action, so neither pFound nor the
        // model is used further.
        if (m_disturbed) {
            m_lastOperation = "a look-up that a host definition's answer disturbed";
            return;
        }
        ASSERT_EQ(pFound, pModel->wpAny.Get());
        if (!pModel->IsComboBox()) {
            m_lastOperation = std::string("change a ") + pModel->pKind->name;
            // Set before the change, since the model can't say which records this kind writes.
            // CheckDeterminedEffects then takes the journal's word and still checks that the
            // handlers were called once per record.
            m_unmodelled = true;
            pModel->pKind->change(*pFound, Pick(8));
            return;
        }
        Change(*pModel, static_cast<ComboBoxDefinition&>(*pFound));
    }

    // The same through a reference, which may be orphaned and then changes nothing.
    void ChangeThroughReference() {
        // Without a reference the step is spent on a direct change instead.
        if (m_references.empty()) {
            return ChangeComboBox();
        }
        ReferenceModel& reference =
            m_references[static_cast<std::size_t>(Pick(static_cast<int>(m_references.size())))];
        // FindLive answers null for a null target. The comparison below holds because the library
        // owns its definitions: one that is alive must be registered, and one that was deleted
        // must be gone.
        DefinitionModel* pModel = FindLive(reference.wpTarget.Get());
        EXPECT_EQ(pModel == nullptr, reference.wpTarget.Get() == nullptr)
            << "a live target is registered";
        if (reference.pKind != nullptr) {
            m_lastOperation = std::string("change a ") + reference.pKind->name + " by reference";
            m_unmodelled = true;
            reference.pKind->change(*reference.opReference, Pick(8));
            return;
        }
        if (pModel == nullptr) {
            // Stands in for the missing definition: no items, index -1, no change event. It is a
            // local, which is fine because Change doesn't store the address of an orphaned model
            // or note a record for it.
            DefinitionModel orphan;
            orphan.currentIndex = -1;
            Change(orphan, *reference.pComboBoxReference, true);
            return;
        }
        Change(*pModel, *reference.pComboBoxReference);
    }

    // Picks one of the combo box's setters, updates the model, makes the call and compares its
    // answer. The interface may be the definition itself or a reference to it, and both must
    // behave alike. An orphaned reference has to answer false and leave no record. If armed code
    // acts during the call, the result isn't compared and Resynchronise reads the items and the
    // index back.
    void Change(DefinitionModel& model, IComboBoxDefinition& comboBox, bool orphaned = false) {
        const int count = static_cast<int>(model.items.size());
        const int index = Pick(count + 3) - 1;  // -1 to count + 1
        bool expected = !orphaned;
        // Stays -1 where no record is expected: for orphans, refused indexes and a selection that
        // doesn't change.
        int kind = -1;
        bool result = false;
        switch (Pick(7)) {
            case 0: {
                m_lastOperation = "AddItem";
                const std::wstring text = L"item" + std::to_wstring(Pick(100));
                if (!orphaned) {
                    model.items.push_back(text);
                    kind = 0;
                }
                result = comboBox.AddItem(text);
                break;
            }
            case 1: {
                m_lastOperation = "InsertItem " + std::to_string(index);
                const std::wstring text = L"inserted" + std::to_wstring(Pick(100));
                // The position must be that of an existing item. With two items, 0 and 1 are
                // accepted and 2 is refused, so InsertItem doesn't append, and on an empty combo
                // box it has no valid position.
                expected = !orphaned && index >= 0 && index < count;
                if (expected) {
                    model.items.insert(model.items.begin() + index, text);
                    kind = 1;
                }
                result = comboBox.InsertItem(index, text);
                break;
            }
            case 2:
                m_lastOperation = "DeleteItem " + std::to_string(index);
                expected = !orphaned && index >= 0 && index < count;
                if (expected) {
                    // The current index stays as it is when an item goes or is inserted. With
                    // three items and index 2, deleting item 0 leaves two items and still index 2.
                    model.items.erase(model.items.begin() + index);
                    kind = 2;
                }
                result = comboBox.DeleteItem(index);
                break;
            case 3:
                m_lastOperation = "DeleteAllItems";
                if (!orphaned) {
                    model.items.clear();
                    // The index drops to -1, yet no selection emission is expected, just the one
                    // record of kind 3. An empty combo box gives the same record and the same
                    // answer.
                    model.currentIndex = -1;
                    kind = 3;
                }
                result = comboBox.DeleteAllItems();
                break;
            case 4:
            case 5:
                m_lastOperation = "SetCurrentIndex " + std::to_string(index);
                // There is no lower bound, so -1 is accepted, even by an empty combo box. With two
                // items, -1, 0 and 1 succeed while 2 and 3 are refused.
                expected = !orphaned && index < count;
                // Setting the index it already has succeeds silently. A real change is announced
                // twice: as a record of kind 6 on the change event, and to the handlers of the
                // selection event.
                if (expected && index != model.currentIndex) {
                    model.currentIndex = index;
                    kind = 6;
                    m_expectedSelections = 1;
                    m_selectionModel = &model;
                }
                result = comboBox.SetCurrentIndex(index);
                break;
            default:
                m_lastOperation = "SetVisible";
                if (!orphaned) {
                    // Expected on each call that reaches a definition, as the model doesn't keep
                    // the visibility and the record doesn't depend on whether it changed.
                    kind = 6;
                }
                result = comboBox.SetVisible(Chance(50));
                break;
        }
        if (kind >= 0) {
            ExpectRecord(model.pChangeEvent, kind);
        }
        if (!m_disturbed) {
            EXPECT_EQ(result, expected) << m_lastOperation;
        }
    }

    void AddOrDeleteProbe() {
        m_lastOperation = "add or delete a handler";
        const int slot = Pick(kProbesPerEvent);
        // Additions outweigh deletions, so that events gather several handlers over a run. A
        // deletion of a handler that isn't registered is tried as well.
        const bool add = Chance(75);
        switch (Pick(3)) {
            case 0:
                if (DefinitionModel* pModel = PickDefinition()) {
                    // The event is null for a kind without one; AddOrDelete then does nothing.
                    AddOrDelete(m_changeProbes, slot, add, ChangeEventOf(*pModel), pModel->change);
                }
                break;
            case 1:
                if (DefinitionModel* pModel = PickComboBox()) {
                    AddOrDelete(m_selectionProbes, slot, add, pModel->wpDefinition->GetEvent(),
                                pModel->selection);
                }
                break;
            default:
                if (Chance(50)) {
                    AddOrDelete(m_libraryProbes, slot, add, m_opLibrary->GetEvent(),
                                m_libraryEvent);
                } else {
                    AddOrDelete(m_modeProbes, slot, add,
                                UiEventManager::GetInstance()->GetUiEditModeEvent(), m_modeEvent);
                }
                break;
        }
    }

    // Adds or deletes one probe and keeps the model of that event in line. It serves the plain
    // operation and also handlers acting in the middle of an emission, where the answers of Add
    // and Delete are held to the same rule.
    template <class P, class E>
    void AddOrDelete(Pool<P>& pool, int slot, bool add, E* pEvent, EventModel& model) {
        P* pProbe = pool.probes[static_cast<std::size_t>(slot)].get();
        if (pProbe == nullptr || pEvent == nullptr) {
            return;
        }
        const bool wasRegistered = model.registered.count(slot) != 0;
        if (add) {
            const bool added = pEvent->Add(pProbe);
            // An event takes a handler once: a second Add of the same probe is refused and makes
            // no entry, so the count goes up only on success.
            EXPECT_EQ(added, !wasRegistered) << "Add";
            if (added) {
                model.registered.insert(slot);
                ++model.count;
            }
        } else {
            const bool deleted = pEvent->Delete(pProbe);
            EXPECT_EQ(deleted, wasRegistered) << "Delete";
            // The count is left alone on purpose: the entry is blanked and is still counted until
            // the event next emits.
            model.registered.erase(slot);
        }
    }

    void DestroyOrRenewProbe() {
        m_lastOperation = "destroy or renew a handler";
        const int slot = Pick(kProbesPerEvent);
        switch (Pick(4)) {
            case 0:
                // One probe may be registered on the change events of several definitions, so its
                // slot is taken from each model. The library and mode pools below belong to a
                // single event apiece.
                return DestroyOrRenew(m_changeProbes, slot, [this](int s) {
                    for (DefinitionModel& model : m_definitions) {
                        model.change.registered.erase(s);
                    }
                });
            case 1:
                return DestroyOrRenew(m_selectionProbes, slot, [this](int s) {
                    for (DefinitionModel& model : m_definitions) {
                        model.selection.registered.erase(s);
                    }
                });
            case 2:
                return DestroyOrRenew(m_libraryProbes, slot,
                                      [this](int s) { m_libraryEvent.registered.erase(s); });
            default:
                return DestroyOrRenew(m_modeProbes, slot,
                                      [this](int s) { m_modeEvent.registered.erase(s); });
        }
    }

    // A destroyed probe leaves dead entries behind; the slot is filled again by a new probe.
    template <class P, class Forget>
    void DestroyOrRenew(Pool<P>& pool, int slot, Forget&& forget) {
        // Emptying and refilling a slot take two separate visits, so steps in between run with
        // fewer probes. The models' counts aren't lowered, because the dead entries remain until
        // the next emission.
        auto& probe = pool.probes[static_cast<std::size_t>(slot)];
        if (probe) {
            probe.reset();
            forget(slot);
        } else {
            probe = std::make_unique<P>();
        }
    }

    void SetTopEditMode() {
        m_lastOperation = "set the top edit mode";
        const int document = Pick(2);
        // Gives -1, 0 or 1, where -1 stands for no active mode.
        const int type = Pick(3) - 1;
        m_topTypes[document] = type;
        // Nothing is expected to happen yet: the manager learns of the new top mode at the next
        // SyncUiEditMode, so m_topTypes and m_kept may differ in the meantime. The provider keeps
        // the addresses, so m_editModes must not be resized.
        EditModeProvider::SetTopActiveEditMode(
            &m_documents[document],
            type < 0 ? nullptr : &m_editModes[static_cast<std::size_t>(type)]);
    }

    void Synchronise() {
        const int document = Pick(2);
        m_lastOperation = "SyncUiEditMode " + std::to_string(document);
        const int top = m_topTypes[document];
        bool expected = false;
        KeptMode next = m_kept;
        // One mode is kept for both documents. Suppose document 0 is kept with type 0.
        // Synchronising document 1 without a top mode changes nothing and answers false; with top
        // type 1 the kept mode becomes {1, 1}. Synchronising document 0 clears the mode if its top
        // is gone, replaces the type if it differs, and otherwise answers false.
        if (m_kept.document != document) {
            if (top >= 0) {
                next = {document, top};
                expected = true;
            }
        } else if (top < 0) {
            next = {};
            expected = true;
        } else if (top != m_kept.type) {
            next.type = top;
            expected = true;
        }
        // One announcement for a change of any sort, clearing included, and none when the answer
        // is false.
        m_expectedModeEmissions = expected ? 1 : 0;
        m_kept = next;  // the change stands even when a handler of its announcement throws
        const bool result = m_manager.SyncUiEditMode(m_uiDocuments[document].get());
        if (!m_disturbed) {
            EXPECT_EQ(result, expected) << m_lastOperation;
        }
    }

    void ClearModes() {
        if (Chance(50)) {
            m_lastOperation = "ClearUiEditModes";
            // No emission is expected here, even if a mode was kept: clearing is silent, unlike a
            // synchronisation that finds the top mode gone.
            m_manager.ClearUiEditModes();
            m_kept = {};
            return;
        }
        const int document = Pick(2);
        m_lastOperation = "ClearUiEditMode " + std::to_string(document);
        m_manager.ClearUiEditMode(m_uiDocuments[document].get());
        // Clearing the document that isn't kept must leave the kept mode alone.
        if (m_kept.document == document) {
            m_kept = {};
        }
    }

    // ----- re-entrant handlers

    void MaybeArm() {
        // Four steps in ten arm nothing new. That leaves enough undisturbed steps for the exact
        // comparison, which a disturbed step skips.
        if (!Chance(60)) {
            return;
        }
        // Comes on top of the probe armed below, so host code and a handler may both act within
        // one step. Without a live host object, or with an empty slot, nothing is armed.
        if (Chance(50)) {
            Chance(50) ? ArmHostDefinition() : ArmHostItem(nullptr);
        }
        const int slot = Pick(kProbesPerEvent);
        switch (Pick(4)) {
            case 0:
                if (auto& probe = m_changeProbes.probes[static_cast<std::size_t>(slot)]) {
                    // The slot goes along so that the action can choose a different probe to
                    // delete or destroy. The library and mode actions don't touch probes and need
                    // no slot.
                    probe->armed = [this, slot](IControlDefinitionChangeEventArgs* pArgs) {
                        OnChange(slot, pArgs);
                    };
                }
                break;
            case 1:
                if (auto& probe = m_selectionProbes.probes[static_cast<std::size_t>(slot)]) {
                    probe->armed = [this, slot](IComboBoxEventArgs* pArgs) {
                        OnSelection(slot, pArgs);
                    };
                }
                break;
            case 2:
                if (auto& probe = m_libraryProbes.probes[static_cast<std::size_t>(slot)]) {
                    probe->armed = [this](IControlDefinitionLibraryEventArgs* pArgs) {
                        OnLibrary(pArgs);
                    };
                }
                break;
            default:
                if (auto& probe = m_modeProbes.probes[static_cast<std::size_t>(slot)]) {
                    probe->armed = [this](IUiEditModeEventArgs*) { OnMode(); };
                }
                break;
        }
    }

    void DisarmAll() {
        auto disarm = [](auto& pool) {
            for (auto& probe : pool.probes) {
                if (probe) {
                    probe->armed = nullptr;
                }
            }
        };
        disarm(m_changeProbes);
        disarm(m_selectionProbes);
        disarm(m_libraryProbes);
        disarm(m_modeProbes);
    }

    // What an armed handler of a definition's event does to that definition or its events.
    void ReenterDefinition(IControlDefinition* pSender, int self, bool onChangeEvent) {
        // Null when the sender isn't in m_definitions, for example a definition that a host's
        // answer added in this very step. The handler then leaves it alone.
        DefinitionModel* pModel = FindLive(pSender);
        if (pModel == nullptr) {
            return;
        }
        // Any slot but its own. For self = 2 the sum 2 + 1 + (0 to 2) modulo 4 gives 3, 0 or 1.
        // Destroying its own probe would free the object whose On is still running.
        const int other = (self + 1 + Pick(kProbesPerEvent - 1)) % kProbesPerEvent;
        switch (Pick(6)) {
            case 0:
                if (onChangeEvent) {
                    AddOrDelete(m_changeProbes, other, Chance(50), ChangeEventOf(*pModel),
                                pModel->change);
                } else {
                    // Safe to use wpDefinition here: selection events belong to combo boxes, and
                    // the sender was just found alive.
                    AddOrDelete(m_selectionProbes, other, Chance(50),
                                pModel->wpDefinition->GetEvent(), pModel->selection);
                }
                break;
            case 1:
                if (onChangeEvent) {
                    DestroyOrRenew(m_changeProbes, other, [this](int s) {
                        for (DefinitionModel& model : m_definitions) {
                            model.change.registered.erase(s);
                        }
                    });
                } else {
                    DestroyOrRenew(m_selectionProbes, other, [this](int s) {
                        for (DefinitionModel& model : m_definitions) {
                            model.selection.registered.erase(s);
                        }
                    });
                }
                break;
            case 2:
                // Deletes the definition whose event is being emitted. The emission has to get
                // along without its sender, and pModel stays valid because the entry in
                // m_definitions remains.
                m_opLibrary->DeleteControlDefinition(pModel->id);
                break;
            case 3:
            case 4:
                if (pModel->IsComboBox()) {
                    if (Chance(50)) {
                        // An index from -1 to 1, which may be refused, be the current one, or
                        // start a nested emission of both events.
                        pModel->wpDefinition->SetCurrentIndex(Pick(3) - 1);
                    } else {
                        pModel->wpDefinition->AddItem(L"re-entered");
                    }
                } else {
                    pModel->pKind->change(*pSender, Pick(8));
                }
                break;
            default:
                // Travels out of the emission and through the operation to Step.
                throw HandlerThrew();
        }
    }

    void OnChange(int self, IControlDefinitionChangeEventArgs* pArgs) {
        // Set before anything else, so that it holds when the action throws or returns early. The
        // early return below therefore also turns off the exact check, although it changes
        // nothing.
        m_disturbed = true;
        // Creation and destruction are announced from a constructor and a destructor: nothing
        // may be thrown there, and the definition is not to be changed.
        if (pArgs == nullptr || pArgs->GetType() == CDCT_EventCreated ||
            pArgs->GetType() == CDCT_EventDestroyed) {
            return;
        }
        auto* pEvent = dynamic_cast<const IControlDefinitionChangeEvent*>(pArgs->GetEvent());
        ASSERT_NE(pEvent, nullptr);
        ReenterDefinition(pEvent->GetSender(), self, true);
    }

    void OnSelection(int self, IComboBoxEventArgs* pArgs) {
        // Flagged first for the same reason as in OnChange. A selection event isn't announced from
        // a constructor or destructor, so every action is open to it.
        m_disturbed = true;
        auto* pEvent = dynamic_cast<const IComboBoxEvent*>(pArgs->GetEvent());
        ASSERT_NE(pEvent, nullptr);
        IComboBoxDefinition* pSender = pEvent->GetSender();
        ReenterDefinition(pSender, self, false);
    }

    void OnLibrary(IControlDefinitionLibraryEventArgs* pArgs) {
        m_disturbed = true;
        switch (Pick(3)) {
            case 0:
                // The library announces a deletion, so this asks it to delete the same identifier
                // again while the first call is still under way. The answer isn't checked.
                m_opLibrary->DeleteControlDefinition(
                    pArgs->GetDefinitionId());  // the announced one
                break;
            case 1:
                if (DefinitionModel* pModel = PickDefinition()) {
                    // The model may still list a definition that the library has already let go;
                    // deleting it then is one more case to survive.
                    m_opLibrary->DeleteControlDefinition(pModel->id);
                }
                break;
            default:
                throw HandlerThrew();
        }
    }

    void OnMode() {
        m_disturbed = true;
        switch (Pick(3)) {
            case 0:
                // Refused whichever document the running synchronisation is for, so m_kept, which
                // Synchronise set before the call, still holds.
                EXPECT_FALSE(m_manager.SyncUiEditMode(m_uiDocuments[0].get()))
                    << "a synchronisation inside its own announcement is refused";
                break;
            case 1:
                if (DefinitionModel* pModel = PickDefinition()) {
                    m_opLibrary->DeleteControlDefinition(pModel->id);
                }
                break;
            default:
                throw HandlerThrew();
        }
    }

    // ----- host objects that re-enter from their answers

    // One registered host definition answers its next GetId (or GetType) with an action.
    void ArmHostDefinition() {
        std::vector<DefinitionModel*> hosts;
        for (DefinitionModel& model : m_definitions) {
            // A model can outlast its definition within a step, hence the test of the weak pointer
            // before the cast below.
            if (IsHostKind(model.pKind) && model.wpAny.Get() != nullptr) {
                hosts.push_back(&model);
            }
        }
        if (hosts.empty()) {
            return;
        }
        DefinitionModel& model =
            *hosts[static_cast<std::size_t>(Pick(static_cast<int>(hosts.size())))];
        auto* pHost = static_cast<test::HostDefinition*>(model.wpAny.Get());
        // Copied for the closure: the models may be moved or dropped before the hook runs, so it
        // mustn't refer to them.
        const std::wstring id = model.id;
        (Chance(30) ? pHost->typeHook : pHost->hook).Arm([this, id] {
            // The empty weak pointer says that no menu is involved; the menu case of OnHostAnswer
            // then adds a definition instead.
            OnHostAnswer(id, WeakPtr<IControlDefinition>());
        });
        // Remembered weakly, as the host definition may be deleted before DisarmHosts comes round.
        m_armedHosts.emplace_back(pHost);
    }

    // One host item, of the menu or container `pMenu` or of any, answers its next question with
    // an action.
    void ArmHostItem(const IControlDefinition* pMenu) {
        std::vector<HostItemModel*> items;
        for (HostItemModel& item : m_hostItems) {
            // A null pMenu admits items of any menu or container, including those whose holder is
            // not the one an operation is about to use.
            if (item.wpItem.Get() != nullptr && (pMenu == nullptr || item.wpMenu.Get() == pMenu)) {
                items.push_back(&item);
            }
        }
        if (items.empty()) {
            return;
        }
        const HostItemModel& item =
            *items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
        // Both are copied out of the entry. The armed action may call MakeHostItem, which erases
        // from and appends to m_hostItems and so makes references into it invalid.
        const std::wstring menuId = item.menuId;
        const WeakPtr<IControlDefinition> wpMenu = item.wpMenu;
        item.wpItem->hook.Arm([this, menuId, wpMenu] { OnHostAnswer(menuId, wpMenu); });
        m_armedItems.push_back(item.wpItem);
    }

    void DisarmHosts() {
        for (const WeakPtr<test::HostDefinition>& host : m_armedHosts) {
            // An object that destroyed itself or was deleted needs no disarming; Get answers null
            // for it.
            if (test::HostDefinition* pHost = host.Get()) {
                pHost->hook.Disarm();
                pHost->typeHook.Disarm();
            }
        }
        m_armedHosts.clear();
        for (const WeakPtr<test::HostCommandMenuItem>& item : m_armedItems) {
            if (test::HostCommandMenuItem* pItem = item.Get()) {
                pItem->hook.Disarm();
            }
        }
        m_armedItems.clear();
    }

    // What a host's answer does. `ownId` is the definition's own identifier, or for an item that
    // of the menu or container holding it (`wpMenu`).
    void OnHostAnswer(const std::wstring& ownId, const WeakPtr<IControlDefinition>& wpMenu) {
        // Runs inside a question the library, a menu or a container put to a host object, so
        // whatever it destroys may be in use further up the call. The flag comes first for the
        // sake of the throwing case.
        m_disturbed = true;
        switch (Pick(7)) {
            case 0:
                // For a host definition this destroys the object that is answering; for an item,
                // the menu that holds it and is asking.
                m_opLibrary->DeleteControlDefinition(ownId);
                break;
            case 1:
                if (DefinitionModel* pModel = PickDefinition()) {
                    m_opLibrary->DeleteControlDefinition(pModel->id);
                }
                break;
            case 2:
                AddFromHostAnswer();
                break;
            case 3: {
                std::vector<std::wstring> ids;
                for (const DefinitionModel& model : m_definitions) {
                    ids.push_back(model.id);
                }
                for (const std::wstring& id : ids) {
                    m_opLibrary->DeleteControlDefinition(id);
                }
                break;
            }
            case 4:
                // The look-up or addition that asked may belong to the library destroyed here, and
                // its definitions go with it. The flag lets Resynchronise forget the handlers,
                // which were on the old library's event.
                m_opLibrary.reset();
                m_opLibrary = std::make_unique<ControlDefinitionLibrary>();
                m_libraryRenewed = true;
                break;
            case 5:
                // A dynamic_cast of null answers null, so a menu that is already gone, or a host
                // definition's empty pointer, falls through to the last branch.
                if (auto* pMenu = dynamic_cast<ICommandButtonMenuDefinition*>(wpMenu.Get())) {
                    if (Chance(50)) {
                        // Empties the menu in the middle of its own walk or search, the answering
                        // item included.
                        pMenu->DeleteAllItems();
                    } else {
                        pMenu->AddItem(MakeHostItem(ownId, wpMenu));
                    }
                } else if (auto* pContainer =
                               dynamic_cast<IMenuItemContainerDefinition*>(wpMenu.Get())) {
                    pContainer->AddSubMenuItem(MakeHostItem(ownId, wpMenu));
                } else {
                    AddFromHostAnswer();
                }
                break;
            default:
                throw HandlerThrew();
        }
    }

    // A combo box or a host definition, kept pending until the step's end adopts what the
    // library holds.
    void AddFromHostAnswer() {
        const std::wstring id = L"combo" + std::to_wstring(Pick(kIds));
        DefinitionModel model;
        model.id = id;
        IControlDefinition* pDefinition = nullptr;
        if (Chance(50)) {
            auto* pComboBox = new ComboBoxDefinition(id, L"caption");
            model.wpDefinition = pComboBox;
            model.pChangeEvent = pComboBox->GetControlDefinitionChangeEvent();
            pDefinition = pComboBox;
        } else {
            // The last entry of OtherKinds is the host kind.
            model.pKind = &OtherKinds().back();
            pDefinition = model.pKind->make(id);
        }
        model.wpAny = pDefinition;
        // Listed before the library is asked: the addition may itself set off another answer that
        // throws, and the definition may be registered all the same. The library's answer isn't
        // needed, as Resynchronise goes by what the library holds.
        m_pending.push_back(std::move(model));
        m_opLibrary->AddControlDefinition(OwnerPtr<IControlDefinition>(pDefinition));
    }

    // Four identifiers, item0 to item3, so that a search by identifier often finds something and
    // often meets duplicates.
    std::wstring ItemId() { return L"item" + std::to_wstring(Pick(4)); }

    // A host's command menu item for the menu or container `wpMenu`, remembered for arming.
    OwnerPtr<IMenuItemDefinition> MakeHostItem(const std::wstring& menuId,
                                               const WeakPtr<IControlDefinition>& wpMenu) {
        // Filled in by Make. The raw pointer is used just to form the weak one below, while the
        // OwnerPtr still keeps the item alive.
        test::HostCommandMenuItem* pItem = nullptr;
        OwnerPtr<IMenuItemDefinition> item = test::HostCommandMenuItem::Make(
            pItem, ItemId(), Chance(50) ? L"" : L"cmd", nullptr, Chance(50));
        // Entries of destroyed items go before a new one is added, so the list doesn't grow with
        // the length of the run.
        m_hostItems.erase(
            std::remove_if(m_hostItems.begin(), m_hostItems.end(),
                           [](const HostItemModel& held) { return held.wpItem.Get() == nullptr; }),
            m_hostItems.end());
        m_hostItems.push_back({pItem, menuId, wpMenu});
        return item;
    }

    // A registered menu or container searched or walked over host items, which may destroy it.
    void ChangeMenuItems() {
        m_lastOperation = "no menu to change";
        std::vector<DefinitionModel*> menus;
        for (DefinitionModel& model : m_definitions) {
            IControlDefinition* pDefinition = model.wpAny.Get();
            if (dynamic_cast<CommandButtonMenuDefinition*>(pDefinition) != nullptr ||
                dynamic_cast<MenuItemContainerDefinition*>(pDefinition) != nullptr) {
                menus.push_back(&model);
            }
        }
        if (menus.empty()) {
            return;
        }
        const DefinitionModel& model =
            *menus[static_cast<std::size_t>(Pick(static_cast<int>(menus.size())))];
        // Copied, and the pointer taken weakly, because the calls below may delete the menu or
        // replace the whole library.
        const std::wstring menuId = model.id;
        const WeakPtr<IControlDefinition> wpMenu(model.wpAny.Get());
        // Menus announce changes that the model doesn't predict; without a disturbance the
        // journal's records are taken as they stand.
        m_unmodelled = true;
        if (Chance(90)) {
            // Aimed at the very menu or container about to be used, so that its walk is likely to
            // meet the armed item.
            ArmHostItem(wpMenu.Get());
        }
        if (auto* pContainer = dynamic_cast<MenuItemContainerDefinition*>(wpMenu.Get())) {
            if (Chance(50)) {
                m_lastOperation = "AddSubMenuItem of a host item";
                EXPECT_TRUE(pContainer->AddSubMenuItem(MakeHostItem(menuId, wpMenu)));
            } else {
                m_lastOperation = "the container's IsVisible over host items";
                // After this call pContainer may point at a destroyed object, so survival is
                // judged by wpMenu.
                const bool visible = pContainer->IsVisible();
                if (wpMenu.Get() == nullptr) {
                    EXPECT_FALSE(visible) << "a container gone during its walk is not visible";
                }
            }
            return;
        }
        // The list holds menus and containers alone, and containers returned above, so this cast
        // fits.
        auto* pMenu = static_cast<CommandButtonMenuDefinition*>(wpMenu.Get());
        switch (Pick(6)) {
            case 0:
                m_lastOperation = "AddItem of a host item";
                pMenu->AddItem(MakeHostItem(menuId, wpMenu));
                break;
            case 1:
                m_lastOperation = "InsertItem of a host item";
                pMenu->InsertItem(ItemId(), MakeHostItem(menuId, wpMenu));
                break;
            case 2: {
                m_lastOperation = "GetItem over host items";
                IMenuItemDefinition* pFound = pMenu->GetItem(ItemId());
                if (wpMenu.Get() == nullptr) {
                    EXPECT_EQ(pFound, nullptr) << "a menu gone during its search answers null";
                } else if (pFound != nullptr) {
                    // The items are read after the search, since an answer may have emptied the
                    // menu meanwhile. pFound is compared by address and not called, so the check
                    // itself is harmless if the answer were stale.
                    const std::vector<IMenuItemDefinition*> items = pMenu->GetAllItems();
                    EXPECT_NE(std::find(items.begin(), items.end(), pFound), items.end())
                        << "GetItem answers an item the menu holds";
                }
                break;
            }
            case 3: {
                m_lastOperation = "the menu's IsVisible or IsEnabled over host items";
                // One answer drawn from two questions that both walk the items. A menu destroyed
                // on the way must report false.
                const bool answer = Chance(50) ? pMenu->IsVisible() : pMenu->IsEnabled();
                if (wpMenu.Get() == nullptr) {
                    EXPECT_FALSE(answer) << "a menu gone during its walk answers false";
                }
                break;
            }
            case 4:
                m_lastOperation = "DeleteAllItems of host items";
                pMenu->DeleteAllItems();
                break;
            default:
                m_lastOperation = "SetCommandId of a menu";
                // An empty and a non-empty command identifier alternate at random, as they do for
                // the host items in MakeHostItem.
                pMenu->SetCommandId(Chance(50) ? L"" : L"cmd");
                break;
        }
    }

    // ----- the model

    DefinitionModel* FindModel(const std::wstring& id) {
        // Goes by the model's list, which within a disturbed step may lag behind the library.
        for (DefinitionModel& model : m_definitions) {
            if (model.id == id) {
                return &model;
            }
        }
        return nullptr;
    }

    DefinitionModel* FindLive(const IControlDefinition* pDefinition) {
        for (DefinitionModel& model : m_definitions) {
            // Compares through the weak pointer, so a model whose definition is gone can't match,
            // even if a new object has taken the same address.
            if (pDefinition != nullptr && model.wpAny.Get() == pDefinition) {
                return &model;
            }
        }
        return nullptr;
    }

    static IControlDefinitionChangeEvent* ChangeEventOf(DefinitionModel& model) {
        // Null both for a definition that is gone and, further down, for a kind without a change
        // event; AddOrDelete and CheckInvariants accept that.
        IControlDefinition* pDefinition = model.wpAny.Get();
        if (pDefinition == nullptr) {
            return nullptr;
        }
        if (model.IsComboBox()) {
            return model.wpDefinition->GetControlDefinitionChangeEvent();
        }
        return model.pKind->changeEvent(*pDefinition);
    }

    // Kept for the step's check: its handlers saw its destruction.
    void ForgetModel(const std::wstring& id) {
        for (auto it = m_definitions.begin(); it != m_definitions.end(); ++it) {
            if (it->id == id) {
                // Moved before the erasure, as the step's check still needs its handler slots. The
                // return must follow at once, because erase makes the iterator invalid.
                m_departed.push_back(std::move(*it));
                m_definitions.erase(it);
                return;
            }
        }
    }

    void ExpectRecord(const IEvent* pEvent, int kind) {
        // Kept in two forms: the kinds in order, to be compared with the journal, and the
        // emissions per event, from which the calls of the handlers are worked out.
        m_expected.push_back(kind);
        ++m_expectedChangeEmissions[pEvent];
    }

    std::vector<int> AllCalls() const {
        std::vector<int> calls;
        auto add = [&calls](const auto& pool) {
            for (const auto& probe : pool.probes) {
                // Sixteen numbers in a fixed order: change probes at 0 to 3, selection at 4 to 7,
                // library at 8 to 11, mode at 12 to 15. The value -1 marks an empty slot.
                // CheckDeterminedEffects depends on this order.
                calls.push_back(probe ? probe->calls : -1);
            }
        };
        add(m_changeProbes);
        add(m_selectionProbes);
        add(m_libraryProbes);
        add(m_modeProbes);
        return calls;
    }

    // A handler acted: the model takes the state as it now is, in the library's order, and the
    // entry counts are unknown until an emission drops the blank and dead entries again.
    void Resynchronise() {
        std::vector<DefinitionModel> resynchronised;
        // The library's list sets the new order, which CheckInvariants then demands.
        for (const IControlDefinition* pDefinition : m_opLibrary->GetAllIControlDefinition()) {
            DefinitionModel* pModel = nullptr;
            // Models known before the step come first, because they carry the registered handler
            // slots; pending ones are newcomers. Both are matched by the address of a definition
            // that is still alive.
            for (auto* pModels : {&m_definitions, &m_pending}) {
                for (DefinitionModel& model : *pModels) {
                    if (pModel == nullptr && model.wpAny.Get() != nullptr &&
                        model.wpAny.Get() == pDefinition) {
                        pModel = &model;
                    }
                }
            }
            if (pModel == nullptr) {
                ADD_FAILURE() << "the library holds a definition nobody added, after "
                              << m_lastOperation;
                continue;
            }
            if (ComboBoxDefinition* pComboBox = pModel->wpDefinition.Get()) {
                // An action may have changed the combo box at any point of the step, so its items
                // and index are read back, not worked out.
                pModel->items = pComboBox->GetAllItems();
                pModel->currentIndex = pComboBox->GetCurrentIndex();
            }
            pModel->change.countKnown = false;
            pModel->selection.countKnown = false;
            resynchronised.push_back(std::move(*pModel));
            // Cleared explicitly so that the entry can't be matched a second time, whatever the
            // move above left in it.
            pModel->wpAny = nullptr;  // taken
        }
        // Models that weren't matched are dropped here; their definitions are no longer in the
        // library. References need no such step, since they watch their targets weakly.
        m_definitions = std::move(resynchronised);
        m_pending.clear();
        if (m_libraryRenewed) {
            m_libraryEvent.registered.clear();  // the handlers were on the destroyed one's event
        }
        m_libraryEvent.countKnown = false;
        m_modeEvent.countKnown = false;
    }

    // The step's effect was determined: the journal, the handlers' calls and the entry counts
    // are exactly what the model says.
    void CheckDeterminedEffects(const std::vector<int>& callsBefore) {
        std::vector<int> kinds;
        std::map<const IEvent*, int> emissions;
        // The records give both what is compared: their kinds in order and how often each event
        // emitted.
        for (const JournalRecord& record : JournalProvider::GetRecords()) {
            kinds.push_back(record.kind);
            ++emissions[record.pEvent];
        }
        if (m_unmodelled) {
            // What it announced is its kind's affair; its handlers saw each announcement once.
            m_expectedChangeEmissions = emissions;
        } else {
            // Compares the order as well as the number. Steps that expect nothing, such as adding
            // a handler, thereby check that the journal stayed empty.
            EXPECT_EQ(kinds, m_expected) << "journal records of " << m_lastOperation;
        }

        std::vector<int> expectedCalls = callsBefore;
        auto expectCalls = [&expectedCalls](std::size_t offset, const EventModel& model,
                                            int count) {
            // Adds to the slot's total, since one probe may be registered on several events that
            // emit in the same step. With slot 2 on a change event that emitted twice, entry 0 + 2
            // goes up by 2.
            for (int slot : model.registered) {
                expectedCalls[offset + static_cast<std::size_t>(slot)] += count;
            }
        };
        for (auto& [pEvent, count] : m_expectedChangeEmissions) {
            // The models deleted in this step count too, because their handlers were told of the
            // destruction. A refused new definition has no model in either list and adds no calls.
            for (auto* pModels : {&m_definitions, &m_departed}) {
                for (DefinitionModel& model : *pModels) {
                    if (model.pChangeEvent == pEvent) {
                        expectCalls(0, model.change, count);
                        // After the calls are counted, the entry count is known again: the
                        // emission has dropped the blank and dead entries.
                        Emitted(model.change);
                    }
                }
            }
        }
        if (m_expectedSelections != 0 && m_selectionModel != nullptr) {
            // The selection handlers follow the change handlers in AllCalls, hence the offset of
            // one pool.
            expectCalls(kProbesPerEvent, m_selectionModel->selection, 1);
            Emitted(m_selectionModel->selection);
        }
        if (m_expectedLibraryEmissions != 0) {
            expectCalls(2 * kProbesPerEvent, m_libraryEvent, 1);
            Emitted(m_libraryEvent);
        }
        if (m_expectedModeEmissions != 0) {
            expectCalls(3 * kProbesPerEvent, m_modeEvent, 1);
            Emitted(m_modeEvent);
        }
        const std::vector<int> calls = AllCalls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] < 0 || callsBefore[i] < 0) {
                continue;  // destroyed or made in this step
            }
            EXPECT_EQ(calls[i], expectedCalls[i])
                << "calls of handler " << i << " in " << m_lastOperation;
        }
    }

    static void Emitted(EventModel& model) {
        // What remains after an emission: the fixed entry, if there is one, and one entry per live
        // handler. A count of 4 with one fixed entry and two live probes becomes 3.
        model.count = model.fixedEntries + static_cast<int>(model.registered.size());
        model.countKnown = true;
    }

    void CheckInvariants() {
        // The library holds live definitions only, each once by identifier, in the model's order.
        const std::vector<const IControlDefinition*> all = m_opLibrary->GetAllIControlDefinition();
        // An ASSERT, because the loop below uses one index for both lists. It leaves this function
        // only; the test itself notices the failure after the step.
        ASSERT_EQ(all.size(), m_definitions.size()) << "after " << m_lastOperation;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const DefinitionModel& model = m_definitions[i];
            ASSERT_EQ(all[i], model.wpAny.Get()) << "a destroyed or unknown definition";
            EXPECT_EQ(all[i]->GetId(), model.id);
            // The look-up by identifier must lead to the same object as the list, which also rules
            // out two definitions under one identifier.
            EXPECT_EQ(m_opLibrary->GetControlDefinition(model.id), all[i]);
            EXPECT_EQ(all[i]->GetType(), model.IsComboBox() ? CDT_ComboBox : model.pKind->type);
            if (!model.IsComboBox()) {
                if (IControlDefinitionChangeEvent* pEvent = ChangeEventOf(m_definitions[i])) {
                    CheckCount(
                        static_cast<const ControlDefinitionChangeEvent*>(pEvent)->GetHandlerCount(),
                        model.change, "change event");
                }
                continue;
            }
            // Only combo boxes get this far, so wpDefinition is set, and the assertion above has
            // shown the definition to be alive.
            const ComboBoxDefinition& comboBox = *model.wpDefinition.Get();
            EXPECT_EQ(comboBox.GetAllItems(), model.items) << "after " << m_lastOperation;
            EXPECT_EQ(comboBox.GetCurrentIndex(), model.currentIndex)
                << "after " << m_lastOperation;
            CheckCount(static_cast<const ControlDefinitionChangeEvent*>(
                           comboBox.GetControlDefinitionChangeEvent())
                           ->GetHandlerCount(),
                       model.change, "change event");
            CheckCount(static_cast<const ComboBoxEvent*>(comboBox.GetEvent())->GetHandlerCount(),
                       model.selection, "combo box event");
        }
        for (int id = 0; id < kIds; ++id) {
            const std::wstring name = L"combo" + std::to_wstring(id);
            // The identifiers not in use must not be found. This catches a definition that left
            // the list but still answers a look-up.
            if (FindModel(name) == nullptr) {
                EXPECT_EQ(m_opLibrary->GetControlDefinition(name), nullptr);
            }
        }
        CheckCount(static_cast<const ControlDefinitionLibraryEvent*>(m_opLibrary->GetEvent())
                       ->GetHandlerCount(),
                   m_libraryEvent, "library event");
        CheckCount(
            static_cast<const UiEditModeEvent*>(UiEventManager::GetInstance()->GetUiEditModeEvent())
                ->GetHandlerCount(),
            m_modeEvent, "UI edit-mode event");

        // References answer neutral exactly when their target is gone, and their kind always.
        for (const ReferenceModel& reference : m_references) {
            IControlDefinition* pTarget = reference.wpTarget.Get();
            const IControlDefinition& r = *reference.opReference;
            EXPECT_EQ(r.GetType(), reference.pKind ? reference.pKind->type : CDT_ComboBox);
            // Emptied for each reference, so that the count below belongs to the single GetId call
            // that follows.
            m_warnings.Clear();
            if (pTarget == nullptr) {
                EXPECT_EQ(r.GetId(), L"");
                EXPECT_EQ(m_warnings.Count(), 1u) << "one warning per call on an orphan";
            } else {
                EXPECT_EQ(r.GetId(), pTarget->GetId());
                EXPECT_EQ(m_warnings.Count(), 0u);
                EXPECT_NE(FindLive(pTarget), nullptr) << "a live target is registered";
            }
            if (const ComboBoxDefinitionReference* pComboBoxReference =
                    reference.pComboBoxReference) {
                // A null target stays null through the cast, and the comparisons below then expect
                // the neutral answers, -1 and null.
                auto* pComboBox = static_cast<ComboBoxDefinition*>(pTarget);
                EXPECT_EQ(pComboBoxReference->GetCurrentIndex(),
                          pComboBox ? pComboBox->GetCurrentIndex() : -1);
                EXPECT_EQ(pComboBoxReference->GetControlDefinitionChangeEvent(),
                          pComboBox ? pComboBox->GetControlDefinitionChangeEvent() : nullptr);
            }
        }

        // The UI edit mode kept is the model's: UpdateEditModeUi finds it for its document only.
        RecordingUiEditMode::ClearCallLog();
        for (int document = 0; document < 2; ++document) {
            const bool kept = m_manager.UpdateEditModeUi(m_uiDocuments[document].get());
            // At most one of the two documents may answer true, as one mode is kept for both.
            EXPECT_EQ(kept, m_kept.document == document) << "after " << m_lastOperation;
        }
        if (m_kept.document >= 0) {
            const std::vector<std::wstring> log = RecordingUiEditMode::GetCallLog();
            // The document that isn't kept must leave no line. With m_kept = {1, 0} the log holds
            // the single line "update sketch 2": type 0 is sketch, and document index 1 has the
            // identifier 2.
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0], L"update " + m_editModes[m_kept.type].GetEditModeType() + L" " +
                                  std::to_wstring(m_kept.document + 1));
        }
    }

    static void CheckCount(int count, const EventModel& model, const char* what) {
        const int live = model.fixedEntries + static_cast<int>(model.registered.size());
        // Holds even while the count is unknown. Blank and dead entries can make it larger, but a
        // smaller one would mean that a live handler lost its entry.
        EXPECT_GE(count, live) << what << ": every live handler keeps its entry";
        // Equality is asked for where no other owner adds handlers and no disturbance has occurred
        // since the last emission.
        if (model.exact && model.countKnown) {
            EXPECT_EQ(count, model.count) << what;
        }
    }

    // Declared first, so that it is seeded before the other members are made. It is the one source
    // of random choices, which is what makes a seed repeatable.
    std::mt19937 m_random;
    Pool<ChangeProbe> m_changeProbes;
    Pool<SelectionProbe> m_selectionProbes;
    Pool<LibraryProbe> m_libraryProbes;
    Pool<ModeProbe> m_modeProbes;
    std::unique_ptr<ControlDefinitionLibrary> m_opLibrary;
    std::vector<DefinitionModel> m_definitions;  // in the library's order
    std::vector<DefinitionModel> m_departed;     // deleted in this step
    std::vector<DefinitionModel> m_pending;      // added in this step, maybe registered
    std::vector<WeakPtr<test::HostDefinition>> m_armedHosts;
    std::vector<WeakPtr<test::HostCommandMenuItem>> m_armedItems;
    std::vector<HostItemModel> m_hostItems;  // every host item made, while it may live
    bool m_libraryRenewed = false;  // a host's answer destroyed the library; a new one serves
    std::vector<ReferenceModel> m_references;
    EventModel m_libraryEvent;
    EventModel m_modeEvent;

    FakeDocument m_documents[2];
    std::vector<std::unique_ptr<FakeUiDocument>> m_uiDocuments;
    // Set up once and not resized afterwards: the provider is given the addresses of the elements.
    std::vector<FakeEditMode> m_editModes{FakeEditMode(L"sketch"), FakeEditMode(L"extrude")};
    // Matches a provider without any top modes, the state the previous world's destructor left
    // behind.
    int m_topTypes[2] = {-1, -1};
    KeptMode m_kept;
    UiEditModeManager m_manager;

    bool m_disturbed = false;
    bool m_unmodelled = false;  // a kind other than the combo box changed: its records are taken
    // Record kinds in the order in which the journal should show them.
    std::vector<int> m_expected;
    std::map<const IEvent*, int> m_expectedChangeEmissions;
    int m_expectedSelections = 0;
    // Points into m_definitions and is read in the same step, before anything moves the models;
    // Step clears it at the start of the next.
    DefinitionModel* m_selectionModel = nullptr;
    int m_expectedLibraryEmissions = 0;
    int m_expectedModeEmissions = 0;
    test::WarningLog m_warnings;
};

std::vector<unsigned> SeedsToRun() {
    if (const char* pSeed = std::getenv("VELK_CALL_SEQUENCE_SEED")) {
        // A single seed takes precedence over the count, which isn't looked at then.
        return {static_cast<unsigned>(std::strtoul(pSeed, nullptr, 10))};
    }
    int count = kDefaultSeeds;
    if (const char* pCount = std::getenv("VELK_CALL_SEQUENCE_SEEDS")) {
        count = std::atoi(pCount);
    }
    std::vector<unsigned> seeds;
    // Seeds run from 1 to count inclusive. A count of 0 or less gives an empty list, and the test
    // then runs no world at all.
    for (int seed = 1; seed <= count; ++seed) {
        seeds.push_back(static_cast<unsigned>(seed));
    }
    return seeds;
}

TEST(CallSequence, RandomCallsKeepTheModelAndTheInvariants) {
    for (unsigned seed : SeedsToRun()) {
        // A new world for each seed, destroyed before the next begins, so a seed replayed alone
        // starts from the same state as in the full run.
        World world(seed);
        for (int step = 0; step < kStepsPerSeed; ++step) {
            world.Step();
            // Asked after each step because an ASSERT in a helper only leaves that helper. The
            // first failure ends the whole test: from there on model and library have parted, and
            // further steps would report follow-on errors that hide the cause.
            if (::testing::Test::HasFailure()) {
                FAIL() << "seed " << seed << " failed at step " << step << " ("
                       << world.m_lastOperation
                       << "); replay it with VELK_CALL_SEQUENCE_SEED=" << seed;
            }
        }
    }
}

}  // namespace
}  // namespace velk
