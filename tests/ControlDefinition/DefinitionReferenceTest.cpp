// Definition references: the behaviour every kind shares, run over a table of kinds, and what
// the combo box reference passes through to its combo box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ControlDefinition/ComboBoxDefinition.h"
#include "ControlDefinition/ComboBoxDefinitionReference.h"
#include "ControlDefinition/ControlDefinitionLibrary.h"
#include "Event/ComboBoxEventArgs.h"
#include "VelkDevService/StringUtil.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/Any.h"
#include "interface/AnyCast.h"
#include "interface/IComboBoxEvent.h"
#include "interface/IComboBoxEventArgs.h"
#include "interface/IComboBoxEventHandler.h"
#include "interface/IComboBoxHandler.h"
#include "interface/IControlDefinitionLibraryEvent.h"
#include "interface/IControlDefinitionLibraryEventArgs.h"
#include "interface/IControlDefinitionLibraryEventHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One operation of a kind's interface called on a reference without a target: the name its
// warning carries, and the call, which checks the answer against the kind's neutral result.
template <class Interface>
struct OrphanedCall {
    // Must match the operation's name exactly, since ExpectOrphaned joins it to kReferenceName
    // with "::" and compares the result with the function in the warning. Overloads share one
    // name, as the two AddItem rows do.
    std::string operation;
    // Has to call the operation exactly once: ExpectOrphaned clears the log before each row and
    // then expects a single warning.
    std::function<AssertionResult(Interface&)> callAndCheck;
};

// The size check must come first. Without it a text shorter than the ending would make the
// unsigned subtraction wrap, and compare would throw for a start beyond the text. With "a/X.cpp"
// and "/X.cpp" the comparison starts at 7 - 6 = 1 and matches.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Both arguments must have the same type, so Answers first converts its neutral value to the
// operation's own return type.
template <class T>
bool IsNeutral(const T& result, const T& neutral) {
    return result == neutral;
}

// For an Any only emptiness counts, so the second argument is ignored; it is there to let Answers
// call either form in the same way. Being a non-template exact match, this overload wins over the
// template above.
bool IsNeutral(const Any& result, const Any&) {
    return IsEmptyAny(result);
}

// Builds the rows of a kind's table. Each helper wraps a call in a function that runs later, so
// whatever the call needs is captured by value and does not depend on the helper's own arguments
// staying alive.
template <class Interface>
struct Rows {
    // An operation whose answer must equal `neutral`.
    template <class Neutral, class Call>
    static OrphanedCall<Interface> Answers(std::string operation, Neutral neutral, Call call) {
        // The captured copy of the call is const inside this non-mutable lambda, which is why the
        // return type is worked out from const Call& and why a call must be usable as const.
        return {std::move(operation), [neutral, call](Interface& reference) -> AssertionResult {
                    using R = std::invoke_result_t<const Call&, Interface&>;
                    // Converted here, not in the table, so a row can give a plain literal: -1 for
                    // GetCurrentIndex becomes whatever type that operation returns.
                    const R expected = neutral;
                    const R result = call(reference);
                    if (IsNeutral(result, expected)) {
                        return AssertionSuccess();
                    }
                    // The answer is printed into the failure, because the EXPECT_TRUE in
                    // ExpectOrphaned would otherwise show only that the row failed.
                    return AssertionFailure() << "answered " << ::testing::PrintToString(result);
                }};
    }

    // An operation that answers nothing.
    template <class Call>
    static OrphanedCall<Interface> AnswersNothing(std::string operation, Call call) {
        return {std::move(operation), [call](Interface& reference) -> AssertionResult {
                    call(reference);
                    return AssertionSuccess();
                }};
    }

    // An operation checked by its own code (an owned argument, a pointer the caller passes).
    static OrphanedCall<Interface> Checks(std::string operation,
                                          std::function<AssertionResult(Interface&)> check) {
        // The check judges the answer itself, but the warning is still judged by ExpectOrphaned,
        // so a check should not look at the log.
        return {std::move(operation), std::move(check)};
    }
};

// A control handler that tells when it is destroyed and logs its notifications.
class TrackedComboBoxHandler : public IComboBoxHandler {
public:
    // Both pointers are borrowed and either may be null. What they point to must outlive the
    // handler, since the destructor writes through the first and Notify through the second.
    TrackedComboBoxHandler(bool* pDestroyed, std::vector<std::string>* pLog)
        : m_pDestroyed(pDestroyed), m_pLog(pLog) {}
    // Runs also when the handler is deleted through OwnerPtr<IComboBoxHandler>, as the interface's
    // destructor is virtual. That is what lets a test see the moment an owner lets go.
    ~TrackedComboBoxHandler() override {
        if (m_pDestroyed != nullptr) {
            *m_pDestroyed = true;
        }
    }

    // Fixed answers, independent of any flag set on the combo box. A test that wants to see the
    // combo box's stored visible and enabled flags should therefore work without a handler.
    bool IsVisible() override { return true; }
    bool IsEnabled() override { return true; }
    // Writes text and index, so selecting C at index 2 gives "notify C 2". The "notify" prefix
    // keeps these entries apart from the journal and event entries in the same log.
    void Notify(ComboBoxEventArgs* pArgs) override {
        if (m_pLog != nullptr) {
            m_pLog->push_back("notify " + StringUtil::ToString(pArgs->GetCurrentText()) + " " +
                              std::to_string(pArgs->GetCurrentIndex()));
        }
    }

    // Returns the owner typed as the interface, ready to be moved into SetControlHandler. The
    // caller keeps no pointer to the handler and can follow it only through the flag and the log.
    static OwnerPtr<IComboBoxHandler> Make(bool* pDestroyed,
                                           std::vector<std::string>* pLog = nullptr) {
        return OwnerPtr<IComboBoxHandler>(new TrackedComboBoxHandler(pDestroyed, pLog));
    }

private:
    bool* m_pDestroyed;
    std::vector<std::string>* m_pLog;
};

// What a kind's reference is checked with: how to make a target, the dead-target warning of each
// operation, and the table of its operations with the results they answer without a target.
struct ComboBoxKind {
    using Definition = ComboBoxDefinition;
    using Interface = IComboBoxDefinition;
    using Reference = ComboBoxDefinitionReference;
    // Includes the namespace, because the warnings carry qualified names: the GetId row expects
    // "velk::ComboBoxDefinitionReference::GetId".
    static constexpr const char* kReferenceName = "velk::ComboBoxDefinitionReference";
    // Only the file name; ExpectOrphaned puts a slash before it, so a longer name that merely ends
    // the same way does not match.
    static constexpr const char* kReferenceSource = "ComboBoxDefinitionReference.cpp";
    static constexpr ControlDefinitionType kType = CDT_ComboBox;
    static constexpr bool kHasChangeEvent = true;  // GetControlDefinitionChangeEvent exists

    static OwnerPtr<Definition> MakeTarget(const std::wstring& id) {
        return OwnerPtr<Definition>(new ComboBoxDefinition(id, L"单位"));
    }

    // This kind has one text for its whole table, hence the ignored parameter. ExpectOrphaned
    // passes the operation so that another kind can word its warnings differently for each.
    static std::wstring DeadMessage(const std::string& /*operation*/) {
        return L"m_pComboBoxDefinition为空";
    }

    static std::vector<OrphanedCall<Interface>> OrphanedCalls() {
        using R = Rows<Interface>;
        // Nothing checks that the table is complete, so an operation added to the interface needs
        // a row here, one per overload. GetType and GetControlDefinitionChangeEvent stay out
        // because they answer without a warning; ExpectOrphaned checks them after the rows.
        return {
            R::Answers("GetId", std::wstring(), [](Interface& r) { return r.GetId(); }),
            R::Answers("GetCaption", std::wstring(), [](Interface& r) { return r.GetCaption(); }),
            R::Answers("GetTooltip", std::wstring(), [](Interface& r) { return r.GetTooltip(); }),
            R::Answers("IsVisible", false, [](Interface& r) { return r.IsVisible(); }),
            R::Answers("IsEnabled", false, [](Interface& r) { return r.IsEnabled(); }),
            R::Answers("BlockControlHandler", false,
                       [](Interface& r) { return r.BlockControlHandler(true); }),
            R::Answers("AddItem", false, [](Interface& r) { return r.AddItem(L"A"); }),
            R::Answers("AddItem", false, [](Interface& r) { return r.AddItem(L"A", Any(7)); }),
            R::Answers("GetAllItems", std::vector<std::wstring>(),
                       [](Interface& r) { return r.GetAllItems(); }),
            R::Answers("DeleteItem", false, [](Interface& r) { return r.DeleteItem(0); }),
            R::Answers("DeleteAllItems", false, [](Interface& r) { return r.DeleteAllItems(); }),
            R::Answers("InsertItem", false, [](Interface& r) { return r.InsertItem(0, L"X"); }),
            R::Answers("InsertItem", false,
                       [](Interface& r) { return r.InsertItem(0, L"X", Any(7)); }),
            R::Answers("SetCurrentIndex", false, [](Interface& r) { return r.SetCurrentIndex(0); }),
            R::Answers("GetCurrentIndex", -1, [](Interface& r) { return r.GetCurrentIndex(); }),
            R::Answers("GetCurrentText", std::wstring(),
                       [](Interface& r) { return r.GetCurrentText(); }),
            R::Answers("GetCurrentData", Any(), [](Interface& r) { return r.GetCurrentData(); }),
            R::Checks("SetControlHandler",
                      [](Interface& r) -> AssertionResult {
                          // Set by the handler's destructor. The comma expression below finishes
                          // the call and its assignment to answer before it reads this flag, so
                          // the value taken is the one at the moment the call has returned.
                          bool destroyed = false;
                          // Starts as the wrong answer, so the row passes only if the call itself
                          // answered false.
                          bool answer = true;
                          // Read inside the call's full expression: a by-value parameter may
                          // live until its end, so only this shows that the reference let go.
                          const bool destroyedOnReturn =
                              (answer =
                                   r.SetControlHandler(TrackedComboBoxHandler::Make(&destroyed)),
                               destroyed);
                          if (answer) {
                              return AssertionFailure() << "answered true";
                          }
                          if (!destroyedOnReturn) {
                              return AssertionFailure() << "the handler outlived the call";
                          }
                          return AssertionSuccess();
                      }),
            R::Answers("SetEnabled", false, [](Interface& r) { return r.SetEnabled(true); }),
            R::Answers("SetVisible", false, [](Interface& r) { return r.SetVisible(true); }),
            R::Answers("GetEvent", static_cast<IComboBoxEvent*>(nullptr),
                       [](Interface& r) { return r.GetEvent(); }),
        };
    }
};

// Holds a library with one registered target, so a test can orphan its references by deleting the
// target through the library. The library owns the target; the fixture keeps only a plain pointer
// for comparison and for building references.
template <class Kind>
class DefinitionReferenceTest : public ::testing::Test {
protected:
    using Definition = typename Kind::Definition;
    using Reference = typename Kind::Reference;

    // Initialised before the constructor body runs, which already needs it to make the target. The
    // same id later serves to delete the target and to recognise it in IsBound.
    const std::wstring kId = L"reference.Target";

    DefinitionReferenceTest() {
        OwnerPtr<Definition> target = Kind::MakeTarget(kId);
        // Taken before the move, because the OwnerPtr gives up the target when it is handed to the
        // library.
        m_pTarget = target.get();
        m_library.AddControlDefinition(std::move(target));
    }

    // Null once DeleteTarget has run, so a reference built from it afterwards would be orphaned
    // from the start.
    Definition* Target() const { return m_pTarget; }

    // Must return void, as ASSERT_TRUE leaves the function with a plain return. A failure
    // therefore ends only this helper, and the calling test goes on.
    void DeleteTarget() {
        ASSERT_TRUE(m_library.DeleteControlDefinition(kId));
        // Cleared so that no test can reach the destroyed definition through Target().
        m_pTarget = nullptr;
    }

    // Every operation of the table, each warning once with the kind's text, naming itself and
    // reported from its own statement in the reference's source, not from a shared helper.
    void ExpectOrphaned(Reference& reference) {
        const auto calls = Kind::OrphanedCalls();
        // An empty table would let the loop below pass without having checked anything.
        ASSERT_FALSE(calls.empty());
        // Source lines that have already reported a warning. Names cannot tell overloads apart,
        // since both InsertItem rows expect the same function, but their warnings must still come
        // from two different lines.
        std::set<int> lines;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const auto& call = calls[i];
            // The row number is needed beside the name: rows 6 and 7 are both AddItem.
            SCOPED_TRACE("row " + std::to_string(i) + ": " + call.operation);
            // Cleared for each row, so that the count below belongs to this call alone.
            m_log.Clear();
            EXPECT_TRUE(call.callAndCheck(reference));
            const auto warnings = m_log.Warnings();
            // Fatal, unlike the checks around it, because the lines below read the first warning
            // and would go out of bounds on an empty list.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].function,
                      std::string(Kind::kReferenceName) + "::" + call.operation);
            EXPECT_EQ(warnings[0].message, Kind::DeadMessage(call.operation));
            EXPECT_TRUE(EndsWith(warnings[0].file, std::string("/") + Kind::kReferenceSource))
                << warnings[0].file;
            // insert answers false in its second member when the line is already in the set, which
            // happens if two operations warn through one common statement.
            EXPECT_TRUE(lines.insert(warnings[0].line).second)
                << "line " << warnings[0].line << " reported by another operation too";
        }
        m_log.Clear();
        EXPECT_EQ(reference.GetType(), Kind::kType);
        // Kind::kHasChangeEvent depends on the template parameter, so for a kind without the
        // method the branch is dropped and never instantiated, and the fixture still compiles.
        if constexpr (Kind::kHasChangeEvent) {
            EXPECT_EQ(reference.GetControlDefinitionChangeEvent(), nullptr);
        }
        // The log was cleared after the last row, so this covers only the type and change event
        // calls above.
        EXPECT_EQ(m_log.Count(), 0u);
    }

    // Answers as bound to the fixture's target, without a warning.
    AssertionResult IsBound(const Reference& reference) {
        // Drops earlier warnings so that the count below belongs to GetId. Callers lose what the
        // log held, and a count they take later starts from here.
        m_log.Clear();
        const std::wstring id = reference.GetId();
        // The id tells the targets apart: an orphan answers an empty text and a reference linked
        // elsewhere answers that definition's id, so both fail here.
        if (id != kId) {
            return AssertionFailure() << "answered the id " << ::testing::PrintToString(id);
        }
        if (m_log.Count() != 0u) {
            return AssertionFailure() << m_log.Count() << " warning(s)";
        }
        return AssertionSuccess();
    }

    ControlDefinitionLibrary m_library;
    // A view into m_library, valid only while the target is registered there.
    Definition* m_pTarget = nullptr;
    test::WarningLog m_log;
};

using ReferenceKinds = ::testing::Types<ComboBoxKind>;
// Runs each TYPED_TEST below once per type in ReferenceKinds. A further kind needs a traits struct
// with the same members as ComboBoxKind and a place in that list.
TYPED_TEST_SUITE(DefinitionReferenceTest, ReferenceKinds);

TYPED_TEST(DefinitionReferenceTest, EveryOperationOfAnOrphanedReferenceWarnsAndAnswersNeutral) {
    // Members are reached through this-> because the fixture is a dependent base class, where a
    // bare name would not be looked up.
    typename TypeParam::Reference reference(this->Target());
    this->DeleteTarget();
    this->ExpectOrphaned(reference);
}

// Null is a valid argument: it must give the same answers and warnings as a target that has gone,
// so the same helper checks both.
TYPED_TEST(DefinitionReferenceTest, AReferenceFromNullIsOrphanedFromTheStart) {
    typename TypeParam::Reference reference(nullptr);
    this->ExpectOrphaned(reference);
}

TYPED_TEST(DefinitionReferenceTest, HoldsOneWeakLinkAndNothingElse) {
    using Reference = typename TypeParam::Reference;
    // Checked when compiling, so a failure stops the build. A cached id, a flag or a second
    // pointer in the reference would make it larger than the interface plus one WeakPtr.
    static_assert(sizeof(Reference) == sizeof(typename TypeParam::Interface) +
                                           sizeof(WeakPtr<typename TypeParam::Definition>));
    static_assert(std::is_base_of_v<typename TypeParam::Interface, Reference>);
}

TYPED_TEST(DefinitionReferenceTest, TypeAndChangeEventNeverWarn) {
    typename TypeParam::Reference reference(this->Target());
    this->m_log.Clear();
    EXPECT_EQ(reference.GetType(), TypeParam::kType);
    if constexpr (TypeParam::kHasChangeEvent) {
        EXPECT_EQ(reference.GetControlDefinitionChangeEvent(),
                  this->Target()->GetControlDefinitionChangeEvent());
        // Needed beside the comparison above, which would also hold if the reference and the
        // target both answered null.
        EXPECT_NE(reference.GetControlDefinitionChangeEvent(), nullptr);
    }
    EXPECT_EQ(this->m_log.Count(), 0u);

    this->DeleteTarget();
    // Removes anything logged by the deletion, so the count at the end speaks for the two calls on
    // the orphan only.
    this->m_log.Clear();
    EXPECT_EQ(reference.GetType(), TypeParam::kType);
    if constexpr (TypeParam::kHasChangeEvent) {
        // Compared with null itself, since there is no target left to ask.
        EXPECT_EQ(reference.GetControlDefinitionChangeEvent(), nullptr);
    }
    EXPECT_EQ(this->m_log.Count(), 0u);
}

TYPED_TEST(DefinitionReferenceTest, BoundReferenceAnswersWhatTheTargetAnswers) {
    typename TypeParam::Reference reference(this->Target());
    // Also clears the log, so the count at the end covers the getters that follow.
    EXPECT_TRUE(this->IsBound(reference));
    EXPECT_EQ(reference.GetCaption(), this->Target()->GetCaption());
    EXPECT_EQ(reference.GetTooltip(), this->Target()->GetTooltip());
    EXPECT_EQ(reference.IsVisible(), this->Target()->IsVisible());
    EXPECT_EQ(reference.IsEnabled(), this->Target()->IsEnabled());
    EXPECT_EQ(this->m_log.Count(), 0u);
}

TYPED_TEST(DefinitionReferenceTest, CopiesFollowTheSameTargetAndOrphanTogether) {
    using Reference = typename TypeParam::Reference;
    Reference original(this->Target());
    Reference constructed(original);

    OwnerPtr<typename TypeParam::Definition> other = TypeParam::MakeTarget(L"reference.Other");
    // Bound to a different definition first, so the assignment has to replace a live link. If it
    // did not, IsBound would see "reference.Other" instead of "reference.Target".
    Reference assigned(other.get());
    Reference& result = (assigned = original);
    EXPECT_EQ(&result, &assigned);
    // An assignment that dropped its link before copying would lose the target here, because
    // source and destination are the same object. The IsBound check on assigned below would then
    // fail.
    const Reference& self = assigned;
    assigned = self;  // its own live target: unchanged

    EXPECT_TRUE(this->IsBound(constructed));
    EXPECT_TRUE(this->IsBound(assigned));

    // The definition in other is still alive at this point, so assigned can be orphaned only if
    // its link really moved to the fixture's target.
    this->DeleteTarget();
    this->ExpectOrphaned(original);
    this->ExpectOrphaned(constructed);
    this->ExpectOrphaned(assigned);
}

TYPED_TEST(DefinitionReferenceTest, CopiesOfAnOrphanAreOrphaned) {
    using Reference = typename TypeParam::Reference;
    OwnerPtr<typename TypeParam::Definition> doomed = TypeParam::MakeTarget(L"reference.Doomed");
    Reference orphan(doomed.get());
    // Destroys the definition while the reference still exists. The fixture's own target is
    // untouched and stays available for the assignment below.
    doomed = nullptr;

    Reference constructed(orphan);
    Reference assigned(this->Target());  // its own target lives on, yet the link follows the source
    assigned = orphan;

    this->ExpectOrphaned(constructed);
    this->ExpectOrphaned(assigned);
    EXPECT_NE(this->Target(), nullptr);
}

TYPED_TEST(DefinitionReferenceTest, DestroyingOneReferenceLeavesTheOtherBound) {
    using Reference = typename TypeParam::Reference;
    Reference kept(this->Target());
    {
        // Copied from kept and deleted at the end of the block. If a reference owned its target or
        // cut the shared link on destruction, the checks after the block would fail.
        OwnerPtr<Reference> dropped(new Reference(kept));
        EXPECT_TRUE(this->IsBound(*dropped));
    }
    EXPECT_TRUE(this->IsBound(kept));
    // Compares addresses only, so it shows that the same definition is still registered without
    // reading from it.
    EXPECT_EQ(this->m_library.GetControlDefinition(this->kId), this->Target());
}

class TypeRecorder : public IControlDefinitionLibraryEventHandler {
public:
    // Copies the type out during the call and does not keep pArgs, so the recorder relies on
    // nothing after the event has ended.
    void On(IControlDefinitionLibraryEventArgs* pArgs) override {
        types.push_back(pArgs->GetDefinitionType());
    }
    std::vector<ControlDefinitionType> types;
};

TYPED_TEST(DefinitionReferenceTest, AReferenceInTheLibraryAnswersItsKind) {
    using Reference = typename TypeParam::Reference;
    ControlDefinitionLibrary referenceLibrary;
    TypeRecorder recorder;
    // Registered by address, so the recorder must stay alive as long as this library can still
    // raise events.
    referenceLibrary.GetEvent()->Add(&recorder);

    // Registered under the id it forwards; deleting it leaves its target alone.
    ASSERT_TRUE(referenceLibrary.AddControlDefinition(
        OwnerPtr<IControlDefinition>(new Reference(this->Target()))));
    // Works by the target's id because the reference forwards GetId. The library destroys its
    // reference here, not the definition behind it.
    ASSERT_TRUE(referenceLibrary.DeleteControlDefinition(this->kId));
    // Adding and deleting together leave one record, so only one of the two steps is announced;
    // the second round below brings the total to two.
    EXPECT_THAT(recorder.types, ElementsAre(TypeParam::kType));
    EXPECT_EQ(this->m_library.GetControlDefinition(this->kId), this->Target());

    // Orphaned, it is found only under the empty id, and still answers its kind.
    ASSERT_TRUE(referenceLibrary.AddControlDefinition(
        OwnerPtr<IControlDefinition>(new Reference(this->Target()))));
    this->DeleteTarget();
    this->m_log.Clear();
    // The entry was added while it still answered the target's id and is now looked up by the
    // empty one, so the library goes by the id the reference answers at the moment of the search.
    IControlDefinition* pStored = referenceLibrary.GetControlDefinition(L"");
    ASSERT_NE(pStored, nullptr);
    EXPECT_EQ(pStored->GetType(), TypeParam::kType);
    EXPECT_TRUE(referenceLibrary.DeleteControlDefinition(L""));
    EXPECT_THAT(recorder.types, ElementsAre(TypeParam::kType, TypeParam::kType));
}

// --- The combo box reference, bound: it passes calls through and adds nothing of its own.

class RecordingComboBoxEventHandler : public IComboBoxEventHandler {
public:
    // The log is borrowed and must outlive the handler; in the fixture below both are members.
    explicit RecordingComboBoxEventHandler(std::vector<std::string>* pLog) : m_pLog(pLog) {}
    void On(IComboBoxEventArgs* pArgs) override {
        // Kept in a named variable so that the value stays alive while pData is used.
        const Any data = pArgs->GetCurrentData();
        const int* pData = AnyCast<int>(data);
        // Writes text, index and data, so selecting C gives "event C 2 3". A dash stands for data
        // that is absent or not an int.
        m_pLog->push_back("event " + StringUtil::ToString(pArgs->GetCurrentText()) + " " +
                          std::to_string(pArgs->GetCurrentIndex()) + " " +
                          (pData != nullptr ? std::to_string(*pData) : "-"));
    }

private:
    std::vector<std::string>* m_pLog;
};

class ComboBoxDefinitionReferenceTest : public ::testing::Test {
protected:
    const std::wstring kId = L"combo.Units";

    ComboBoxDefinitionReferenceTest() {
        // The listener is set through a static function and captures this fixture, so only one
        // such fixture may be listening at a time. It writes to the same log as the two handlers,
        // which makes the order between journal, event and notification visible.
        JournalProvider::SetListener([this](const JournalRecord& record) {
            m_road.push_back("journal " + std::to_string(record.kind) + " " +
                             StringUtil::ToString(record.controlId));
        });
    }
    // The body of a destructor runs before members are destroyed, so the listener is gone before
    // m_road is. Left in place, it would write into a dead fixture on the next record.
    ~ComboBoxDefinitionReferenceTest() override { JournalProvider::SetListener(nullptr); }

    // A combo box with the items A, B, C (data 1, 2, 3), a control handler and an event handler,
    // all logging to m_road.
    OwnerPtr<ComboBoxDefinition> MakeCombo() {
        OwnerPtr<ComboBoxDefinition> combo(new ComboBoxDefinition(kId, L"单位"));
        combo->AddItem(L"A", Any(1));
        combo->AddItem(L"B", Any(2));
        combo->AddItem(L"C", Any(3));
        combo->SetControlHandler(TrackedComboBoxHandler::Make(nullptr, &m_road));
        combo->GetEvent()->Add(&m_eventHandler);
        // Adding items and handlers may log too, so both logs are emptied last and a test sees
        // only what it does itself. It also wipes the road of an earlier combo box, which a test
        // must copy before calling this again.
        m_road.clear();
        m_log.Clear();
        return combo;
    }

    std::vector<std::string> m_road;
    // One handler serves each combo box a test makes, so entries do not tell which of them raised
    // the event; tests run them one after the other instead.
    RecordingComboBoxEventHandler m_eventHandler{&m_road};
    test::WarningLog m_log;
};

// The state a bound operation may have changed, read straight from the combo box.
std::string StateOf(ComboBoxDefinition& combo) {
    std::string items;
    for (const std::wstring& item : combo.GetAllItems()) {
        items += StringUtil::ToString(item) + ",";
    }
    const Any data = combo.GetCurrentData();
    const int* pData = AnyCast<int>(data);
    return "items " + items + " index " + std::to_string(combo.GetCurrentIndex()) + " text " +
           StringUtil::ToString(combo.GetCurrentText()) + " data " +
           (pData != nullptr ? std::to_string(*pData) : "-") + " visible " +
           std::to_string(combo.IsVisible()) + " enabled " + std::to_string(combo.IsEnabled());
}

struct BoundCase {
    // Shown by SCOPED_TRACE when a case fails; a few cases add the argument or situation to tell
    // them from others on the same operation.
    const char* name;
    // Called through `via`, either the combo box itself or a reference to it; `combo` is the
    // combo box, for answers that point into it.
    std::function<std::string(IComboBoxDefinition& via, ComboBoxDefinition& combo)> call;
};

// Every operation through a bound reference answers, changes, emits and warns exactly as the
// same call made on the combo box directly.
TEST_F(ComboBoxDefinitionReferenceTest, EveryBoundOperationActsAsTheDirectCall) {
    using C = ComboBoxDefinition;
    using I = IComboBoxDefinition;
    // The cases capture this by reference, so they may be used only while the test body runs.
    const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
    const BoundCase cases[] = {
        {"GetId", [](I& via, C&) { return StringUtil::ToString(via.GetId()); }},
        {"GetCaption", [](I& via, C&) { return StringUtil::ToString(via.GetCaption()); }},
        {"GetTooltip", [](I& via, C&) { return StringUtil::ToString(via.GetTooltip()); }},
        {"IsVisible", [&](I& via, C&) { return yes(via.IsVisible()); }},
        {"IsEnabled", [&](I& via, C&) { return yes(via.IsEnabled()); }},
        {"BlockControlHandler",
         [&](I& via, C&) {
             return yes(via.BlockControlHandler(true)) + yes(via.BlockControlHandler(false));
         }},
        {"AddItem(text)", [&](I& via, C&) { return yes(via.AddItem(L"D")); }},
        {"AddItem(text, data), then selected",
         [&](I& via, C&) { return yes(via.AddItem(L"D", Any(4))) + yes(via.SetCurrentIndex(3)); }},
        {"GetAllItems", [](I& via, C&) { return StringUtil::ToString(via.GetAllItems().back()); }},
        {"DeleteItem", [&](I& via, C&) { return yes(via.DeleteItem(0)); }},
        {"DeleteItem out of range", [&](I& via, C&) { return yes(via.DeleteItem(3)); }},
        {"DeleteAllItems", [&](I& via, C&) { return yes(via.DeleteAllItems()); }},
        {"InsertItem(index, text)", [&](I& via, C&) { return yes(via.InsertItem(2, L"X")); }},
        {"InsertItem(index, text, data), then selected",
         [&](I& via, C&) {
             return yes(via.InsertItem(2, L"X", Any(9))) + yes(via.SetCurrentIndex(2));
         }},
        {"SetCurrentIndex", [&](I& via, C&) { return yes(via.SetCurrentIndex(2)); }},
        {"SetCurrentIndex(-1)", [&](I& via, C&) { return yes(via.SetCurrentIndex(-1)); }},
        {"GetCurrentIndex", [](I& via, C&) { return std::to_string(via.GetCurrentIndex()); }},
        {"GetCurrentText", [](I& via, C&) { return StringUtil::ToString(via.GetCurrentText()); }},
        {"GetCurrentData",
         [](I& via, C&) {
             // The twin has B current, whose data is the int 2, so the cast below finds a value
             // and the answer is "2".
             const Any data = via.GetCurrentData();
             return std::to_string(*AnyCast<int>(data));
         }},
        {"SetControlHandler",
         [&](I& via, C&) {
             return yes(via.SetVisible(false)) +
                    yes(via.SetControlHandler(TrackedComboBoxHandler::Make(nullptr)));
         }},
        {"SetEnabled", [&](I& via, C&) { return yes(via.SetEnabled(false)); }},
        {"SetVisible", [&](I& via, C&) { return yes(via.SetVisible(false)); }},
        {"GetEvent",
         [](I& via, C& combo) {
             // Each twin has an event object of its own, so the addresses would differ between the
             // two runs. Turning the comparison into a fixed text makes the answers comparable.
             return std::string(via.GetEvent() == combo.GetEvent() ? "its event" : "another");
         }},
    };
    // Items A, B, C (data 1, 2, 3), B current, an event handler and no control handler, so the
    // stored flags show.
    const auto makeTwin = [this] {
        // Both twins get the same id, because GetId answers it and the journal entries contain it.
        OwnerPtr<ComboBoxDefinition> combo(new ComboBoxDefinition(kId, L"单位"));
        combo->AddItem(L"A", Any(1));
        combo->AddItem(L"B", Any(2));
        combo->AddItem(L"C", Any(3));
        // Index 1 differs both from 0, where a filled combo box starts, and from the orphan's -1,
        // so neither can pass for the right answer. Done before the event handler is added and the
        // logs are cleared, so it leaves no trace.
        combo->SetCurrentIndex(1);
        combo->GetEvent()->Add(&m_eventHandler);
        m_road.clear();
        m_log.Clear();
        return combo;
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        OwnerPtr<ComboBoxDefinition> direct = makeTwin();
        // The combo box is passed as both arguments: it is the object called and the one whose
        // inner pointers are compared.
        const std::string directAnswer = c.call(*direct, *direct);
        // Copied, because making the second twin clears the road and the warnings.
        const std::vector<std::string> directRoad = m_road;
        const auto directWarnings = m_log.Messages();
        const auto directFunctions = m_log.Functions();

        OwnerPtr<ComboBoxDefinition> target = makeTwin();
        ComboBoxDefinitionReference reference(target.get());
        // Same call on a fresh twin, since the direct call may already have changed the first one.
        EXPECT_EQ(c.call(reference, *target), directAnswer);
        EXPECT_EQ(m_road, directRoad);
        EXPECT_EQ(m_log.Messages(), directWarnings);
        // The function names show who warned: a warning added by the reference, or given in its
        // own name, would break the match even if the text were the same.
        EXPECT_EQ(m_log.Functions(), directFunctions);
        // Both are read from the definitions themselves, so a wrong getter in the reference cannot
        // hide a wrong change.
        EXPECT_EQ(StateOf(*target), StateOf(*direct));
    }
}

TEST_F(ComboBoxDefinitionReferenceTest, SetCurrentIndexActsExactlyAsADirectCall) {
    OwnerPtr<ComboBoxDefinition> direct = MakeCombo();
    ASSERT_TRUE(direct->SetCurrentIndex(2));
    const std::vector<std::string> directRoad = m_road;
    // Pins the direct run to known entries, as two empty roads would also be equal. Selecting
    // index 2 gives C with data 3: first the journal record, then the event, then the control
    // handler's notification.
    ASSERT_THAT(directRoad, ElementsAre("journal 6 combo.Units", "event C 2 3", "notify C 2"));

    OwnerPtr<ComboBoxDefinition> target = MakeCombo();
    ComboBoxDefinitionReference reference(target.get());
    EXPECT_TRUE(reference.SetCurrentIndex(2));
    EXPECT_EQ(m_road, directRoad);
    EXPECT_EQ(target->GetCurrentIndex(), 2);
    EXPECT_EQ(m_log.Count(), 0u);
}

TEST_F(ComboBoxDefinitionReferenceTest, BlockingThroughTheReferenceBlocksTheCombo) {
    OwnerPtr<ComboBoxDefinition> target = MakeCombo();
    ComboBoxDefinitionReference reference(target.get());
    // The answer is the blocked state before the call: false the first time and true the second,
    // which shows that the first call reached the combo box.
    EXPECT_FALSE(reference.BlockControlHandler(true));
    EXPECT_TRUE(reference.BlockControlHandler(true));
    ASSERT_TRUE(reference.SetCurrentIndex(1));
    // Index 1 is B with data 2. Blocking stops only the control handler, so "notify B 1" is
    // missing while the journal and the event still come.
    EXPECT_THAT(m_road, ElementsAre("journal 6 combo.Units", "event B 1 2"));
}

TEST_F(ComboBoxDefinitionReferenceTest, AnIndexOutOfRangeGetsOnlyTheCombosWarning) {
    OwnerPtr<ComboBoxDefinition> target = MakeCombo();
    ComboBoxDefinitionReference reference(target.get());
    // The combo box has indexes 0 to 2. The reference leaves the range check to it, so the single
    // warning below names ComboBoxDefinition.
    EXPECT_FALSE(reference.SetCurrentIndex(5));
    EXPECT_THAT(m_log.Messages(), ElementsAre(L"索引有误"));
    EXPECT_THAT(m_log.Functions(), ElementsAre("velk::ComboBoxDefinition::SetCurrentIndex"));
    // Still the first item, which became current when the combo box was filled; the refused call
    // changed nothing and logged nothing in the road.
    EXPECT_EQ(target->GetCurrentIndex(), 0);
    EXPECT_THAT(m_road, IsEmpty());
}

TEST_F(ComboBoxDefinitionReferenceTest, AnEmptyHandlerGetsOnlyTheCombosWarning) {
    OwnerPtr<ComboBoxDefinition> target = MakeCombo();
    ComboBoxDefinitionReference reference(target.get());
    // The empty owner has to travel through the reference unchecked, because the only warning
    // allowed is the combo box's own.
    EXPECT_FALSE(reference.SetControlHandler(OwnerPtr<IComboBoxHandler>()));
    EXPECT_THAT(m_log.Messages(), ElementsAre(L"pControlHandler为空"));
    EXPECT_THAT(m_log.Functions(), ElementsAre("velk::ComboBoxDefinition::SetControlHandler"));
}

TEST_F(ComboBoxDefinitionReferenceTest, AHandlerGoesToTheCombo) {
    OwnerPtr<ComboBoxDefinition> target(new ComboBoxDefinition(kId, L"单位"));
    ComboBoxDefinitionReference reference(target.get());
    bool destroyed = false;
    EXPECT_TRUE(reference.SetControlHandler(TrackedComboBoxHandler::Make(&destroyed)));
    // Shows that the reference passed ownership on and did not destroy the handler, as an orphan
    // would.
    EXPECT_FALSE(destroyed);
    // Must happen before the test ends: destroyed is declared after target and so leaves scope
    // first, while the handler's destructor writes to it.
    target = nullptr;  // the combo box owned it
    EXPECT_TRUE(destroyed);
}

TEST_F(ComboBoxDefinitionReferenceTest, ItemDataReachesTheComboAsAnEqualValue) {
    OwnerPtr<ComboBoxDefinition> target(new ComboBoxDefinition(kId, L"单位"));
    ComboBoxDefinitionReference reference(target.get());
    ASSERT_TRUE(reference.AddItem(L"A", Any(41)));
    // Inserting at 0 moves A to index 1, giving Z, A with data 42, 41. The two values differ, so
    // data attached to the wrong item would be noticed.
    ASSERT_TRUE(reference.InsertItem(0, L"Z", Any(42)));
    EXPECT_THAT(target->GetAllItems(), ElementsAre(L"Z", L"A"));

    // Read from the combo box directly to show that the data arrived; the second read goes through
    // the reference to show that it also comes back.
    const Any first = target->GetCurrentData();
    // Fatal, because the next line dereferences the result, which is null when the Any does not
    // hold an int.
    ASSERT_NE(AnyCast<int>(first), nullptr);
    EXPECT_EQ(*AnyCast<int>(first), 42);
    ASSERT_TRUE(target->SetCurrentIndex(1));
    const Any second = reference.GetCurrentData();
    ASSERT_NE(AnyCast<int>(second), nullptr);
    EXPECT_EQ(*AnyCast<int>(second), 41);
    EXPECT_EQ(reference.GetCurrentText(), L"A");
    EXPECT_EQ(m_log.Count(), 0u);
}

}  // namespace
}  // namespace velk
