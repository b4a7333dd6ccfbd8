#include <gtest/gtest.h>

#include <limits>

namespace {

// A double too large for an int is undefined behaviour that GCC's -fsanitize=undefined does not
// look for; a save's absurd numbers reach such conversions, so the sanitizer build must stop on
// one.
#ifdef GLOAM_SANITIZED
int toInt(double value) {
    volatile double kept = value;  // not folded at compile time
    return static_cast<int>(kept);
}
#endif

TEST(SanitizerBuild, StopsOnADoubleTooLargeForAnInt) {
#ifndef GLOAM_SANITIZED
    GTEST_SKIP() << "only the sanitizer build checks conversions";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EQ(toInt(2147483647.0), std::numeric_limits<int>::max());
    EXPECT_DEATH(toInt(1e300), "outside the range of representable values");
#endif
}

}  // namespace
