/*
 * Searches a fixed list of owning pointers, some of them empty, with std::find_if and the
 * predicate, and checks both the index found and the warnings left in the log. An empty element is
 * reported and skipped, so the number of warnings tells how many were passed before the search
 * stopped. The cases come from a table, and a separate test covers the lifetime of the identifier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/OwnerPtr.h"
#include "interface/PublicDirty/FindByIdPredicate.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

class Item {
public:
    explicit Item(std::wstring id) : m_id(std::move(id)) {}
    std::wstring GetId() const { return m_id; }

private:
    std::wstring m_id;
};

using ItemPtr = OwnerPtr<Item>;

struct SearchCase {
    const char* name;
    const wchar_t* id;
    int expectedIndex;  // -1: not found
    // Each empty element visited before the search ends adds one warning.
    std::size_t emptyElementsPassed;
};

class FindPtrBIdPredicateTest : public ::testing::TestWithParam<SearchCase> {};

// [empty, "a", empty, "B", "b", "a"]
std::vector<ItemPtr> MakeItems() {
    std::vector<ItemPtr> items;
    items.emplace_back();
    items.emplace_back(new Item(L"a"));
    items.emplace_back();
    items.emplace_back(new Item(L"B"));
    items.emplace_back(new Item(L"b"));
    items.emplace_back(new Item(L"a"));
    return items;
}

TEST_P(FindPtrBIdPredicateTest, FindsTheFirstExactMatchPastEmptyElements) {
    const SearchCase& c = GetParam();
    const std::vector<ItemPtr> items = MakeItems();
    // Has to exist before the search, whose warnings it collects.
    test::WarningLog log;

    const auto it = std::find_if(items.begin(), items.end(), FindPtrBIdPredicate<ItemPtr>(c.id));

    const int index = it == items.end() ? -1 : static_cast<int>(it - items.begin());
    EXPECT_EQ(index, c.expectedIndex);
    const std::vector<DebugWarning> warnings = log.Warnings();
    ASSERT_EQ(warnings.size(), c.emptyElementsPassed);
    for (const DebugWarning& warning : warnings) {
        EXPECT_EQ(warning.message, L"pItem不能为空");
        EXPECT_EQ(warning.function, "velk::FindPtrBIdPredicate::operator()");
        const std::string header = "interface/PublicDirty/FindByIdPredicate.h";
        EXPECT_GE(warning.file.size(), header.size());
        // Only the tail of the path is compared, because the part before it depends on where and
        // how the build names the header.
        EXPECT_EQ(warning.file.substr(warning.file.size() - header.size()), header);
        EXPECT_GT(warning.line, 0);
    }
}

// The empties sit at 0 and 2. The search for "a" stops at 1 and passes one of them; the others
// stop at 3 or 4, or run to the end, and pass both.
INSTANTIATE_TEST_SUITE_P(Searches, FindPtrBIdPredicateTest,
                         ::testing::Values(SearchCase{"FirstOfTwo", L"a", 1, 1},
                                           SearchCase{"PastBothEmpties", L"b", 4, 2},
                                           SearchCase{"CaseSensitive", L"B", 3, 2},
                                           SearchCase{"NoCaseFolding", L"A", -1, 2},
                                           SearchCase{"NoTrimming", L"a ", -1, 2},
                                           SearchCase{"EmptyIdentifier", L"", -1, 2},
                                           SearchCase{"SamePrefix", L"bb", -1, 2}),
                         [](const ::testing::TestParamInfo<SearchCase>& info) {
                             // Becomes part of the test's name, so each must be unique and hold
                             // only letters, digits or underscores.
                             return info.param.name;
                         });

TEST(FindPtrBIdPredicateStandaloneTest, KeepsItsOwnCopyOfTheIdentifier) {
    std::wstring id = L"x";
    const FindPtrBIdPredicate<ItemPtr> predicate(id);
    // A predicate that kept a reference would now look for "y" and reject the item.
    id = L"y";
    const ItemPtr x(new Item(L"x"));
    EXPECT_TRUE(predicate(x));
}

}  // namespace
}  // namespace velk
