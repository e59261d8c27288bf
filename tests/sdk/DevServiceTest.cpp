#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "DebugWarn.h"
#include "VelkDevService/AssertHelper.h"
#include "VelkDevService/DebugMessageMgr.h"
#include "VelkDevService/FilePath.h"
#include "VelkDevService/StringUtil.h"
#include "VelkDevService/WeakReferenceable.h"
#include "interface/WeakPtr.h"
#include "support/CommaDecimalLocale.h"
#include "support/WarningLog.h"

namespace velk {
namespace {

// The macro must take file and line from the place where it is written, not from inside the
// warning code, and the author and date texts must be the same for both reports.
TEST(DebugMessageMgrTest, DebugWarnCarriesTheReportingStatementsFileAndLine) {
    test::WarningLog log;
    // Holds the line of the first warning, which must directly follow, with the second directly
    // after it. Anything inserted between these three statements shifts the numbers and breaks the
    // expectations on line and line + 1.
    const int line = __LINE__ + 1;
    VELK_DEBUG_WARN("velk::SampleClass::SampleOperation", L"不能为空");
    VELK_DEBUG_WARN("velk::SampleClass::SampleOperation", L"不能为空");

    const std::vector<DebugWarning> warnings = log.Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].file, __FILE__);
    EXPECT_EQ(warnings[0].line, line);
    EXPECT_EQ(warnings[1].line, line + 1);
    EXPECT_EQ(warnings[0].function, "velk::SampleClass::SampleOperation");
    EXPECT_EQ(warnings[0].message, L"不能为空");
    EXPECT_FALSE(warnings[0].author.empty());
    EXPECT_FALSE(warnings[0].date.empty());
    EXPECT_EQ(warnings[1].author, warnings[0].author);  // fixed per message
    EXPECT_EQ(warnings[1].date, warnings[0].date);
}

// Calls the manager directly instead of through the macro, so all six values are chosen here and a
// swapped pair would show.
TEST(DebugMessageMgrTest, KeepsAllSixArgumentsInOrderAndTellsTheListener) {
    std::vector<std::wstring> heard;
    // Captures a local by reference, so the listener has to be removed before the test returns.
    DebugMessageMgr::SetListener([&heard](const DebugWarning& w) { heard.push_back(w.message); });
    const DebugMessageMgr* pManager = DebugMessageMgr::GetDebugMessageMgr();
    ASSERT_NE(pManager, nullptr);
    EXPECT_EQ(pManager, DebugMessageMgr::GetDebugMessageMgr());

    pManager->ShowDebugWarn("a.cpp", 11, "velk::A::F", L"第一", L"作者", L"2024-01-02");
    pManager->ShowDebugWarn("b.cpp", 22, "velk::B::G", L"second", L"me", L"today");

    const std::vector<DebugWarning> warnings = DebugMessageMgr::GetWarnings();
    ASSERT_EQ(warnings.size(), 2u);
    const DebugWarning& first = warnings[0];
    EXPECT_EQ(first.file, "a.cpp");
    EXPECT_EQ(first.line, 11);
    EXPECT_EQ(first.function, "velk::A::F");
    EXPECT_EQ(first.message, L"第一");
    EXPECT_EQ(first.author, L"作者");
    EXPECT_EQ(first.date, L"2024-01-02");
    EXPECT_EQ(warnings[1].file, "b.cpp");
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"第一", L"second"}));

    // With no listener the third warning must leave heard at two entries, and reporting it must
    // still work.
    DebugMessageMgr::SetListener(nullptr);
    pManager->ShowDebugWarn("c.cpp", 33, "velk::C::H", L"third", L"me", L"today");
    EXPECT_EQ(heard.size(), 2u);
    DebugMessageMgr::ClearWarnings();
    EXPECT_TRUE(DebugMessageMgr::GetWarnings().empty());
}

// Re-enters the warning code from a listener. The outer warning's listener clears the log and
// reports an inner warning, which calls the same listener again; the inner call appends its text
// first, then the outer one resumes and reads its own warning after the log was cleared.
TEST(DebugMessageMgrTest, AListenerThatChangesTheLogStillReadsItsWarning) {
    std::vector<std::wstring> heard;
    DebugMessageMgr::SetListener([&heard](const DebugWarning& warning) {
        if (warning.message == L"外层") {
            DebugMessageMgr::ClearWarnings();
            VELK_DEBUG_WARN("velk::SampleClass::Inner", L"内层");
        }
        heard.push_back(warning.message + L"@" + std::wstring(warning.author));
    });
    VELK_DEBUG_WARN("velk::SampleClass::Outer", L"外层");
    ASSERT_EQ(heard.size(), 2u);
    // The prefix is two characters and the @ sign, so substr(0, 3) checks message and order, while
    // substr(3) is the author. Equal authors show that the outer warning's text survived the
    // clearing.
    EXPECT_EQ(heard[0].substr(0, 3), L"内层@");
    EXPECT_EQ(heard[1].substr(0, 3), L"外层@");
    EXPECT_EQ(heard[0].substr(3), heard[1].substr(3));
}

// Warnings reported by destructors that run at exit, after the statics of code that warned.
const std::wstring* g_pAuthorAtLoad = nullptr;  // leaked: read at exit

// Runs in the child process during exit and reports through the exit status: 0 when the message
// and author are intact and a date is present, 3 otherwise. It uses _Exit because std::exit is
// already in progress and must not be called again.
void WarnAtExit() {
    DebugMessageMgr::ClearWarnings();
    VELK_DEBUG_WARN("velk::SampleClass::Unload", L"卸载");
    const std::vector<DebugWarning> warnings = DebugMessageMgr::GetWarnings();
    const bool intact = warnings.size() == 1 && warnings[0].message == L"卸载" &&
                        warnings[0].author == *g_pAuthorAtLoad && !warnings[0].date.empty();
    std::_Exit(intact ? 0 : 3);
}

TEST(DebugMessageMgrDeathTest, WarningsFromExitTimeTeardownKeepTheirTexts) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The style is a global gtest flag, so the former value is saved above and put back at the end
    // for the tests that follow.
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: nothing warned before
    // The handler is registered before the first warning. Exit runs in reverse order, so statics
    // first built by that warning are destroyed before WarnAtExit warns again; texts held in such
    // statics would be gone by then. The author is copied to the heap to have something to compare
    // with that is never destroyed.
    EXPECT_EXIT(
        {
            std::atexit(&WarnAtExit);
            VELK_DEBUG_WARN("velk::SampleClass::Load", L"加载");
            g_pAuthorAtLoad = new std::wstring(DebugMessageMgr::GetWarnings().back().author);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

// What the destruction listener saw: each address, and whether the watched link read null then.
std::vector<const WeakReferenceable*> g_destroyed;
bool g_linkReadNull = false;
// Points to the link under test while the objects are being deleted, and is null outside that
// span; the listener tests it before use. Global because the listener captures nothing.
WeakPtr<WeakReferenceable>* g_pLink = nullptr;

TEST(WeakReferenceableTest, TheDestructionListenerHearsOfObjectsThatLentAProxy) {
    g_destroyed.clear();
    // The listener in force before is kept and put back after the deletions.
    const auto previous =
        WeakReferenceable::SetDestructionListener([](const WeakReferenceable* pDestroyed) {
            g_destroyed.push_back(pDestroyed);
            g_linkReadNull = g_pLink != nullptr && g_pLink->Get() == nullptr;
        });
    auto* pLinked = new WeakReferenceable();
    auto* pUnlinked = new WeakReferenceable();
    const WeakReferenceable* const linkedAddress = pLinked;
    // Taking a weak link makes the object lend its proxy, which is the one difference between the
    // two objects.
    WeakPtr<WeakReferenceable> link(pLinked);
    g_pLink = &link;

    delete pUnlinked;  // never lent a proxy: not told
    delete pLinked;
    WeakReferenceable::SetDestructionListener(previous);
    g_pLink = nullptr;

    EXPECT_EQ(g_destroyed, std::vector<const WeakReferenceable*>{linkedAddress});
    // The link must already read null when the listener is called, so a listener cannot reach a
    // dying object through it.
    EXPECT_TRUE(g_linkReadNull);
}

TEST(AssertHelperTest, RecordsEachAssertionByTheRouteItTook) {
    EXPECT_FALSE(IsAssertEnabled());  // no set-up: assertions go to the log
    DumpAssertToLog("pMode != nullptr", "UiEditModeManager.cpp", 42,
                    "velk::UiEditModeManager::SyncUiEditMode");
    AssertHelper::SetEnabled(true);
    EXPECT_TRUE(IsAssertEnabled());
    ASSERT_NE(AssertHelper::GetInstance(), nullptr);
    AssertHelper::GetInstance()->Assert(L"pMode != nullptr", L"UiEditModeManager.cpp", 43);

    const std::vector<AssertRecord> records = AssertHelper::GetRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0].shown);
    EXPECT_EQ(records[0].expression, L"pMode != nullptr");
    EXPECT_EQ(records[0].file, L"UiEditModeManager.cpp");
    EXPECT_EQ(records[0].line, 42);
    EXPECT_EQ(records[0].function, "velk::UiEditModeManager::SyncUiEditMode");
    EXPECT_TRUE(records[1].shown);
    EXPECT_EQ(records[1].expression, L"pMode != nullptr");
    EXPECT_EQ(records[1].file, L"UiEditModeManager.cpp");
    EXPECT_EQ(records[1].line, 43);
}

// The name becomes part of the generated test's name, so it must be unique in its table and made
// of letters, digits or underscores.
struct PathCase {
    const char* name;
    const wchar_t* path;
    const wchar_t* base;
    const wchar_t* expected;
};

class FilePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(FilePathTest, JoinsRelativePathsAndKeepsTheRest) {
    const PathCase& c = GetParam();
    // The counter belongs to the whole process and other cases raise it too, so the test compares
    // with the value before the call instead of a fixed number.
    const int callsBefore = FilePath::GetAbsolutePathCallCount();
    EXPECT_EQ(FilePath::GetAbsolutePath(c.path, c.base), c.expected);
    EXPECT_EQ(FilePath::GetAbsolutePathCallCount(), callsBefore + 1);
}

// A separator is added only where the base lacks one: /opt/app and open.png give
// /opt/app/open.png, while /opt/app/ gets no second slash. Rooted, drive-letter and UNC paths
// ignore the base, and an empty path stays empty instead of becoming the base.
INSTANTIATE_TEST_SUITE_P(
    Paths, FilePathTest,
    ::testing::Values(
        PathCase{"RelativeJoined", L"icons/open.png", L"/opt/app/", L"/opt/app/icons/open.png"},
        PathCase{"RelativeGetsASeparator", L"open.png", L"/opt/app", L"/opt/app/open.png"},
        PathCase{"RelativeWindowsStyle", L"图标\\打开.png", L"C:\\程序\\",
                 L"C:\\程序\\图标\\打开.png"},
        PathCase{"AbsoluteKept", L"/usr/share/open.png", L"/opt/app/", L"/usr/share/open.png"},
        PathCase{"DriveLetterKept", L"D:\\icons\\open.png", L"C:\\app\\", L"D:\\icons\\open.png"},
        PathCase{"UncKept", L"\\\\server\\open.png", L"C:\\app\\", L"\\\\server\\open.png"},
        PathCase{"EmptyKept", L"", L"/opt/app/", L""}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

struct NumberCase {
    const char* name;
    double value;
    int decimals;
    const wchar_t* expected;
};

const NumberCase kNumberCases[] = {
    {"TwoDecimals", 3.14159, 2, L"3.14"},
    {"RoundsUp", 1234.5678, 2, L"1234.57"},
    {"PadsZeros", 1.0, 3, L"1.000"},
    {"Negative", -7.5, 3, L"-7.500"},
    {"NoDecimals", 42.0, 0, L"42"},
    {"NegativeCountIsZero", 42.4, -1, L"42"},
    {"LeastCountIsZero", 42.4, INT_MIN, L"42"},
    {"Zero", 0.0, 2, L"0.00"},
    {"Large", 1e20, 0, L"100000000000000000000"},
    {"TieOfTheExactValueToEven", 0.125, 2, L"0.12"},
    {"TieToEvenDown", 2.5, 0, L"2"},
    {"TieToEvenUp", 3.5, 0, L"4"},
    {"BelowTheTieAsStored", 2.675, 2, L"2.67"},
    {"NegativeZero", -0.0, 2, L"-0.00"},
    {"RoundsToNegativeZero", -0.001, 2, L"-0.00"},
    {"Infinity", std::numeric_limits<double>::infinity(), 2, L"inf"},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity(), 2, L"-inf"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 2, L"nan"},
};

std::string CaseName(const ::testing::TestParamInfo<NumberCase>& info) {
    return info.param.name;
}

class StringUtilToWStringTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StringUtilToWStringTest, FormatsWithTheGivenDecimals) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(StringUtil::ToWString(c.value, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, StringUtilToWStringTest, ::testing::ValuesIn(kNumberCases),
                         CaseName);

// A host that sets a locale with a decimal comma still gets a point, and no grouping.
class StringUtilToWStringUnderCommaLocaleTest : public test::CommaDecimalLocaleTest,
                                                public ::testing::WithParamInterface<NumberCase> {};

TEST_P(StringUtilToWStringUnderCommaLocaleTest, FormatsAsInTheCLocale) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(StringUtil::ToWString(c.value, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, StringUtilToWStringUnderCommaLocaleTest,
                         ::testing::ValuesIn(kNumberCases), CaseName);

// What printf's "%.*f" writes in the C locale.
std::wstring PrintfText(double value, int decimals) {
    std::vector<char> text(1500);
    const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return std::wstring(text.data(), text.data() + length);
}

// The same digits and the same rounding as printf in the C locale, down to the last decimal a
// double has.
TEST(StringUtilToWStringTest, WritesWhatPrintfWritesInTheCLocale) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    const double values[] = {0.1,
                             1.005,
                             1.0 / 3.0,
                             -2.0 / 3.0,
                             0.5,
                             1.5,
                             9.995,
                             1e22,
                             123456789.987654321,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest()};
    const int counts[] = {0, 1, 2, 3, 5, 10, 17, 20, 50, 100, 300, 340, 1073, 1074};
    for (double value : values) {
        for (int decimals : counts) {
            SCOPED_TRACE(testing::Message() << value << " with " << decimals << " decimals");
            EXPECT_EQ(StringUtil::ToWString(value, decimals), PrintfText(value, decimals));
        }
    }
}

// The least double, 2^-1074, has 1074 decimals: more decimals add only zeros, so a count beyond
// that writes what 1074 writes, quickly and never an empty text.
TEST(StringUtilToWStringTest, CountsBeyondTheLastDecimalOfADoubleWriteAs1074) {
    const double least = std::numeric_limits<double>::denorm_min();
    const std::wstring exact = StringUtil::ToWString(least, 1074);
    EXPECT_EQ(exact.size(), 2u + 1074u);
    EXPECT_EQ(exact.substr(0, 6), L"0.0000");
    EXPECT_EQ(exact.back(), L'5');
    EXPECT_EQ(exact, PrintfText(least, 1074));

    const double values[] = {least, 3.25, std::numeric_limits<double>::lowest()};
    for (double value : values) {
        SCOPED_TRACE(testing::Message() << value);
        const std::wstring longest = StringUtil::ToWString(value, 1074);
        EXPECT_EQ(StringUtil::ToWString(value, 1075), longest);
        EXPECT_EQ(StringUtil::ToWString(value, INT_MAX), longest);
    }
    // The longest text of all: a sign, 309 digits, the point and 1074 decimals.
    EXPECT_EQ(StringUtil::ToWString(std::numeric_limits<double>::lowest(), INT_MAX).size(),
              1u + 309u + 1u + 1074u);
}

TEST(StringUtilToStringTest, GivesTheUtf8OfTheText) {
    struct Case {
        const wchar_t* text;
        const char* expected;
    };
    // The cases cover UTF-8 sequences of one to four bytes. The literal for the mixed text is
    // split before its last letter because b is a hexadecimal digit and would otherwise be read as
    // part of the escape \x8D.
    const Case cases[] = {
        {L"", ""},
        {L"12.5", "12.5"},
        {L"中文", "\xE4\xB8\xAD\xE6\x96\x87"},
        {L"a不b",
         "a\xE4\xB8\x8D"
         "b"},
        {L"é", "\xC3\xA9"},
        {L"\U0001F600", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::ToString(c.text), c.expected);
    }
    // Chains both conversions: -12.5 with two decimals becomes the wide text -12.50, and the
    // narrow text must match it character for character.
    EXPECT_EQ(StringUtil::ToString(StringUtil::ToWString(-12.5, 2)), "-12.50");
}

}  // namespace
}  // namespace velk
