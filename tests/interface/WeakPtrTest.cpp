/*
 * Checks the bookkeeping between WeakPtr, the object it follows and the proxy they share. The
 * object holds its proxy once and each live link adds one, so the reference count and the total
 * Ref and UnRef calls show whether an operation did too much or too little. When the object dies
 * its proxy stays for the remaining links and reads null. Test access to the proxy allows it to be
 * made or looked at without going through a link.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "interface/WeakPtr.h"
#include "support/AllocationCounter.h"
#include "support/WeakReferenceableTestAccess.h"

namespace velk {
namespace {

using Proxy = WeakReferenceable::Proxy;
using Access = WeakReferenceableTestAccess;

class Target : public WeakReferenceable {};

// Ref and UnRef calls made since the mark was set.
class ProxyCalls {
public:
    // The totals are static and cover all proxies, so a test takes this mark only after its setup
    // and reads the differences.
    ProxyCalls() : m_refs(Proxy::GetTotalRefCalls()), m_unRefs(Proxy::GetTotalUnRefCalls()) {}
    long Refs() const { return Proxy::GetTotalRefCalls() - m_refs; }
    long UnRefs() const { return Proxy::GetTotalUnRefCalls() - m_unRefs; }

private:
    long m_refs;
    long m_unRefs;
};

TEST(WeakPtrTest, EveryHolderCountsOnceOnTheProxy) {
    Target target;
    // Made before any link, so the object's own hold is in place before counting starts.
    Proxy* pProxy = Access::GetOrCreateProxy(target);
    ASSERT_NE(pProxy, nullptr);
    EXPECT_EQ(pProxy->GetRefCount(), 1);  // the object's own hold
    {
        ProxyCalls calls;
        WeakPtr<Target> first(&target);
        WeakPtr<Target> copy(first);
        WeakPtr<Target> assigned;
        assigned = copy;
        // The object's own hold plus three links makes 4; leaving the scope brings it back to 1.
        EXPECT_EQ(pProxy->GetRefCount(), 4);
        EXPECT_EQ(calls.Refs(), 3);
        EXPECT_EQ(calls.UnRefs(), 0);
        EXPECT_EQ(Access::PeekProxy(target), pProxy);  // one shared proxy
        for (const WeakPtr<Target>* pLink : {&first, &copy, &assigned}) {
            EXPECT_EQ(pLink->Get(), &target);
        }
    }
    EXPECT_EQ(pProxy->GetRefCount(), 1);
}

// Dangling means that the target has been destroyed while the link still holds its proxy.
enum class Start { Empty, LinkedToA, Dangling };
enum class Assigned { A, B, Null };

struct AssignCase {
    const char* name;
    Start start;
    Assigned assigned;
    // Calls expected from the tested assignment alone, not from the setup.
    long refs;
    long unRefs;
};

class WeakPtrAssignTest : public ::testing::TestWithParam<AssignCase> {};

TEST_P(WeakPtrAssignTest, CallsRefAndUnRefOnlyWhenTheTargetChanges) {
    const AssignCase& c = GetParam();
    for (bool fromLink : {false, true}) {
        SCOPED_TRACE(fromLink ? "from a WeakPtr" : "from a raw pointer");
        Target a;
        Target b;
        // Made for every case, so that the count on A can be read even where nothing links to A.
        Proxy* pProxyA = Access::GetOrCreateProxy(a);
        WeakPtr<Target> link;
        if (c.start == Start::LinkedToA) {
            link = &a;
        } else if (c.start == Start::Dangling) {
            // Destroyed at the end of this branch, which leaves the link dangling.
            auto pGone = std::make_unique<Target>();
            link = pGone.get();
        }
        Target* pAssigned = c.assigned == Assigned::A   ? &a
                            : c.assigned == Assigned::B ? &b
                                                        : nullptr;
        // Built before the mark below, so its own Ref is not charged to the assignment.
        const WeakPtr<Target> source(pAssigned);

        ProxyCalls calls;
        if (fromLink) {
            link = source;
        } else {
            link = pAssigned;
        }
        EXPECT_EQ(calls.Refs(), c.refs);
        EXPECT_EQ(calls.UnRefs(), c.unRefs);
        EXPECT_EQ(link.Get(), pAssigned);
        EXPECT_EQ(link.HoldsProxy(), pAssigned != nullptr);
        // the object's own hold, plus the source's and the link's when both stand on A
        EXPECT_EQ(pProxyA->GetRefCount(), c.assigned == Assigned::A ? 3 : 1);
    }
}

// Assigning the same live target costs no calls. A dangling link still owes an UnRef for its old
// proxy, even when it is set to null.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeakPtrAssignTest,
    ::testing::Values(AssignCase{"EmptyGetsA", Start::Empty, Assigned::A, 1, 0},
                      AssignCase{"EmptyGetsNull", Start::Empty, Assigned::Null, 0, 0},
                      AssignCase{"SameLiveTarget", Start::LinkedToA, Assigned::A, 0, 0},
                      AssignCase{"OtherTarget", Start::LinkedToA, Assigned::B, 1, 1},
                      AssignCase{"NullReleases", Start::LinkedToA, Assigned::Null, 0, 1},
                      AssignCase{"DanglingGetsB", Start::Dangling, Assigned::B, 1, 1},
                      AssignCase{"DanglingGetsNull", Start::Dangling, Assigned::Null, 0, 1}),
    [](const ::testing::TestParamInfo<AssignCase>& info) { return info.param.name; });

TEST(WeakPtrTest, DanglingLinkReadsNullAndKeepsItsProxyUntilReleased) {
    auto pTarget = std::make_unique<Target>();
    WeakPtr<Target> link(pTarget.get());
    // A plain pointer with no hold of its own. After the target dies it stays valid only because
    // the link keeps the proxy.
    Proxy* pProxy = Access::PeekProxy(*pTarget);
    pTarget.reset();

    EXPECT_EQ(link.Get(), nullptr);
    EXPECT_FALSE(link);
    EXPECT_TRUE(link.HoldsProxy());
    EXPECT_EQ(pProxy->GetObject(), nullptr);
    EXPECT_EQ(pProxy->GetRefCount(), 1);  // the link's own hold

    ProxyCalls calls;
    // A copy follows the target, not the proxy: a dangling source gives an empty link and no Ref.
    const WeakPtr<Target> copy(link);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_FALSE(copy.HoldsProxy());
    Target other;
    WeakPtr<Target> reassigned(&other);
    // Lets go of the proxy of other and takes nothing in return, so the dead target's proxy stays
    // at 1.
    reassigned = link;
    EXPECT_EQ(reassigned.Get(), nullptr);
    EXPECT_EQ(calls.Refs(), 1);    // only the link to `other`
    EXPECT_EQ(calls.UnRefs(), 1);  // and its release
    EXPECT_EQ(pProxy->GetRefCount(), 1);
}

// The object still reads as alive through its links while its own destructors run: a definition
// announces its destruction to handlers that may follow such links.
TEST(WeakPtrTest, TargetReadsAliveDuringItsOwnDestructor) {
    struct SelfReader : WeakReferenceable {
        // This body runs before the link member and the WeakReferenceable base are destroyed, so
        // the link is usable and the proxy still names the object.
        ~SelfReader() override { sawItself = link.Get() == this; }
        WeakPtr<SelfReader> link;
        // Refers to a flag outside the object, because the result is read after the object is
        // gone.
        bool& sawItself;
        explicit SelfReader(bool& flag) : sawItself(flag) {}
    };
    bool sawItself = false;
    auto pReader = std::make_unique<SelfReader>(sawItself);
    pReader->link = pReader.get();
    WeakPtr<SelfReader> outside(pReader.get());
    pReader.reset();
    EXPECT_TRUE(sawItself);
    EXPECT_EQ(outside.Get(), nullptr);
}

TEST(WeakPtrTest, ANullProxyLeavesTheLinkEmpty) {
    Target target;
    ProxyCalls calls;
    WeakPtr<Target> assigned;
    std::size_t unmetFailures = 0;
    {
        test::AllocationFailure failure;  // the proxy cannot be made
        assigned = &target;
        // Nothing remaining means that the planned failure was used up by the request for a proxy.
        unmetFailures += failure.Remaining();
    }
    std::unique_ptr<WeakPtr<Target>> pConstructed;
    {
        // Allocated before the failure is armed, or this allocation would use it up instead.
        auto pStorage = std::make_unique<WeakPtr<Target>>();
        test::AllocationFailure failure;
        *pStorage = WeakPtr<Target>(&target);
        unmetFailures += failure.Remaining();
        pConstructed = std::move(pStorage);
    }
    EXPECT_EQ(unmetFailures, 0u);  // the proxy was asked for each time
    EXPECT_EQ(Access::PeekProxy(target), nullptr);
    EXPECT_EQ(assigned.Get(), nullptr);
    EXPECT_FALSE(assigned.HoldsProxy());
    EXPECT_FALSE(pConstructed->HoldsProxy());
    // An empty link has no proxy to release, so neither this nor the destruction below may call
    // UnRef.
    assigned = nullptr;
    pConstructed.reset();
    EXPECT_EQ(calls.Refs(), 0);
    EXPECT_EQ(calls.UnRefs(), 0);

    // A failed attempt is not remembered: the object can still get a proxy later.
    assigned = &target;  // a later request gets the proxy
    EXPECT_EQ(assigned.Get(), &target);
    EXPECT_EQ(calls.Refs(), 1);
}

TEST(WeakPtrTest, CopiedObjectsNeverShareAProxy) {
    for (bool byAssignment : {false, true}) {
        SCOPED_TRACE(byAssignment ? "copy assignment" : "copy construction");
        auto pSource = std::make_unique<Target>();
        WeakPtr<Target> toSource(pSource.get());
        Proxy* pSourceProxy = Access::PeekProxy(*pSource);

        std::unique_ptr<Target> pCopy;
        if (byAssignment) {
            pCopy = std::make_unique<Target>();
            // Gives the copy a proxy of its own before the assignment, which must leave it in
            // place. The object's hold keeps that proxy after this link goes out of scope.
            WeakPtr<Target> early(pCopy.get());
            Proxy* pOwnProxy = Access::PeekProxy(*pCopy);
            *pCopy = *pSource;
            EXPECT_EQ(Access::PeekProxy(*pCopy), pOwnProxy);
        } else {
            pCopy = std::make_unique<Target>(*pSource);
            // A copy-constructed object starts without a proxy and gets one when first linked to.
            EXPECT_EQ(Access::PeekProxy(*pCopy), nullptr);
        }
        WeakPtr<Target> toCopy(pCopy.get());
        EXPECT_NE(Access::PeekProxy(*pCopy), pSourceProxy);
        EXPECT_EQ(Access::PeekProxy(*pSource), pSourceProxy);
        // The source's own hold and toSource; nothing from the copy.
        EXPECT_EQ(pSourceProxy->GetRefCount(), 2);

        pSource.reset();
        EXPECT_EQ(toSource.Get(), nullptr);
        // With a shared proxy, the death of the source would have cleared this link too.
        EXPECT_EQ(toCopy.Get(), pCopy.get());
    }
}

TEST(WeakPtrTest, LinksCompareByTheirTargets) {
    Target a;
    Target b;
    auto pGone = std::make_unique<Target>();
    const WeakPtr<Target> toA(&a);
    const WeakPtr<Target> alsoToA(&a);
    const WeakPtr<Target> toB(&b);
    WeakPtr<Target> dangling(pGone.get());
    pGone.reset();
    const WeakPtr<Target> empty;
    EXPECT_TRUE(toA == alsoToA);
    EXPECT_TRUE(toA != toB);
    // Both targets read null, so they are equal even though only the dangling link was ever given
    // a proxy.
    EXPECT_TRUE(dangling == empty);
    EXPECT_FALSE(dangling == toA);
}

}  // namespace
}  // namespace velk
