// The progress-bar reference: its row of the reference suite, and what it passes through to its
// progress bar.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "ControlDefinition/ProgressBarDefinition.h"
#include "ControlDefinition/ProgressBarDefinitionReference.h"
#include "ControlDefinition/ReferenceSuiteRows.h"
#include "VelkDevService/StringUtil.h"
#include "interface/OwnerPtr.h"
#include "support/FakeVisibilityHandler.h"

namespace velk {
namespace {

using Handler = test::FakeVisibilityHandler<IProgressBarHandler>;

// The progress bar's traits for the reference suite (the contract is at the top of its header).
// Its handler is only asked, never notified: there is nothing of its own to observe.
struct ProgressBarReferenceTraits {
    using Definition = ProgressBarDefinition;
    using Interface = IProgressBarDefinition;
    using Reference = ProgressBarDefinitionReference;
    using Observer = test::NoObserver;
    // The compiler does not tie these two strings to the Reference alias above, so a rename of the
    // class or of its source file has to be repeated here by hand.
    static constexpr const char* kReferenceName = "velk::ProgressBarDefinitionReference";
    static constexpr const char* kReferenceSource = "ProgressBarDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_ProgressBar;
    static constexpr bool kHasChangeEvent = true;

    // A fresh bar for each call, owned by the caller. The id is the caller's choice; value, text
    // flag and visibility stay as the constructor leaves them: 0, shown, visible.
    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new ProgressBarDefinition(id, L"载入", L"进度", 120));
    }

    // The operation's name is left unused because the message is the same whichever call finds the
    // bar gone.
    static std::wstring DeadMessage(const std::string& /*operation*/) {
        return L"m_wpProgressBarDefinition为空";
    }

    // What the reference has to answer once its bar no longer exists: false or 0, whatever the
    // argument. A living bar would take SetValue(5) or SetWidth(5) with true, and a new one shows
    // its text at width 120, so the neutral answers in those rows can't have come from a bar.
    static std::vector<test::OrphanedCall<Interface>> OrphanedCalls() {
        using R = test::Rows<Interface>;
        // The rows common to the definitions come first, then the bar's own. A new method on the
        // interface needs a row here as well as in BoundCalls.
        return test::Concat(
            test::CommonOrphanedCalls<Interface>(),
            {
                R::Answers("BlockControlHandler", false,
                           [](Interface& r) { return r.BlockControlHandler(true); }),
                R::Answers("GetValue", 0, [](Interface& r) { return r.GetValue(); }),
                R::Answers("SetValue", false, [](Interface& r) { return r.SetValue(5); }),
                R::Answers("GetTextVisible", false,
                           [](Interface& r) { return r.GetTextVisible(); }),
                R::Answers("SetTextVisible", false,
                           [](Interface& r) { return r.SetTextVisible(true); }),
                R::Answers("GetWidth", 0, [](Interface& r) { return r.GetWidth(); }),
                R::Answers("SetWidth", false, [](Interface& r) { return r.SetWidth(5); }),
                test::DropsVisibilityHandler<Interface, IProgressBarHandler>(),
                R::Answers("SetVisible", false, [](Interface& r) { return r.SetVisible(true); }),
            });
    }

    // At 30 of width 120, its text hidden, without a handler.
    static OwnerPtr<Definition> MakeTwin(const std::wstring& id, Observer&) {
        // The twin is moved off the constructor's defaults, 30 instead of 0 and hidden text
        // instead of shown, so an answer made up by the reference differs from one passed on by
        // the bar. BoundCalls relies on these numbers: change 30, false or 120 here and its
        // "unchanged" rows stop being unchanged.
        OwnerPtr<Definition> bar(new ProgressBarDefinition(id, L"载入", L"进度", 120));
        bar->SetValue(30);
        bar->SetTextVisible(false);
        return bar;
    }

    // Calls made through the interface, with their answers turned into text. No expected answer is
    // written in the rows; they only report what came back. Setters appear in pairs, once with the
    // value the twin already has and once with a new one, because the bar treats the two
    // differently: SetValue(30) changes nothing, SetValue(-8) is stored as it is.
    static std::vector<test::BoundCall<Interface, Definition>> BoundCalls() {
        using P = ProgressBarDefinition;
        using I = IProgressBarDefinition;
        // Gives the bool answers the same string type as the numeric ones, so that they fit in one
        // table.
        const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
        return test::Concat(
            test::CommonBoundCalls<I, P>(),
            {
                {"BlockControlHandler",
                 [=](I& via, P&) { return yes(via.BlockControlHandler(true)); }},
                {"GetValue", [](I& via, P&) { return std::to_string(via.GetValue()); }},
                {"SetValue, unchanged", [=](I& via, P&) { return yes(via.SetValue(30)); }},
                {"SetValue", [=](I& via, P&) { return yes(via.SetValue(-8)); }},
                {"GetTextVisible", [=](I& via, P&) { return yes(via.GetTextVisible()); }},
                {"SetTextVisible, unchanged",
                 [=](I& via, P&) { return yes(via.SetTextVisible(false)); }},
                {"SetTextVisible", [=](I& via, P&) { return yes(via.SetTextVisible(true)); }},
                {"GetWidth", [](I& via, P&) { return std::to_string(via.GetWidth()); }},
                {"SetWidth, unchanged", [=](I& via, P&) { return yes(via.SetWidth(120)); }},
                {"SetWidth", [=](I& via, P&) { return yes(via.SetWidth(0)); }},
                {"SetControlHandler, same answer",
                 [=](I& via, P&) { return yes(via.SetControlHandler(Handler::Make(true))); }},
                {"SetControlHandler, another answer",
                 [=](I& via, P&) { return yes(via.SetControlHandler(Handler::Make(false))); }},
                {"SetControlHandler, empty",
                 [=](I& via, P&) {
                     // The pointer is typed but holds nothing, which covers the path where no
                     // handler is supplied.
                     return yes(via.SetControlHandler(OwnerPtr<IProgressBarHandler>()));
                 }},
                {"SetVisible, unchanged", [=](I& via, P&) { return yes(via.SetVisible(true)); }},
                {"SetVisible", [=](I& via, P&) { return yes(via.SetVisible(false)); }},
            });
    }

    // Puts what the setters can alter into one comparable line. The bools are promoted to int and
    // print as 0 or 1: the twin starts as "value 30 text 0 width 120 visible 1", and SetValue(-8)
    // turns only the first number into -8. State added to the bar has to be added here too, or a
    // difference in it goes unnoticed.
    static std::string StateOf(ProgressBarDefinition& bar) {
        return "value " + std::to_string(bar.GetValue()) + " text " +
               std::to_string(bar.GetTextVisible()) + " width " + std::to_string(bar.GetWidth()) +
               " visible " + std::to_string(bar.IsVisible());
    }
};

// Runs the typed suite with the traits above. The first argument is a prefix for the test names
// and must differ from that of other instantiations of the same suite.
INSTANTIATE_TYPED_TEST_SUITE_P(ProgressBar, DefinitionReferenceSuite, ProgressBarReferenceTraits);

}  // namespace
}  // namespace velk
