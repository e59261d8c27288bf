// The radio-button group's row of the definition suite (the contract is at the top of its
// header). The control is button a, the one button and so the current one; every state change
// of the group carries the identifier of the current button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlDefinition/DefinitionKindSuite.h"
#include "ControlDefinition/RadioButtonGroupDefinition.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "Event/RadioButtonGroupEventArgs.h"
#include "VelkDevService/StringUtil.h"
#include "interface/IRadioButtonDefinition.h"
#include "interface/IRadioButtonGroupEvent.h"
#include "interface/IRadioButtonGroupEventArgs.h"
#include "interface/IRadioButtonGroupEventHandler.h"
#include "interface/IRadioButtonGroupHandler.h"
#include "interface/OwnerPtr.h"
#include "support/ChangeRecorder.h"

namespace velk {
namespace {

using test::Change;
using test::Kind;

// Id and caption are repeated literally in Kind4Read, so they have to be changed together.
const std::wstring kId = L"radio.Units";
const std::wstring kCaption = L"单位制";
constexpr int kNoIndex = ControlDefinitionChangeEventArgs::kNoIndex;

// Narrows the wide texts so that they can be joined with the numbers in Read.
std::string Text(const std::wstring& text) {
    return StringUtil::ToString(text);
}

// Searches the group's present buttons for the id. The callers must allow for null, which stands
// for a button that isn't in the group, for example a after it has been deleted.
const IRadioButtonDefinition* FindButton(const IRadioButtonGroupDefinition& group,
                                         const std::wstring& id) {
    return test::FindChild(group.GetAllRadioButtons(), id);
}

// Unlike a single control, the group sets visibility and enabling per button, by identifier. These
// traits therefore direct the suite's questions and setters to button a, while Make, Watch and
// Read deal with the group as a whole.
struct RadioButtonGroupKindTraits {
    using Definition = RadioButtonGroupDefinition;
    using Handler = IRadioButtonGroupHandler;
    using Observer = test::EventWatchOf<IRadioButtonGroupEventHandler, IRadioButtonGroupEventArgs>;
    static constexpr const char* kSetControlHandlerName =
        "velk::RadioButtonGroupDefinition::SetControlHandler";
    static constexpr const wchar_t* kEmptyHandlerMessage = L"pControlHandler为空";
    static constexpr bool kAsksEnabled = true;
    static constexpr bool kHandlerOutlivesKind5 = false;  // every member goes before kind 5
    // EmittingCalls spells this identifier out as L"a", so the two have to stay equal.
    static constexpr const wchar_t* kControlKey = L"a";

    static OwnerPtr<Definition> Make() {
        OwnerPtr<RadioButtonGroupDefinition> group(new RadioButtonGroupDefinition(kId, kCaption));
        // Added after the constructor is done, so kind 4 still meets a group without buttons.
        // Being the first one, a also becomes current, which StateChanged counts on.
        group->AddRadioButton(kControlKey, L"A", L"tip a");
        return group;
    }

    // The caller receives ownership of the handler. The script comes in by reference and stays the
    // caller's.
    static OwnerPtr<Handler> MakeHandler(test::HandlerScript& script) {
        return OwnerPtr<Handler>(
            new test::ScriptedGroupHandler<Handler, RadioButtonGroupEventArgs>(script));
    }

    // Only the observer's address is passed, so the observer has to stay alive for as long as the
    // group may call it.
    static void Watch(Definition& group, Observer& observer) { group.GetEvent()->Add(&observer); }

    // Looks the button up anew each time instead of keeping a pointer that a deletion could leave
    // dangling. A missing button reads as not visible, the same answer as a hidden one.
    static bool IsVisible(const Definition& group) {
        const IRadioButtonDefinition* pButton = FindButton(group, kControlKey);
        return pButton != nullptr && pButton->IsVisible();
    }
    static bool IsEnabled(const Definition& group) {
        const IRadioButtonDefinition* pButton = FindButton(group, kControlKey);
        return pButton != nullptr && pButton->IsEnabled();
    }
    // The group finds the button itself, so no lookup is needed here as it is for reading.
    static bool SetVisible(Definition& group, bool visible) {
        return group.SetVisible(kControlKey, visible);
    }
    static bool SetEnabled(Definition& group, bool enabled) {
        return group.SetEnabled(kControlKey, enabled);
    }

    // Carries a, the current button.
    static Change StateChanged() { return Kind(CDCT_StateChanged, kNoIndex, kControlKey); }

    // The rows start from the group of Make, with a alone at index 0. Inserting x at a's place
    // therefore carries index 0, and so does deleting a. Appending b and deleting everything carry
    // no index. Where a button is created, the extra function finds it again by its identifier so
    // that it can be examined.
    static std::vector<test::EmittingCall<Definition>> EmittingCalls() {
        using G = RadioButtonGroupDefinition;
        return {
            {"AddRadioButton", [](G& g) { return g.AddRadioButton(L"b", L"B", L""); }, Kind(0),
             false, [](G& g) -> const IControlDefinition* { return FindButton(g, L"b"); }},
            {"InsertRadioButton", [](G& g) { return g.InsertRadioButton(L"a", L"x", L"X", L""); },
             Kind(1, 0), false,
             [](G& g) -> const IControlDefinition* { return FindButton(g, L"x"); }},
            {"DeleteRadioButton", [](G& g) { return g.DeleteRadioButton(L"a"); }, Kind(2, 0),
             false},
            {"DeleteAllRadioButtons",
             [](G& g) {
                 // The row has to return a bool; no result is taken from this call, so it reports
                 // true.
                 g.DeleteAllRadioButtons();
                 return true;
             },
             Kind(3), false},
            // A second button to make current, added before anything listens.
            {"SetCurrentRadioButton", [](G& g) { return g.SetCurrentRadioButton(L"b"); },
             Kind(6, kNoIndex, L"b"), true, nullptr,
             [](G& g) { g.AddRadioButton(L"b", L"B", L""); }},
        };
    }

    // The buttons with their answers, then the current button.
    static std::string Read(IControlDefinition& definition) {
        // A definition that isn't a group gives a text no expectation matches, so the comparison
        // fails without a null pointer being used.
        auto* pGroup = dynamic_cast<RadioButtonGroupDefinition*>(&definition);
        if (pGroup == nullptr) {
            return "not a radio-button group";
        }
        std::string buttons;
        // A visible, enabled a adds "a:1:1,". The comma follows the last button too, and a group
        // without buttons adds nothing at all.
        for (const IRadioButtonDefinition* pButton : pGroup->GetAllRadioButtons()) {
            buttons += Text(pButton->GetId()) + ":" + std::to_string(pButton->IsVisible()) + ":" +
                       std::to_string(pButton->IsEnabled()) + ",";
        }
        // Null at kinds 4 and 5, when the group has no event to give, so its name is read only
        // after a check.
        const IRadioButtonGroupEvent* pEvent = pGroup->GetEvent();
        return "id " + Text(pGroup->GetId()) + " caption " + Text(pGroup->GetCaption()) +
               " buttons " + buttons + " visible " + std::to_string(pGroup->IsVisible()) +
               " enabled " + std::to_string(pGroup->IsEnabled()) + " current " +
               Text(pGroup->GetCurrentRadioButton()) + " event " +
               (pEvent != nullptr ? Text(pEvent->GetName()) : "none") + " change event " +
               (pGroup->GetControlDefinitionChangeEvent() != nullptr ? "held" : "none");
    }

    // The state holder is built, the group event not yet, no button added.
    static std::string Kind4Read() {
        // The double spaces after "buttons" and "current" are where empty texts were joined in;
        // removing one breaks the match. With no button the group reads visible 0 but enabled 1.
        return "id radio.Units caption 单位制 buttons  visible 0 enabled 1 current  event none "
               "change event none";
    }

    // Every other member is gone: neutral answers.
    static std::string Kind5Read() {
        // Differs from kind 4 in that id and caption are empty as well. Enabled stays 1, the
        // answer the group gives with nothing left to ask.
        return "id  caption  buttons  visible 0 enabled 1 current  event none change event none";
    }

    // No button is current any more.
    static std::vector<std::wstring> Kind5Warnings() {
        // Reading the emptied group still looks for a current button, and this is the one warning
        // expected from it. The progress bar, whose members are still there at kind 5, expects
        // none.
        return {L"RadioButtonGroup内没有要找的名字"};
    }
};

// Runs the same suite as for the other definitions; the prefix sets this group's tests apart from
// theirs.
INSTANTIATE_TYPED_TEST_SUITE_P(RadioButtonGroup, DefinitionKindSuite, RadioButtonGroupKindTraits);

}  // namespace
}  // namespace velk
