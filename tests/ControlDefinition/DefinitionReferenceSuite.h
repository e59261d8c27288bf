// The behaviour every definition reference shares, as a typed test pattern. A reference joins
// from its own test file with a traits struct and
//   INSTANTIATE_TYPED_TEST_SUITE_P(YourKind, DefinitionReferenceSuite, YourKindTraits);
// written inside namespace velk (an unnamed namespace within it is fine).
//
// The traits struct (all members static):
//   using Definition  the kind's concrete definition class (the reference's target)
//   using Interface   the kind's definition interface, the reference's only base
//   using Reference   the reference class, constructible from Definition*
//   kReferenceName    "velk::YourKindDefinitionReference", the prefix of its warnings' names
//   kReferenceSource  "YourKindDefinitionReference.cpp", the file its warnings name
//   kType             the kind's ControlDefinitionType, what GetType answers
//   kHasChangeEvent   whether the reference has GetControlDefinitionChangeEvent
//   MakeTarget(id) -> OwnerPtr<Definition>            a definition with that identifier
//   DeadMessage(operation) -> std::wstring            the orphan's warning text for an operation
//   OrphanedCalls() -> std::vector<test::OrphanedCall<Interface>>
//       every operation of the interface but GetType, built with test::Rows<Interface>; each row
//       calls once and checks the neutral answer
//   using Observer    constructible from test::Road&: records into the road what the kind's own
//                     events and handlers see (an empty struct for a kind without any)
//   MakeTwin(id, observer) -> OwnerPtr<Definition>    a definition in a fixed state with the
//                     observer attached; two twins must be alike in everything StateOf shows
//   BoundCalls() -> std::vector<test::BoundCall<Interface, Definition>>
//       every operation of the interface, called through either the twin or a reference to it;
//       each answers a text of what it returned
//   StateOf(definition) -> std::string               what an operation may have changed
// The suite records the journal into the road itself.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ControlDefinition/ControlDefinitionLibrary.h"
#include "interface/Any.h"
#include "interface/AnyCast.h"
#include "interface/IControlDefinitionLibraryEvent.h"
#include "interface/IControlDefinitionLibraryEventArgs.h"
#include "interface/IControlDefinitionLibraryEventHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/JournalListener.h"
#include "support/WarningLog.h"

namespace velk {

namespace test {

// What a bound call did, in the order it happened: journal records, events, notifications.
using Road = std::vector<std::string>;

// One operation of a kind's interface called on a reference without a target: the name its
// warning carries, and the call, which checks the answer against the kind's neutral result.
template <class Interface>
struct OrphanedCall {
    std::string operation;
    std::function<::testing::AssertionResult(Interface&)> callAndCheck;
};

// One operation called through `via`, the twin itself or a reference to it; `definition` is the
// twin, for answers that point into it. Answers a text of the result.
template <class Interface, class Definition>
struct BoundCall {
    const char* name;
    std::function<std::string(Interface& via, Definition& definition)> call;
};

inline bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

template <class T>
bool IsNeutral(const T& result, const T& neutral) {
    return result == neutral;
}

inline bool IsNeutral(const Any& result, const Any&) {
    return IsEmptyAny(result);
}

template <class Interface>
struct Rows {
    // An operation whose answer must equal `neutral`.
    template <class Neutral, class Call>
    static OrphanedCall<Interface> Answers(std::string operation, Neutral neutral, Call call) {
        return {std::move(operation),
                [neutral, call](Interface& reference) -> ::testing::AssertionResult {
                    using R = std::invoke_result_t<const Call&, Interface&>;
                    const R expected = neutral;
                    const R result = call(reference);
                    if (IsNeutral(result, expected)) {
                        return ::testing::AssertionSuccess();
                    }
                    return ::testing::AssertionFailure()
                           << "answered " << ::testing::PrintToString(result);
                }};
    }

    // An operation that answers nothing.
    template <class Call>
    static OrphanedCall<Interface> AnswersNothing(std::string operation, Call call) {
        return {std::move(operation), [call](Interface& reference) -> ::testing::AssertionResult {
                    call(reference);
                    return ::testing::AssertionSuccess();
                }};
    }

    // An operation handed an owned object, which an orphan must destroy before it returns.
    // `call(reference, pDestroyed)` makes the object so that its destructor sets *pDestroyed,
    // calls the operation and answers {the result, *pDestroyed}, reading the flag within the
    // call's own full expression: a by-value parameter may live until its end, so only that
    // shows that the reference let go.
    template <class Neutral, class Call>
    static OrphanedCall<Interface> Drops(std::string operation, Neutral neutral, Call call) {
        return {std::move(operation),
                [neutral, call](Interface& reference) -> ::testing::AssertionResult {
                    bool destroyed = false;
                    const auto [result, destroyedOnReturn] = call(reference, &destroyed);
                    using R = std::decay_t<decltype(result)>;
                    if (!IsNeutral(result, static_cast<R>(neutral))) {
                        return ::testing::AssertionFailure()
                               << "answered " << ::testing::PrintToString(result);
                    }
                    if (!destroyedOnReturn) {
                        return ::testing::AssertionFailure() << "the object outlived the call";
                    }
                    return ::testing::AssertionSuccess();
                }};
    }

    // An operation checked by its own code (a pointer the caller passes, an unusual answer).
    static OrphanedCall<Interface> Checks(
        std::string operation, std::function<::testing::AssertionResult(Interface&)> check) {
        return {std::move(operation), std::move(check)};
    }
};

// Records the kind of every definition the library announces.
class LibraryTypeRecorder : public IControlDefinitionLibraryEventHandler {
public:
    void On(IControlDefinitionLibraryEventArgs* pArgs) override {
        types.push_back(pArgs->GetDefinitionType());
    }
    std::vector<ControlDefinitionType> types;
};

}  // namespace test

// A library holding one target of the kind, under kId.
template <class Kind>
class DefinitionReferenceSuite : public ::testing::Test {
protected:
    using Definition = typename Kind::Definition;
    using Reference = typename Kind::Reference;

    const std::wstring kId = L"reference.Target";

    DefinitionReferenceSuite() {
        OwnerPtr<Definition> target = Kind::MakeTarget(kId);
        m_pTarget = target.get();
        m_library.AddControlDefinition(std::move(target));
    }

    Definition* Target() const { return m_pTarget; }

    void DeleteTarget() {
        ASSERT_TRUE(m_library.DeleteControlDefinition(kId));
        m_pTarget = nullptr;
    }

    // Every operation of the table, each warning once with the kind's text, naming itself and
    // reported from its own statement in the reference's source, not from a shared helper.
    void ExpectOrphaned(Reference& reference) {
        const auto calls = Kind::OrphanedCalls();
        ASSERT_FALSE(calls.empty());
        std::set<int> lines;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const auto& call = calls[i];
            SCOPED_TRACE("row " + std::to_string(i) + ": " + call.operation);
            m_log.Clear();
            EXPECT_TRUE(call.callAndCheck(reference));
            const auto warnings = m_log.Warnings();
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].function,
                      std::string(Kind::kReferenceName) + "::" + call.operation);
            EXPECT_EQ(warnings[0].message, Kind::DeadMessage(call.operation));
            EXPECT_TRUE(test::EndsWith(warnings[0].file, std::string("/") + Kind::kReferenceSource))
                << warnings[0].file;
            EXPECT_TRUE(lines.insert(warnings[0].line).second)
                << "line " << warnings[0].line << " reported by another operation too";
        }
        m_log.Clear();
        EXPECT_EQ(reference.GetType(), Kind::kType);
        if constexpr (Kind::kHasChangeEvent) {
            EXPECT_EQ(reference.GetControlDefinitionChangeEvent(), nullptr);
        }
        EXPECT_EQ(m_log.Count(), 0u);
    }

    // Answers as bound to the fixture's target, without a warning.
    ::testing::AssertionResult IsBound(const Reference& reference) {
        m_log.Clear();
        const std::wstring id = reference.GetId();
        if (id != kId) {
            return ::testing::AssertionFailure()
                   << "answered the id " << ::testing::PrintToString(id);
        }
        if (m_log.Count() != 0u) {
            return ::testing::AssertionFailure() << m_log.Count() << " warning(s)";
        }
        return ::testing::AssertionSuccess();
    }

    ControlDefinitionLibrary m_library;
    Definition* m_pTarget = nullptr;
    test::WarningLog m_log;
};

TYPED_TEST_SUITE_P(DefinitionReferenceSuite);

TYPED_TEST_P(DefinitionReferenceSuite, EveryOperationOfAnOrphanedReferenceWarnsAndAnswersNeutral) {
    typename TypeParam::Reference reference(this->Target());
    this->DeleteTarget();
    this->ExpectOrphaned(reference);
}

TYPED_TEST_P(DefinitionReferenceSuite, AReferenceFromNullIsOrphanedFromTheStart) {
    typename TypeParam::Reference reference(nullptr);
    this->ExpectOrphaned(reference);
}

TYPED_TEST_P(DefinitionReferenceSuite, HoldsOneWeakLinkAndNothingElse) {
    using Reference = typename TypeParam::Reference;
    static_assert(sizeof(Reference) == sizeof(typename TypeParam::Interface) +
                                           sizeof(WeakPtr<typename TypeParam::Definition>));
    static_assert(std::is_base_of_v<typename TypeParam::Interface, Reference>);
}

TYPED_TEST_P(DefinitionReferenceSuite, TypeAndChangeEventNeverWarn) {
    typename TypeParam::Reference reference(this->Target());
    this->m_log.Clear();
    EXPECT_EQ(reference.GetType(), TypeParam::kType);
    if constexpr (TypeParam::kHasChangeEvent) {
        EXPECT_EQ(reference.GetControlDefinitionChangeEvent(),
                  this->Target()->GetControlDefinitionChangeEvent());
        EXPECT_NE(reference.GetControlDefinitionChangeEvent(), nullptr);
    }
    EXPECT_EQ(this->m_log.Count(), 0u);

    this->DeleteTarget();
    this->m_log.Clear();
    EXPECT_EQ(reference.GetType(), TypeParam::kType);
    if constexpr (TypeParam::kHasChangeEvent) {
        EXPECT_EQ(reference.GetControlDefinitionChangeEvent(), nullptr);
    }
    EXPECT_EQ(this->m_log.Count(), 0u);
}

TYPED_TEST_P(DefinitionReferenceSuite, BoundReferenceAnswersWhatTheTargetAnswers) {
    typename TypeParam::Reference reference(this->Target());
    EXPECT_TRUE(this->IsBound(reference));
    EXPECT_EQ(reference.GetCaption(), this->Target()->GetCaption());
    EXPECT_EQ(reference.GetTooltip(), this->Target()->GetTooltip());
    EXPECT_EQ(reference.IsVisible(), this->Target()->IsVisible());
    EXPECT_EQ(reference.IsEnabled(), this->Target()->IsEnabled());
    EXPECT_EQ(this->m_log.Count(), 0u);
}

// Every operation through a bound reference answers, changes, emits and warns exactly as the
// same call made on the definition directly.
TYPED_TEST_P(DefinitionReferenceSuite, EveryBoundOperationActsAsTheDirectCall) {
    using Definition = typename TypeParam::Definition;
    const std::wstring twinId = L"reference.Twin";
    test::Road road;
    // Stops before the road goes: the fixture's target announces its destruction after it.
    const test::JournalOnRoad journalOnRoad(road);
    typename TypeParam::Observer observer(road);
    const auto makeTwin = [&] {
        OwnerPtr<Definition> twin = TypeParam::MakeTwin(twinId, observer);
        road.clear();
        this->m_log.Clear();
        return twin;
    };
    const auto calls = TypeParam::BoundCalls();
    ASSERT_FALSE(calls.empty());
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        OwnerPtr<Definition> direct = makeTwin();
        const std::string directAnswer = c.call(*direct, *direct);
        const test::Road directRoad = road;
        const auto directWarnings = this->m_log.Messages();
        const auto directFunctions = this->m_log.Functions();

        OwnerPtr<Definition> target = makeTwin();
        typename TypeParam::Reference reference(target.get());
        EXPECT_EQ(c.call(reference, *target), directAnswer);
        EXPECT_EQ(road, directRoad);
        EXPECT_EQ(this->m_log.Messages(), directWarnings);
        EXPECT_EQ(this->m_log.Functions(), directFunctions);
        EXPECT_EQ(TypeParam::StateOf(*target), TypeParam::StateOf(*direct));
    }
}

TYPED_TEST_P(DefinitionReferenceSuite, CopiesFollowTheSameTargetAndOrphanTogether) {
    using Reference = typename TypeParam::Reference;
    Reference original(this->Target());
    Reference constructed(original);

    OwnerPtr<typename TypeParam::Definition> other = TypeParam::MakeTarget(L"reference.Other");
    Reference assigned(other.get());
    Reference& result = (assigned = original);
    EXPECT_EQ(&result, &assigned);
    const Reference& self = assigned;
    assigned = self;  // its own live target: unchanged

    EXPECT_TRUE(this->IsBound(constructed));
    EXPECT_TRUE(this->IsBound(assigned));

    this->DeleteTarget();
    this->ExpectOrphaned(original);
    this->ExpectOrphaned(constructed);
    this->ExpectOrphaned(assigned);
}

TYPED_TEST_P(DefinitionReferenceSuite, CopiesOfAnOrphanAreOrphaned) {
    using Reference = typename TypeParam::Reference;
    OwnerPtr<typename TypeParam::Definition> doomed = TypeParam::MakeTarget(L"reference.Doomed");
    Reference orphan(doomed.get());
    doomed = nullptr;

    Reference constructed(orphan);
    Reference assigned(this->Target());  // its own target lives on, yet the link follows the source
    assigned = orphan;

    this->ExpectOrphaned(constructed);
    this->ExpectOrphaned(assigned);
    EXPECT_NE(this->Target(), nullptr);
}

TYPED_TEST_P(DefinitionReferenceSuite, DestroyingOneReferenceLeavesTheOtherBound) {
    using Reference = typename TypeParam::Reference;
    Reference kept(this->Target());
    {
        OwnerPtr<Reference> dropped(new Reference(kept));
        EXPECT_TRUE(this->IsBound(*dropped));
    }
    EXPECT_TRUE(this->IsBound(kept));
    EXPECT_EQ(this->m_library.GetControlDefinition(this->kId), this->Target());
}

TYPED_TEST_P(DefinitionReferenceSuite, AReferenceInTheLibraryAnswersItsKind) {
    using Reference = typename TypeParam::Reference;
    using Types = std::vector<ControlDefinitionType>;
    ControlDefinitionLibrary referenceLibrary;
    test::LibraryTypeRecorder recorder;
    referenceLibrary.GetEvent()->Add(&recorder);

    // Registered under the id it forwards; deleting it leaves its target alone.
    ASSERT_TRUE(referenceLibrary.AddControlDefinition(
        OwnerPtr<IControlDefinition>(new Reference(this->Target()))));
    ASSERT_TRUE(referenceLibrary.DeleteControlDefinition(this->kId));
    EXPECT_EQ(recorder.types, Types{TypeParam::kType});
    EXPECT_EQ(this->m_library.GetControlDefinition(this->kId), this->Target());

    // Orphaned, it is found only under the empty id, and still answers its kind.
    ASSERT_TRUE(referenceLibrary.AddControlDefinition(
        OwnerPtr<IControlDefinition>(new Reference(this->Target()))));
    this->DeleteTarget();
    this->m_log.Clear();
    IControlDefinition* pStored = referenceLibrary.GetControlDefinition(L"");
    ASSERT_NE(pStored, nullptr);
    EXPECT_EQ(pStored->GetType(), TypeParam::kType);
    EXPECT_TRUE(referenceLibrary.DeleteControlDefinition(L""));
    EXPECT_EQ(recorder.types, (Types{TypeParam::kType, TypeParam::kType}));
}

REGISTER_TYPED_TEST_SUITE_P(DefinitionReferenceSuite,
                            EveryOperationOfAnOrphanedReferenceWarnsAndAnswersNeutral,
                            AReferenceFromNullIsOrphanedFromTheStart,
                            HoldsOneWeakLinkAndNothingElse, TypeAndChangeEventNeverWarn,
                            BoundReferenceAnswersWhatTheTargetAnswers,
                            EveryBoundOperationActsAsTheDirectCall,
                            CopiesFollowTheSameTargetAndOrphanTogether, CopiesOfAnOrphanAreOrphaned,
                            DestroyingOneReferenceLeavesTheOtherBound,
                            AReferenceInTheLibraryAnswersItsKind);

}  // namespace velk
