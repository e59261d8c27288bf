// Empty and owning OwnerPtrs made and destroyed by the static initialisers of a translation unit
// other than the one holding the empty deleter.
#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>
#include <utility>

#include "interface/OwnerPtr.h"

namespace velk {
namespace {

// The empty deleter's initialiser is a constant expression, so it is constant-initialised before
// any dynamic initialiser runs; and nothing destroys it before the last static OwnerPtr.
[[maybe_unused]] constexpr OwnerPtrDeleter<std::nullptr_t, true> kConstantEmptyDeleter{};
static_assert(std::is_trivially_destructible_v<OwnerPtrDeleter<std::nullptr_t, true>>);

int g_staticProbesDestroyed = 0;

struct StaticProbe {
    ~StaticProbe() { ++g_staticProbesDestroyed; }
};

OwnerPtr<StaticProbe> g_emptyAtStaticInit;
OwnerPtr<StaticProbe> g_owningAtStaticInit(new StaticProbe());

struct StaticInitResult {
    bool emptyDeleterAnswered = false;
    bool movedFromDeleterAnswered = false;
    int destroyedByNullAssignment = 0;
};

const StaticInitResult g_staticInitResult = [] {
    StaticInitResult result;
    // Virtual calls on the empty deleter: they would fault on a deleter not yet initialised.
    result.emptyDeleterAnswered = !g_emptyAtStaticInit.GetDeleter()->IsOnHeap();
    OwnerPtr<StaticProbe> source(new StaticProbe());
    OwnerPtr<StaticProbe> target(std::move(source));
    result.movedFromDeleterAnswered = !source.GetDeleter()->IsOnHeap();
    target = nullptr;
    result.destroyedByNullAssignment = g_staticProbesDestroyed;
    return result;
}();

TEST(OwnerPtrStaticInitTest, EmptyDeleterIsUsableFromStaticInitialisers) {
    EXPECT_TRUE(g_staticInitResult.emptyDeleterAnswered);
    EXPECT_TRUE(g_staticInitResult.movedFromDeleterAnswered);
    EXPECT_EQ(g_staticInitResult.destroyedByNullAssignment, 1);
    EXPECT_FALSE(g_emptyAtStaticInit);
    ASSERT_TRUE(g_owningAtStaticInit);
    EXPECT_TRUE(g_owningAtStaticInit.GetDeleter()->IsOnHeap());
}

}  // namespace
}  // namespace velk
