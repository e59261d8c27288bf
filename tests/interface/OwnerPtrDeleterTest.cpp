// The three forms of deleter, through the interface sibling libraries call them by.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "interface/OwnerPtr.h"
#include "support/AllocationCounter.h"

namespace velk {
namespace {

using test::AllocationCounter;

int g_destroyed = 0;

struct Probe {
    ~Probe() { ++g_destroyed; }
};

struct Form {
    const char* name;
    std::function<DeleterBase*(Probe*)> make;  // over the probe when it holds one
    bool holdsObject;
    bool onHeap;
};

class OwnerPtrDeleterTest : public ::testing::TestWithParam<Form> {
protected:
    void SetUp() override { g_destroyed = 0; }
};

TEST_P(OwnerPtrDeleterTest, BehavesAsItsForm) {
    const Form& form = GetParam();
    auto* pProbe = new Probe();
    DeleterBase* pDeleter = form.make(pProbe);
    EXPECT_EQ(pDeleter->IsOnHeap(), form.onHeap);

    pDeleter->DeleteObject();
    pDeleter->DeleteObject();  // the field was nulled: nothing more to destroy
    EXPECT_EQ(g_destroyed, form.holdsObject ? 1 : 0);
    if (!form.holdsObject) {
        delete pProbe;
    }

    // A new heap deleter of the same object type, holding nothing.
    DeleterBase* pEmpty = pDeleter->CreateEmpty();
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_NE(pEmpty, pDeleter);
    EXPECT_TRUE(pEmpty->IsOnHeap());
    g_destroyed = 0;
    pEmpty->DeleteObject();
    EXPECT_EQ(g_destroyed, 0);
    AllocationCounter counter;
    pEmpty->DeleteSelf();
    EXPECT_EQ(counter.DeleteCount(), 1u);

    counter.Restart();
    pDeleter->DeleteSelf();  // frees a heap deleter, leaves a static one alone
    EXPECT_EQ(counter.DeleteCount(), form.onHeap ? 1u : 0u);
}

TEST(OwnerPtrDeleterReleaseTest, ReleaseObjectForgetsWithoutDestroying) {
    g_destroyed = 0;
    Probe probe;
    DeleterBase* pDeleter = new OwnerPtrDeleter<Probe>(&probe);
    pDeleter->ReleaseObject();
    pDeleter->DeleteObject();
    EXPECT_EQ(g_destroyed, 0);
    pDeleter->DeleteSelf();
}

INSTANTIATE_TEST_SUITE_P(
    Forms, OwnerPtrDeleterTest,
    ::testing::Values(
        Form{"HeapOverConcreteType",
             [](Probe* p) -> DeleterBase* { return new OwnerPtrDeleter<Probe>(p); }, true, true},
        Form{"StaticEmpty", [](Probe*) { return GetEmptyOwnerPtrDeleter(); }, false, false},
        Form{"HeapOverNullptr",
             [](Probe*) -> DeleterBase* { return new OwnerPtrDeleter<std::nullptr_t>(); }, false,
             true}),
    [](const ::testing::TestParamInfo<Form>& info) { return info.param.name; });

}  // namespace
}  // namespace velk
