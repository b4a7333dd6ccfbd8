#include <gtest/gtest.h>

#include "platform/core/random.hpp"

using namespace platform;

// upTo(n) draws from 1..n; a count below 1 (an empty table) still gives 1, never 0.
TEST(RandomTest, UpToStaysWithinOneToN) {
    Random r(7);
    for (int n : {-3, 0, 1, 4}) {
        SCOPED_TRACE(n);
        for (int i = 0; i < 50; ++i) {
            int v = r.upTo(n);
            EXPECT_GE(v, 1);
            EXPECT_LE(v, std::max(1, n));
        }
    }
}
