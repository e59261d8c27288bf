// A fixture whose tests run under a locale that writes and reads numbers with a decimal comma,
// set as a GUI host sets it: for the C library and as the C++ global locale. The build makes the
// locale in its own tree (tests/CMakeLists.txt); where it cannot be loaded the test is skipped
// and says why. The locale in force before is restored after each test.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>

namespace velk::test {

class CommaDecimalLocaleTest : public ::testing::Test {
protected:
    static constexpr const char* kLocaleName = "de_DE.UTF-8";

    void SetUp() override {
        try {
            m_previous = std::locale::global(std::locale(kLocaleName));
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "no " << kLocaleName << " locale: ctest finds the one the build"
                         << " makes through LOCPATH; the build needs Debian's locales package";
        }
        m_isSet = true;
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    void TearDown() override {
        if (!m_isSet) {
            return;
        }
        // What was tested left the process's locale as the host set it.
        EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), kLocaleName);
        EXPECT_EQ(std::locale().name(), kLocaleName);
        std::locale::global(m_previous);
    }

private:
    std::locale m_previous;
    bool m_isSet = false;
};

}  // namespace velk::test
