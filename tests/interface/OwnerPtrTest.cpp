/*
 * Follows an object and its deleter through construction, moves, conversion, release and
 * destruction of OwnerPtr. Destructors add to a shared counter, and AllocationCounter shows how
 * many blocks were made or freed, so a leaked deleter or a second destruction changes a number. An
 * owning pointer costs one heap deleter, while an empty one uses a static deleter that is not
 * freed. The later tests look at order: what the old object sees of its owner while it dies, and
 * what happens when it owns the pointer that replaces it.
 */
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "interface/OwnerPtr.h"
#include "support/AllocationCounter.h"

namespace velk {
namespace {

using test::AllocationCounter;

// Shared by the destructors of Tracked, Concrete and Node. The fixture zeroes it before each test,
// and tests that loop zero it again on each pass.
int g_destroyed = 0;

class Tracked {
public:
    virtual ~Tracked() { ++g_destroyed; }
};

// An empty OwnerPtr is recognised by its deleter, which reports that it is not on the heap.
bool HoldsStaticDeleter(const DeleterBase* pDeleter) {
    return !pDeleter->IsOnHeap();
}

class OwnerPtrTest : public ::testing::Test {
protected:
    void SetUp() override { g_destroyed = 0; }
};

TEST_F(OwnerPtrTest, EmptyAllocatesNothingAndAdoptingAllocatesOneDeleter) {
    // Made before the counter starts, so the one allocation seen on adoption is the deleter's and
    // not the object's.
    auto* pRaw = new Tracked();
    AllocationCounter counter;
    OwnerPtr<Tracked> byDefault;
    OwnerPtr<Tracked> fromNull(nullptr);
    OwnerPtr<Tracked> fromNullRaw(static_cast<Tracked*>(nullptr));
    const std::size_t emptyNews = counter.NewCount();
    OwnerPtr<Tracked> adopted(pRaw);
    // Subtracting the earlier reading leaves only what adopting allocated.
    const std::size_t adoptNews = counter.NewCount() - emptyNews;

    EXPECT_EQ(emptyNews, 0u);
    EXPECT_EQ(adoptNews, 1u);
    for (const OwnerPtr<Tracked>* pEmpty : {&byDefault, &fromNull, &fromNullRaw}) {
        EXPECT_FALSE(*pEmpty);
        EXPECT_EQ(pEmpty->get(), nullptr);
        EXPECT_TRUE(HoldsStaticDeleter(pEmpty->GetDeleter()));
    }
    EXPECT_EQ(adopted.get(), pRaw);
    EXPECT_TRUE(adopted.GetDeleter()->IsOnHeap());
}

TEST_F(OwnerPtrTest, MoveConstructionTakesObjectAndDeleterAndLeavesSourceInert) {
    auto* pRaw = new Tracked();
    // The optional lets the test destroy the source at a chosen moment, while the target still
    // owns the object.
    std::optional<OwnerPtr<Tracked>> source(std::in_place, pRaw);
    const DeleterBase* pDeleter = source->GetDeleter();

    AllocationCounter counter;
    OwnerPtr<Tracked> target(std::move(*source));
    source.reset();  // destroying the moved-from pointer touches neither object nor deleter
    EXPECT_EQ(counter.NewCount(), 0u);
    EXPECT_EQ(counter.DeleteCount(), 0u);
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(target.get(), pRaw);
    // The same deleter travels with the object; a move makes no new one.
    EXPECT_EQ(target.GetDeleter(), pDeleter);

    counter.Restart();
    target = nullptr;
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(counter.DeleteCount(), 2u);  // the object and its deleter
}

TEST_F(OwnerPtrTest, MovedFromReadsEmpty) {
    OwnerPtr<Tracked> source(new Tracked());
    OwnerPtr<Tracked> target(std::move(source));
    EXPECT_FALSE(source);  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(!source);
    EXPECT_EQ(source.get(), nullptr);
    EXPECT_TRUE(HoldsStaticDeleter(source.GetDeleter()));
}

TEST_F(OwnerPtrTest, MoveIntoItselfKeepsObjectAlive) {
    auto* pRaw = new Tracked();
    OwnerPtr<Tracked> p(pRaw);
    const DeleterBase* pDeleter = p.GetDeleter();
    // Moving through a second name keeps the self-move out of sight of compiler warnings.
    OwnerPtr<Tracked>& alias = p;

    AllocationCounter counter;
    // Deleting the old contents before taking the new would destroy the object p is about to keep.
    // No delete may happen, and the object and deleter must stay in place.
    p = std::move(alias);
    EXPECT_EQ(counter.DeleteCount(), 0u);
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(p.get(), pRaw);
    EXPECT_EQ(p.GetDeleter(), pDeleter);
}

TEST_F(OwnerPtrTest, MoveAssignmentDestroysOnlyTheOldObjectAndTakesTheSourcesDeleter) {
    struct Case {
        bool targetOwns;
        bool sourceOwns;
    };
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "target owns " << c.targetOwns << ", source owns " << c.sourceOwns);
        g_destroyed = 0;
        // Both arms have type Tracked*, so an empty target is also built through the raw pointer
        // constructor.
        OwnerPtr<Tracked> target(c.targetOwns ? new Tracked() : nullptr);
        Tracked* pNew = c.sourceOwns ? new Tracked() : nullptr;
        OwnerPtr<Tracked> source(pNew);
        const DeleterBase* pSourceDeleter = source.GetDeleter();

        AllocationCounter counter;
        target = std::move(source);
        EXPECT_EQ(counter.NewCount(), 0u);
        // An owning target frees two blocks, the old object and its heap deleter. An empty one
        // frees none, whatever the source holds.
        EXPECT_EQ(counter.DeleteCount(), c.targetOwns ? 2u : 0u);
        EXPECT_EQ(g_destroyed, c.targetOwns ? 1 : 0);
        EXPECT_EQ(target.get(), pNew);
        // With an empty source this is the static deleter, so the target ends up just as empty.
        EXPECT_EQ(target.GetDeleter(), pSourceDeleter);
        EXPECT_EQ(source.get(), nullptr);  // NOLINT(bugprone-use-after-move)
        EXPECT_TRUE(HoldsStaticDeleter(source.GetDeleter()));
    }
}

TEST_F(OwnerPtrTest, AssigningNullDestroysOnceAndEmpties) {
    for (bool owns : {true, false}) {
        SCOPED_TRACE(owns ? "owning" : "empty");
        g_destroyed = 0;
        OwnerPtr<Tracked> p(owns ? new Tracked() : nullptr);
        AllocationCounter counter;
        p = nullptr;
        EXPECT_EQ(g_destroyed, owns ? 1 : 0);
        EXPECT_EQ(counter.DeleteCount(), owns ? 2u : 0u);
        EXPECT_FALSE(p);
        EXPECT_TRUE(HoldsStaticDeleter(p.GetDeleter()));
        // A second null assignment finds nothing to destroy, so the count stays where the first
        // one left it.
        p = nullptr;
        EXPECT_EQ(g_destroyed, owns ? 1 : 0);
    }
}

TEST_F(OwnerPtrTest, ReleaseGivesTheObjectUpWithoutDestroyingIt) {
    auto* pRaw = new Tracked();
    OwnerPtr<Tracked> p(pRaw);
    AllocationCounter counter;
    // From here on the caller owns the object and must delete it; the OwnerPtr frees its own
    // deleter at once.
    Tracked* pReleased = p.Release();
    EXPECT_EQ(pReleased, pRaw);
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(counter.DeleteCount(), 1u);  // its deleter only
    EXPECT_FALSE(p);
    EXPECT_TRUE(HoldsStaticDeleter(p.GetDeleter()));

    counter.Restart();
    // Releasing an empty pointer gives null and frees nothing, since the deleter it holds is the
    // static one.
    EXPECT_EQ(p.Release(), nullptr);
    EXPECT_EQ(counter.DeleteCount(), 0u);
    delete pReleased;
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(OwnerPtrTest, AdoptingWithoutADeleterDestroysTheObjectAndThrows) {
    auto* pRaw = new Tracked();
    bool threw = false;
    {
        // Starts after the object is made, so the allocation that fails is the deleter's. The
        // scope ends before the expectations, which may need memory themselves.
        test::AllocationFailure failure;  // the deleter cannot be had
        try {
            // Ownership passes as soon as the constructor is called, even if it throws: the object
            // is destroyed on the way out, and the caller must not delete it again.
            const OwnerPtr<Tracked> p(pRaw);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(g_destroyed, 1);
}

// Bases without a virtual destructor: only a deleter over the concrete type destroys correctly,
// and the second base sits at another address than the object.
struct PlainBase {
    int plain = 1;
};
struct SecondBase {
    int second = 2;
};
struct Concrete : PlainBase, SecondBase {
    ~Concrete() { ++g_destroyed; }
    int own = 3;
};

// Inherits the fixture above for its SetUp, so each typed test starts with a zero count.
template <class Base>
class OwnerPtrConversionTest : public OwnerPtrTest {};
using ConversionBases = ::testing::Types<PlainBase, SecondBase>;
TYPED_TEST_SUITE(OwnerPtrConversionTest, ConversionBases);

TYPED_TEST(OwnerPtrConversionTest, ConstructionKeepsTheConcreteDeleter) {
    auto* pRaw = new Concrete();
    OwnerPtr<Concrete> concrete(pRaw);
    const DeleterBase* pDeleter = concrete.GetDeleter();
    {
        AllocationCounter counter;
        OwnerPtr<TypeParam> base(std::move(concrete));
        EXPECT_EQ(counter.NewCount(), 0u);
        // For SecondBase the cast gives an address past the PlainBase part, so get() differs from
        // pRaw while the deleter stays the one made for Concrete.
        EXPECT_EQ(base.get(), static_cast<TypeParam*>(pRaw));
        EXPECT_EQ(base.GetDeleter(), pDeleter);
        EXPECT_FALSE(concrete);  // NOLINT(bugprone-use-after-move)
    }
    // Only the destructor of Concrete counts, so 1 shows that the whole object was destroyed,
    // although the pointer's type was a base without a virtual destructor.
    EXPECT_EQ(g_destroyed, 1);
}

TYPED_TEST(OwnerPtrConversionTest, AssignmentKeepsTheConcreteDeleterAndDestroysTheOld) {
    auto* pRaw = new Concrete();
    OwnerPtr<Concrete> concrete(pRaw);
    const DeleterBase* pDeleter = concrete.GetDeleter();
    {
        // Adopting a Concrete directly as a base also has to remember the concrete type, or its
        // destructor would not be counted below.
        OwnerPtr<TypeParam> base(new Concrete());
        base = std::move(concrete);
        EXPECT_EQ(g_destroyed, 1);  // the one it owned before
        EXPECT_EQ(base.get(), static_cast<TypeParam*>(pRaw));
        EXPECT_EQ(base.GetDeleter(), pDeleter);
        EXPECT_FALSE(concrete);  // NOLINT(bugprone-use-after-move)
    }
    EXPECT_EQ(g_destroyed, 2);
}

// An object destroyed by an OwnerPtr reads, from its destructor, the OwnerPtr that owned it and
// the one whose contents replace it.
class Node;
class DerivedNode;

// A test fills in the pointers and the source kind; the first Node destroyed after that fills in
// the rest. A null pOwner turns the recording off.
struct Observed {
    const OwnerPtr<Node>* pOwner = nullptr;
    const void* pSource = nullptr;  // an OwnerPtr<Node> or OwnerPtr<DerivedNode>
    // Must agree with what pSource addresses, since the destructor casts the untyped pointer back
    // according to this flag.
    bool sourceIsDerived = false;
    bool ran = false;
    const Node* ownerObject = nullptr;
    // Starts at the opposite of the expected reading, so the default cannot pass for an
    // observation.
    bool ownerDeleterOnHeap = true;
    const void* sourceObject = nullptr;
};
Observed g_observed;

class Node {
public:
    // Defined below DerivedNode, so that its body is compiled with both classes complete.
    virtual ~Node();
    OwnerPtr<Node> m_next;
    OwnerPtr<DerivedNode> m_nextDerived;
};

class DerivedNode : public Node {};

Node::~Node() {
    ++g_destroyed;
    // Only the first destruction under observation is recorded. Nodes that die later, such as the
    // sources at the end of the test, just add to the count.
    if (g_observed.pOwner == nullptr || g_observed.ran) {
        return;
    }
    g_observed.ran = true;
    g_observed.ownerObject = g_observed.pOwner->get();
    g_observed.ownerDeleterOnHeap = g_observed.pOwner->GetDeleter()->IsOnHeap();
    if (g_observed.pSource != nullptr) {
        g_observed.sourceObject =
            g_observed.sourceIsDerived
                ? static_cast<const void*>(
                      static_cast<const OwnerPtr<DerivedNode>*>(g_observed.pSource)->get())
                : static_cast<const void*>(
                      static_cast<const OwnerPtr<Node>*>(g_observed.pSource)->get());
    }
}

enum class Removal { Destroy, AssignNull, MoveAssign, ConvertingMoveAssign };

class OwnerPtrDetachTest : public OwnerPtrTest, public ::testing::WithParamInterface<Removal> {
protected:
    void SetUp() override {
        OwnerPtrTest::SetUp();
        g_observed = Observed();
    }
    // pOwner addresses a local of the finished test; clearing it keeps Nodes destroyed later from
    // reading through it.
    void TearDown() override { g_observed = Observed(); }
};

TEST_P(OwnerPtrDetachTest, OldObjectSeesItsOwnerEmptyWhileItIsDestroyed) {
    std::optional<OwnerPtr<Node>> owner(std::in_place, new Node());
    OwnerPtr<Node> sameTypeSource(new DerivedNode());
    OwnerPtr<DerivedNode> derivedSource(new DerivedNode());
    const Node* pNew = nullptr;
    // Set once all three pointers exist. It addresses the OwnerPtr inside the optional, not the
    // Node.
    g_observed.pOwner = &*owner;

    switch (GetParam()) {
        case Removal::Destroy:
            // Here the OwnerPtr is read while its own destructor is running, so it has to empty
            // itself before it calls the deleter.
            owner.reset();
            break;
        case Removal::AssignNull:
            *owner = nullptr;
            break;
        case Removal::MoveAssign:
            pNew = sameTypeSource.get();
            g_observed.pSource = &sameTypeSource;
            *owner = std::move(sameTypeSource);
            break;
        case Removal::ConvertingMoveAssign:
            pNew = derivedSource.get();
            g_observed.pSource = &derivedSource;
            g_observed.sourceIsDerived = true;
            *owner = std::move(derivedSource);
            break;
    }

    // Without a recorded run the null readings below would only be the defaults.
    ASSERT_TRUE(g_observed.ran);
    EXPECT_EQ(g_observed.ownerObject, nullptr);
    EXPECT_FALSE(g_observed.ownerDeleterOnHeap);
    EXPECT_EQ(g_observed.sourceObject, nullptr);  // the source was emptied first
    EXPECT_EQ(g_destroyed, 1);
    // After Destroy the optional is empty and there is nothing to compare; after AssignNull pNew
    // is still null, which is what get() must give.
    if (owner) {
        EXPECT_EQ(owner->get(), pNew);  // the new contents are installed afterwards
    }
}

std::string RemovalName(const ::testing::TestParamInfo<Removal>& info) {
    switch (info.param) {
        case Removal::Destroy:
            return "Destroy";
        case Removal::AssignNull:
            return "AssignNull";
        case Removal::MoveAssign:
            return "MoveAssign";
        case Removal::ConvertingMoveAssign:
            return "ConvertingMoveAssign";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(AllRemovals, OwnerPtrDetachTest,
                         ::testing::Values(Removal::Destroy, Removal::AssignNull,
                                           Removal::MoveAssign, Removal::ConvertingMoveAssign),
                         RemovalName);

// The source is a member of the object being replaced and dies with it. The assignment must
// therefore take the source's contents before it destroys the old object, or it would read freed
// memory and lose the rest of the chain.
TEST_F(OwnerPtrTest, MoveAssignmentFromAPointerOwnedByTheReplacedObject) {
    for (bool converting : {false, true}) {
        SCOPED_TRACE(converting ? "converting" : "same type");
        g_destroyed = 0;
        OwnerPtr<Node> head(new Node());
        auto* pSecond = new DerivedNode();
        // Builds a chain of three: the head owns this second node, and the second owns the third.
        pSecond->m_next = OwnerPtr<Node>(new Node());
        const Node* pThird = pSecond->m_next.get();
        if (converting) {
            head->m_nextDerived = OwnerPtr<DerivedNode>(pSecond);
            head = std::move(head->m_nextDerived);
        } else {
            head->m_next = OwnerPtr<Node>(pSecond);
            head = std::move(head->m_next);
        }
        // Only the first node is gone: its link was emptied before it died, so the second was not
        // destroyed with it.
        EXPECT_EQ(g_destroyed, 1);
        ASSERT_EQ(head.get(), pSecond);
        EXPECT_EQ(head->m_next.get(), pThird);

        // Drops the second node and leaves the third as head, which takes the count to 2; the null
        // assignment after it makes 3.
        head = std::move(head->m_next);  // once more, down to the last
        EXPECT_EQ(g_destroyed, 2);
        ASSERT_EQ(head.get(), pThird);
        head = nullptr;
        EXPECT_EQ(g_destroyed, 3);
    }
}

}  // namespace
}  // namespace velk
