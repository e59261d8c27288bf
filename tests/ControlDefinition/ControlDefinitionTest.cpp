/*
 * Checks the state a ControlDefinition holds by itself: its strings, its two flags and its type,
 * read back through the getters after construction and after setter calls. Each test builds its
 * own definition, so the tests share no state and can run in any order. Beyond storing values,
 * they check that a setter leaves the neighbouring values alone and that a subclass can replace
 * the enabled answer.
 */
#include "ControlDefinition/ControlDefinition.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velk {
namespace {

TEST(ControlDefinitionTest, StartsVisibleAndEnabledWithTheGivenStrings) {
    const ControlDefinition definition(L"combo.Units", L"单位", L"Choose the units");
    EXPECT_EQ(definition.GetId(), L"combo.Units");
    EXPECT_EQ(definition.GetCaption(), L"单位");
    EXPECT_EQ(definition.GetTooltip(), L"Choose the units");
    EXPECT_TRUE(definition.IsVisible());
    EXPECT_TRUE(definition.IsEnabled());
    EXPECT_EQ(definition.GetType(), -1);
}

// Pairs a setter with its getter so one loop covers both flags; the name tells the rows apart in a
// failure.
struct FlagSetter {
    const char* name;
    std::function<bool(ControlDefinition&, bool)> set;
    std::function<bool(const ControlDefinition&)> get;
};

TEST(ControlDefinitionTest, FlagSettersStoreAndAnswerTrueEvenForTheSameValue) {
    const FlagSetter setters[] = {
        {"SetVisible", [](ControlDefinition& d, bool v) { return d.SetVisible(v); },
         [](const ControlDefinition& d) { return d.IsVisible(); }},
        {"SetEnabled", [](ControlDefinition& d, bool v) { return d.SetEnabled(v); },
         [](const ControlDefinition& d) { return d.IsEnabled(); }},
    };
    for (const FlagSetter& setter : setters) {
        SCOPED_TRACE(setter.name);
        ControlDefinition definition(L"id", L"caption", L"tooltip");
        // Starting from true, this covers both repeats and both changes; a setter answering "did
        // it change" would fail on the first and third values.
        for (bool value : {true, false, false, true}) {
            EXPECT_TRUE(setter.set(definition, value));
            EXPECT_EQ(setter.get(definition), value);
        }
    }
}

TEST(ControlDefinitionTest, FlagsAreIndependent) {
    ControlDefinition definition(L"id", L"caption", L"tooltip");
    definition.SetVisible(false);
    EXPECT_TRUE(definition.IsEnabled());
    // Restored first, so the last check fails only if SetEnabled touches visibility.
    definition.SetVisible(true);
    definition.SetEnabled(false);
    EXPECT_TRUE(definition.IsVisible());
}

TEST(ControlDefinitionTest, SetCaptionReplacesOnlyTheCaption) {
    // Caption and tooltip start equal, which shows they are stored separately.
    ControlDefinition definition(L"id", L"caption", L"caption");
    EXPECT_TRUE(definition.SetCaption(L"新标题"));
    EXPECT_TRUE(definition.SetCaption(L"新标题"));
    EXPECT_EQ(definition.GetCaption(), L"新标题");
    EXPECT_EQ(definition.GetTooltip(), L"caption");
    EXPECT_EQ(definition.GetId(), L"id");
    // An empty caption is stored like any other.
    EXPECT_TRUE(definition.SetCaption(L""));
    EXPECT_EQ(definition.GetCaption(), L"");
}

// IsEnabled is the one overridable answer.
class AlwaysDisabled : public ControlDefinition {
public:
    AlwaysDisabled() : ControlDefinition(L"id", L"caption", L"tooltip") {}
    bool IsEnabled() const override { return false; }
};

TEST(ControlDefinitionTest, IsEnabledIsOverridable) {
    AlwaysDisabled derived;
    const ControlDefinition& base = derived;
    EXPECT_FALSE(base.IsEnabled());
}

}  // namespace
}  // namespace velk
