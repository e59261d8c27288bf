// The referenceable top-level kinds as rows for typed tests: each names the kind's definition
// class, its reference class, its interface, a stranger implementing that interface, the type it
// answers, and makes a definition with a given identifier (owned by the caller).
#pragma once

#include <string>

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
#include "interface/OwnerPtr.h"
#include "support/StrangerDefinitions.h"

namespace velk::test {

// Bundles, at compile time, the types and the type constant that belong to one kind, so that a
// test written once can run over each of them. A test takes a row as its type parameter, names the
// classes through the aliases, calls the static Make for a fresh definition and compares what it
// answers with kType. The rows hold no state and are never instantiated for this. The template
// does not check that its five arguments belong together, so a new row must be matched by hand.
template <class D, class R, class I, class S, ControlDefinitionType type>
struct KindRow {
    using Definition = D;
    using Reference = R;
    using Interface = I;
    using Stranger = S;
    // Implicitly inline since C++17, so it can be bound to a reference, as the gtest comparison
    // macros do, without a definition elsewhere.
    static constexpr ControlDefinitionType kType = type;
};

// The base is not a dependent type here, so Make can use the inherited alias Definition without
// qualification.
struct CommandButtonKind
    : KindRow<CommandButtonDefinition, CommandButtonDefinitionReference, ICommandButtonDefinition,
              StrangerCommandButton, CDT_CommandButton> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        // The identifier is the one argument that varies: two calls with the same `id` give
        // separate objects built from equal values. The literals hold characters outside ASCII, so
        // the compiler must read this file in the encoding it is saved in.
        return OwnerPtr<Definition>(
            new CommandButtonDefinition(id, L"保存", L"保存文档", L"cmd.Save", L"", BS_Default));
    }
};

struct CommandButtonMenuKind
    : KindRow<CommandButtonMenuDefinition, CommandButtonMenuDefinitionReference,
              ICommandButtonMenuDefinition, StrangerCommandButtonMenu, CDT_CommandButtonMenu> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        // The command identifier comes second here but fourth in the CommandButtonDefinition call.
        // The neighbouring arguments are wide literals too, so swapping them would still compile
        // and only show in what the definition answers.
        return OwnerPtr<Definition>(
            new CommandButtonMenuDefinition(id, L"cmd.Open", L"打开", L"", L"打开文档"));
    }
};

struct CommandMenuItemKind
    : KindRow<CommandMenuItemDefinition, CommandMenuItemDefinitionReference,
              ICommandMenuItemDefinition, StrangerCommandMenuItem, CDT_CommandMenuItem> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        // Follows the order of the menu button up to the third argument, with the command
        // identifier directly after `id`.
        return OwnerPtr<Definition>(
            new CommandMenuItemDefinition(id, L"cmd.Close", L"关闭", L"关闭文档", L""));
    }
};

// Shares CDT_CommandMenuItem with CommandMenuItemKind, so kType does not tell these two rows
// apart; a test that must distinguish them has to use the Definition or Interface alias.
struct MenuItemContainerKind
    : KindRow<MenuItemContainerDefinition, MenuItemContainerDefinitionReference,
              IMenuItemContainerDefinition, StrangerMenuItemContainer, CDT_CommandMenuItem> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        // No command identifier is passed, unlike for the other row of the same type.
        return OwnerPtr<Definition>(new MenuItemContainerDefinition(id, L"最近的文档"));
    }
};

struct ComboBoxKind : KindRow<ComboBoxDefinition, ComboBoxDefinitionReference, IComboBoxDefinition,
                              StrangerComboBox, CDT_ComboBox> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        // Make adds no items; a test that needs some has to add them itself.
        return OwnerPtr<Definition>(new ComboBoxDefinition(id, L"长度单位"));
    }
};

struct GalleryKind : KindRow<GalleryDefinition, GalleryDefinitionReference, IGalleryDefinition,
                             StrangerGallery, CDT_Gallery> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        return OwnerPtr<Definition>(new GalleryDefinition(id, L"样式", 4, 32, 32));
    }
};

// The row is fixed to LEIT_Text, so tests of another input type have to construct their definition
// directly.
struct LineEditKind : KindRow<LineEditDefinition, LineEditDefinitionReference, ILineEditDefinition,
                              StrangerLineEdit, CDT_LineEdit> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        return OwnerPtr<Definition>(new LineEditDefinition(id, L"长度", LEIT_Text));
    }
};

struct LabelKind : KindRow<LabelDefinition, LabelDefinitionReference, ILabelDefinition,
                           StrangerLabel, CDT_Label> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        // Both texts differ, so a test can tell if one is answered in place of the other.
        return OwnerPtr<Definition>(new LabelDefinition(id, L"就绪", L"状态"));
    }
};

struct ProgressBarKind : KindRow<ProgressBarDefinition, ProgressBarDefinitionReference,
                                 IProgressBarDefinition, StrangerProgressBar, CDT_ProgressBar> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        // Caption-like texts and the number are fixed, so tests that depend on them should read
        // this call for the expected values.
        return OwnerPtr<Definition>(new ProgressBarDefinition(id, L"进度", L"加载中", 120));
    }
};

// Make passes only the identifier and one text and adds nothing to the group afterwards.
struct CheckBoxGroupKind
    : KindRow<CheckBoxGroupDefinition, CheckBoxGroupDefinitionReference, ICheckBoxGroupDefinition,
              StrangerCheckBoxGroup, CDT_CheckBoxGroup> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        return OwnerPtr<Definition>(new CheckBoxGroupDefinition(id, L"显示"));
    }
};

// Built like the check box group, but its own type constant keeps the two apart.
struct RadioButtonGroupKind
    : KindRow<RadioButtonGroupDefinition, RadioButtonGroupDefinitionReference,
              IRadioButtonGroupDefinition, StrangerRadioButtonGroup, CDT_RadioButtonGroup> {
    static OwnerPtr<Definition> Make(const std::wstring& id) {
        return OwnerPtr<Definition>(new RadioButtonGroupDefinition(id, L"视图"));
    }
};

}  // namespace velk::test
