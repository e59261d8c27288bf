/*
 * Checks how the path of the running executable is read, cut to its folder and used to resolve
 * icon paths. Most tests replace the link reader with a scripted one, so ExecutablePath::Get sees
 * a chosen target, and GetExecutableDirectory and ResolveIconPath are judged by what they make of
 * it. The scripted reader records each buffer size it is asked to fill, which shows when a read
 * was repeated or skipped. It is set through static functions and outlasts a test, so it must be
 * reset after each one.
 */
#include "ExecutableDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ExecutablePath.h"
#include "VelkDevService/FilePath.h"
#include "VelkDevService/StringUtil.h"

namespace velk {
namespace {

// Serves a fixed link target the way readlink does: as much as fits, silently cut.
class ExecutableDirectoryTest : public ::testing::Test {
protected:
    // The scripted readers capture the fixture or locals of the test, so one left installed would
    // be called with dangling references.
    void TearDown() override { ExecutablePath::ResetLinkReader(); }

    // The target is captured by copy, so a temporary may be passed. As with readlink, no
    // terminator is written, and a result equal to the buffer size may mean an exact fit or a cut
    // path; the caller can't tell which.
    void ServeLink(const std::string& target) {
        ExecutablePath::SetLinkReader([this, target](char* buffer, std::size_t size) {
            m_sizesAsked.push_back(size);
            const std::size_t count = std::min(size, target.size());
            std::memcpy(buffer, target.data(), count);
            return static_cast<std::ptrdiff_t>(count);
        });
    }

    // Grows across several ServeLink calls; a test that counts reads has to clear it first.
    std::vector<std::size_t> m_sizesAsked;
};

struct DirectoryCase {
    const char* name;
    std::string link;
    std::wstring directory;
};

TEST_F(ExecutableDirectoryTest, KeepsThePathUpToAndIncludingTheLastSlash) {
    // 1003 characters: three slashes, 300 and 700 letters. Being plain ASCII, it can be widened
    // character by character for the expected value.
    const std::string deep = "/" + std::string(300, 'a') + "/" + std::string(700, 'b') + "/";
    const DirectoryCase cases[] = {
        {"plain", "/opt/velk/bin/host", L"/opt/velk/bin/"},
        {"at the root", "/host", L"/"},
        {"no separator", "host", L""},
        {"backslashes are not separators here", "C:\\velk\\host.exe", L""},
        {"empty link", "", L""},
        {"trailing slash", "/opt/velk/bin/", L"/opt/velk/bin/"},
        {"longer than 260", deep + "host", std::wstring(deep.begin(), deep.end())},
        {"UTF-8 decoded", "/opt/\xE5\xBB\xBA\xE6\xA8\xA1/bin/host", L"/opt/建模/bin/"},
        {"four-byte sequence", "/\xF0\x9F\x93\x81/host", L"/\U0001F4C1/"},
        {"stray byte replaced", "/opt/\xFF/host", L"/opt/\uFFFD/"},
        {"cut sequence replaced", "/opt/\xE5\xBB/host", L"/opt/\uFFFD/"},
        {"overlong encoding replaced", "/opt/\xC0\xAF/host", L"/opt/\uFFFD/"},
    };
    for (const DirectoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ServeLink(c.link);
        EXPECT_EQ(GetExecutableDirectory(), c.directory);
    }
}

TEST_F(ExecutableDirectoryTest, ReadsALongPathWhole) {
    const std::string link = "/" + std::string(2000, 'p') + "/host";
    ServeLink(link);
    const std::wstring path = ExecutablePath::Get();
    EXPECT_EQ(path.size(), link.size());
    EXPECT_EQ(StringUtil::ToString(path), link);
    // Grown past the first attempt, and the last attempt left room to spare.
    ASSERT_GT(m_sizesAsked.size(), 1u);
    // Strictly greater, because a result that just fills the buffer could have been cut.
    EXPECT_GT(m_sizesAsked.back(), link.size());
}

TEST_F(ExecutableDirectoryTest, APathFillingTheBufferExactlyIsReadAgainLarger) {
    ServeLink("/x/");  // learn the first buffer size
    ExecutablePath::Get();
    ASSERT_FALSE(m_sizesAsked.empty());
    const std::size_t first = m_sizesAsked.front();

    m_sizesAsked.clear();
    // One slash, first - 6 letters and the five characters of "/host" add up to exactly the first
    // buffer size. The first buffer must hold at least 6 bytes, or the subtraction would wrap
    // around.
    const std::string link = "/" + std::string(first - 6, 'q') + "/host";
    ASSERT_EQ(link.size(), first);
    ServeLink(link);
    EXPECT_EQ(StringUtil::ToString(ExecutablePath::Get()), link);
    // The full first buffer forces one more read, and the larger buffer settles it.
    EXPECT_EQ(m_sizesAsked.size(), 2u);
}

TEST_F(ExecutableDirectoryTest, AFailedReadGivesAnEmptyFolder) {
    int calls = 0;
    ExecutablePath::SetLinkReader([&calls](char*, std::size_t) -> std::ptrdiff_t {
        ++calls;
        return -1;
    });
    EXPECT_EQ(ExecutablePath::Get(), L"");
    EXPECT_EQ(GetExecutableDirectory(), L"");
    // One call for each of the two functions: a failed read is not retried with a larger buffer,
    // and its result is not cached.
    EXPECT_EQ(calls, 2);
}

TEST_F(ExecutableDirectoryTest, AFailureWhileGrowingGivesAnEmptyFolder) {
    const std::string link = "/" + std::string(1000, 'r') + "/host";
    ExecutablePath::SetLinkReader([&link](char* buffer, std::size_t size) -> std::ptrdiff_t {
        // The link has 1006 characters, so buffers up to 503 bytes are filled to the brim and
        // larger ones fail. The part already read must be thrown away, since its last slash would
        // give a wrong folder.
        if (size > link.size() / 2) {
            return -1;
        }
        std::memcpy(buffer, link.data(), size);
        return static_cast<std::ptrdiff_t>(size);
    });
    EXPECT_EQ(GetExecutableDirectory(), L"");
}

// Runs on the real reader. The folder must be a strict prefix of the path with no slash after it,
// which leaves a non-empty file name.
TEST_F(ExecutableDirectoryTest, ReadsThisProcessesOwnExecutable) {
    const std::wstring path = ExecutablePath::Get();
    const std::wstring directory = GetExecutableDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.front(), L'/');
    EXPECT_EQ(directory.back(), L'/');
    ASSERT_LT(directory.size(), path.size());
    EXPECT_EQ(path.compare(0, directory.size(), directory), 0);
    EXPECT_EQ(path.find(L'/', directory.size()), std::wstring::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(StringUtil::ToString(path)));
}

// An empty path means no icon, so it must not turn into the folder itself. Neither the link nor
// the path resolver may be touched.
TEST_F(ExecutableDirectoryTest, AnEmptyIconPathStaysEmptyWithoutResolving) {
    ServeLink("/opt/velk/bin/host");
    const int resolvedBefore = FilePath::GetAbsolutePathCallCount();
    EXPECT_EQ(ResolveIconPath(L""), L"");
    EXPECT_EQ(FilePath::GetAbsolutePathCallCount(), resolvedBefore);
    EXPECT_TRUE(m_sizesAsked.empty());
}

// The same relative path gives a different result once the link changes, so the folder is not
// cached; each call resolves exactly once.
TEST_F(ExecutableDirectoryTest, AnIconPathIsResolvedAgainstTheFolderReadAnewEachTime) {
    const int resolvedBefore = FilePath::GetAbsolutePathCallCount();
    ServeLink("/opt/velk/bin/host");
    EXPECT_EQ(ResolveIconPath(L"icons/拉伸.png"), L"/opt/velk/bin/icons/拉伸.png");
    ServeLink("/srv/other/host");
    EXPECT_EQ(ResolveIconPath(L"icons/拉伸.png"), L"/srv/other/icons/拉伸.png");
    EXPECT_EQ(FilePath::GetAbsolutePathCallCount(), resolvedBefore + 2);
}

// With the real reader back, the answer is the test program's own folder, which is expected to
// differ from the scripted one.
TEST_F(ExecutableDirectoryTest, ResettingTheReaderRestoresTheProcessesOwn) {
    ServeLink("/opt/velk/bin/host");
    ExecutablePath::ResetLinkReader();
    EXPECT_NE(GetExecutableDirectory(), L"/opt/velk/bin/");
    EXPECT_FALSE(GetExecutableDirectory().empty());
}

}  // namespace
}  // namespace velk
