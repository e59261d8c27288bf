/*
 * Stores values no wider than a pointer in Any and checks what its copies, assignments and resets
 * leave behind, through AnyCast and the public policy and object fields. The typed suite runs one
 * sequence over four value types and expects no allocation. Later tests use a hand-written policy
 * that counts clones and deletes, which makes visible when an Any ends the value it holds.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <typeinfo>

#include "interface/Any.h"
#include "interface/AnyCast.h"
#include "interface/IControlDefinitionChangeEventArgs.h"
#include "support/AllocationCounter.h"

namespace velk {
namespace {

using test::AllocationCounter;

// Gives a non-null interface pointer without an implementing object. It really addresses an int,
// so it may be stored and compared but never dereferenced. The static keeps the address valid for
// the whole run.
IControlDefinitionChangeEventArgs* SomeArgsAddress() {
    static int s_anything = 0;
    return reinterpret_cast<IControlDefinitionChangeEventArgs*>(&s_anything);
}

// Left undefined, so a type added to WordValues without its own Sample fails to compile.
template <class T>
struct Sample;
template <>
struct Sample<int> {
    static int Value() { return -123456; }
};
template <>
struct Sample<double> {
    static double Value() { return 2.718281828459045; }
};
template <>
struct Sample<bool> {
    static bool Value() { return true; }
};
template <>
struct Sample<IControlDefinitionChangeEventArgs*> {
    static IControlDefinitionChangeEventArgs* Value() { return SomeArgsAddress(); }
};

template <class T>
class AnyValueTest : public ::testing::Test {};
using WordValues = ::testing::Types<int, double, bool, IControlDefinitionChangeEventArgs*>;
TYPED_TEST_SUITE(AnyValueTest, WordValues);

TYPED_TEST(AnyValueTest, KeepsItsValueThroughCopiesAndWithoutAllocating) {
    const TypeParam value = Sample<TypeParam>::Value();
    anyimpl::IPolicy* const pPolicy = anyimpl::GetPolicy<TypeParam>();

    AllocationCounter counter;
    const Any held(value);
    Any copied(held);
    Any assigned;
    assigned = held;
    // The reference makes the next line a self-assignment without writing the same name on both
    // sides, which some compilers warn about.
    Any& alias = assigned;
    assigned = alias;
    Any reset(held);
    reset.Reset();
    // Read before the first expectation, since the test framework may allocate and would spoil the
    // count.
    const std::size_t news = counter.NewCount();

    for (const Any* pAny : std::initializer_list<const Any*>{&held, &copied, &assigned}) {
        EXPECT_EQ(pAny->policy, pPolicy);
        const TypeParam* pValue = AnyCast<TypeParam>(*pAny);
        ASSERT_NE(pValue, nullptr);
        EXPECT_EQ(*pValue, value);
    }
    EXPECT_TRUE(IsEmptyAny(reset));
    // A reset Any goes back to the policy of empty_any, not to a null policy pointer.
    EXPECT_EQ(reset.policy, anyimpl::GetPolicy<anyimpl::empty_any>());
    EXPECT_EQ(AnyCast<TypeParam>(reset), nullptr);
    EXPECT_EQ(news, 0u);
}

TEST(AnyTest, EmptyAndMistypedReadsAreNull) {
    const Any empty;
    EXPECT_TRUE(IsEmptyAny(empty));
    EXPECT_EQ(AnyCast<int>(empty), nullptr);
    const Any number(7);
    EXPECT_FALSE(IsEmptyAny(number));
    // The stored type must match exactly: an int 7 is not readable as unsigned, although the value
    // fits, nor as long or double by conversion.
    EXPECT_EQ(AnyCast<unsigned>(number), nullptr);
    EXPECT_EQ(AnyCast<long>(number), nullptr);
    EXPECT_EQ(AnyCast<double>(number), nullptr);
}

TEST(AnyTest, AssignmentReplacesTheTypeAndValue) {
    Any any(SomeArgsAddress());
    any = Any(false);
    // The stored value is false, so this null check is what tells a held false from a failed cast.
    ASSERT_NE(AnyCast<bool>(any), nullptr);
    EXPECT_FALSE(*AnyCast<bool>(any));
    EXPECT_EQ(AnyCast<IControlDefinitionChangeEventArgs*>(any), nullptr);
    any = Any();
    EXPECT_TRUE(IsEmptyAny(any));
}

// No other test here puts this type in an Any, so a policy built on the heap at first use would
// show up as an allocation.
enum class FirstUsedHere { Value = 42 };

TEST(AnyTest, FirstUseOfAPolicyAllocatesNothing) {
    AllocationCounter counter;
    const Any any(FirstUsedHere::Value);
    const std::size_t news = counter.NewCount();
    EXPECT_EQ(news, 0u);
    ASSERT_NE(AnyCast<FirstUsedHere>(any), nullptr);
    EXPECT_EQ(*AnyCast<FirstUsedHere>(any), FirstUsedHere::Value);
}

TEST(AnyTest, OnePolicyPerTypeAndItsSizes) {
    EXPECT_EQ(anyimpl::GetPolicy<int>(), anyimpl::GetPolicy<int>());
    EXPECT_NE(static_cast<void*>(anyimpl::GetPolicy<int>()),
              static_cast<void*>(anyimpl::GetPolicy<unsigned>()));
    EXPECT_EQ(anyimpl::GetPolicy<anyimpl::empty_any>()->GetSize(), 1u);
    // Eight bytes assumes a 64-bit build.
    EXPECT_EQ(anyimpl::GetPolicy<IControlDefinitionChangeEventArgs*>()->GetSize(), 8u);
    EXPECT_EQ(anyimpl::GetPolicy<IControlDefinitionChangeEventArgs*>()->GetTypeHash(),
              typeid(IControlDefinitionChangeEventArgs*).hash_code());

    IControlDefinitionChangeEventArgs* pArgs = SomeArgsAddress();
    // A null destination has to be tolerated; returning from the call is the whole check.
    anyimpl::GetPolicy<IControlDefinitionChangeEventArgs*>()->CopyFromValue(&pArgs, nullptr);
    void* word = nullptr;
    anyimpl::GetPolicy<IControlDefinitionChangeEventArgs*>()->CopyFromValue(&pArgs, &word);
    EXPECT_EQ(word, static_cast<void*>(pArgs));
    // The pointer value lives in the word itself, so GetValue gives the address of the word and
    // not the address stored in it.
    EXPECT_EQ(anyimpl::GetPolicy<IControlDefinitionChangeEventArgs*>()->GetValue(&word), &word);
}

// A policy of the kind sibling libraries supply: StaticDelete really ends the held value.
class ReleasingPolicy final : public anyimpl::IPolicy {
public:
    std::size_t GetSize() override { return sizeof(void*); }
    // Counts and nulls but frees nothing, because the tests point object at a local int.
    void StaticDelete(void** object) override {
        ++deletes;
        *object = nullptr;
    }
    void CopyFromValue(void const* source, void** destination) override {
        *destination = *static_cast<void* const*>(source);
    }
    // Copies only the address, so the source and its clone share one int and each still owes one
    // StaticDelete.
    void Clone(void* const* source, void** destination) override {
        ++clones;
        *destination = *source;
    }
    void Move(void* const* source, void** destination) override { *destination = *source; }
    void* GetValue(void** object) override { return object; }
    std::size_t GetTypeHash() override { return typeid(ReleasingPolicy).hash_code(); }

    int deletes = 0;
    int clones = 0;
};

TEST(AnyTest, SelfAssignmentKeepsAValueWhosePolicyReleases) {
    // Declared before the Any, so that it is still alive when the Any's destructor calls through
    // it.
    ReleasingPolicy policy;
    int value = 5;
    Any any;
    any.policy = &policy;
    any.object = &value;

    Any& alias = any;
    // Releasing the old value before cloning would null the very object being copied; zero deletes
    // and an unchanged address rule that out.
    any = alias;
    EXPECT_EQ(policy.deletes, 0);
    EXPECT_EQ(any.policy, &policy);
    EXPECT_EQ(any.object, &value);

    any.Reset();
    EXPECT_EQ(policy.deletes, 1);
    EXPECT_TRUE(IsEmptyAny(any));
}

TEST(AnyTest, CopiesCloneAndEveryEndReleasesThroughTheHeldPolicy) {
    ReleasingPolicy policy;
    int value = 5;
    {
        // The inner scope ends all three Anys while the policy and its counters are still there to
        // be read.
        Any source;
        source.policy = &policy;
        source.object = &value;
        Any copied(source);
        EXPECT_EQ(policy.clones, 1);
        EXPECT_EQ(copied.object, &value);

        Any assigned(SomeArgsAddress());
        assigned = source;
        EXPECT_EQ(policy.clones, 2);
        EXPECT_EQ(policy.deletes, 0);  // the old value was under the pointer policy
        // Ends the second clone, the first delete counted here. The two Anys still under this
        // policy, source and copied, bring the total to 3 when the scope closes.
        assigned = Any(3);
        EXPECT_EQ(policy.deletes, 1);
        EXPECT_EQ(*AnyCast<int>(assigned), 3);
    }
    EXPECT_EQ(policy.deletes, 3);  // source and copied at their end
}

}  // namespace
}  // namespace velk
