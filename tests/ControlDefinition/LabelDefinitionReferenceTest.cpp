// The label reference: its row of the reference suite, and what it passes through to its label.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/LabelDefinition.h"
#include "ControlDefinition/LabelDefinitionReference.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "VelkDevService/StringUtil.h"
#include "interface/OwnerPtr.h"
#include "support/FakeVisibilityHandler.h"

namespace velk {
namespace {

using Handler = test::FakeVisibilityHandler<ILabelHandler>;

// The label's traits for the reference suite (the contract is at the top of its header). Its
// handler is only asked, never notified: there is nothing of its own to observe.
struct LabelReferenceTraits {
    using Definition = LabelDefinition;
    using Interface = ILabelDefinition;
    using Reference = LabelDefinitionReference;
    using Observer = test::NoObserver;
    // The compiler ties neither this string nor the source name below to the Reference alias, so
    // renaming the class or its file means changing them here by hand.
    static constexpr const char* kReferenceName = "velk::LabelDefinitionReference";
    static constexpr const char* kReferenceSource = "LabelDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_Label;
    static constexpr bool kHasChangeEvent = true;

    // Same caption and tooltip as MakeTwin, but left visible.
    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new LabelDefinition(id, L"就绪", L"状态"));
    }

    // One message serves each operation, so the name passed in is ignored.
    static std::wstring DeadMessage(const std::string& /*operation*/) {
        return L"m_wpLabelDefinition为空";
    }

    // Adds the label's own calls to the common ones. Each row names the neutral answer expected
    // once the label is gone, false for those listed here.
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        using R = test::Rows<Interface>;
        return test::Concat(
            test::CommonOrphanedCalls<Interface>(),
            {
                R::Answers("BlockControlHandler", false,
                           [](Interface& r) { return r.BlockControlHandler(true); }),
                R::Answers("SetCaption", false, [](Interface& r) { return r.SetCaption(L"忙"); }),
                test::DropsVisibilityHandler<Interface, ILabelHandler>(),
                R::Answers("SetVisible", false, [](Interface& r) { return r.SetVisible(true); }),
            });
    }

    // Hidden by its flag, without a handler.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer&) {
        // The "unchanged" rows of BoundCalls depend on this state: they pass 就绪 and false again,
        // while 忙 and true are real changes. Altering the caption or the flag here would change
        // what those rows exercise.
        OwnerPtr<Definition> label(new LabelDefinition(id, L"就绪", L"状态"));
        label->SetVisible(false);
        return label;
    }

    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        using L = LabelDefinition;
        using I = ILabelDefinition;
        // The rows capture this helper by copy because they are returned and run after this
        // function has ended; a capture by reference would dangle.
        const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
        return test::Concat(
            test::CommonBoundCalls<I, L>(),
            {
                {"BlockControlHandler",
                 [=](I& via, L&) {
                     // Blocks twice, so the joined text also shows what a repeated request
                     // answers.
                     return yes(via.BlockControlHandler(true)) + yes(via.BlockControlHandler(true));
                 }},
                {"SetCaption, unchanged", [=](I& via, L&) { return yes(via.SetCaption(L"就绪")); }},
                {"SetCaption", [=](I& via, L&) { return yes(via.SetCaption(L"忙")); }},
                {"SetControlHandler, same answer",
                 [=](I& via, L&) { return yes(via.SetControlHandler(Handler::Make(false))); }},
                {"SetControlHandler, another answer",
                 [=](I& via, L&) { return yes(via.SetControlHandler(Handler::Make(true))); }},
                {"SetControlHandler, empty",
                 [=](I& via, L&) { return yes(via.SetControlHandler(OwnerPtr<ILabelHandler>())); }},
                {"SetVisible, unchanged", [=](I& via, L&) { return yes(via.SetVisible(false)); }},
                {"SetVisible", [=](I& via, L&) { return yes(via.SetVisible(true)); }},
            });
    }

    // Reads the label itself, not the reference. The flag prints as a digit: a fresh twin gives
    // "就绪 visible 0".
    static std::string StateOf(LabelDefinition& label) {
        return StringUtil::ToString(label.GetCaption()) + " visible " +
               std::to_string(label.IsVisible());
    }
};

// The prefix has to be unique only within one suite, so DefinitionKindSuite can use Label too.
INSTANTIATE_TYPED_TEST_SUITE_P(Label, DefinitionReferenceSuite, LabelReferenceTraits);

}  // namespace
}  // namespace velk
