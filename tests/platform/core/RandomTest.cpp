/*
 * Checks the integer form of Random::Range over small ranges and over nearly the whole int span,
 * with fixed seeds so each run repeats the same draws.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "platform/core/Random.h"

namespace {

struct IntRange {
    int min;
    int maxExclusive;
};

// Every value of a small range turns up within a few thousand draws, the top
// one included, and nothing outside it does.
TEST(Random, IntRangeDrawsEveryValueFromMinUpToButNotIncludingMax) {
    // {7, 8} holds a single value, so every draw must be 7; {-5, -1} lies wholly below zero and
    // allows -5 to -2.
    const IntRange ranges[] = {{0, 2}, {0, 3}, {-2, 2}, {7, 8}, {-5, -1}};
    platform::Random::Seed(3);
    for (const IntRange& range : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(platform::Random::Range(range.min, range.maxExclusive));
        std::set<int> expected;
        for (int v = range.min; v < range.maxExclusive; ++v) expected.insert(v);
        EXPECT_EQ(seen, expected) << range.min << " ... " << range.maxExclusive;
    }
}

TEST(Random, IntRangeOverTheWholeIntSpanStaysInside) {
    platform::Random::Seed(5);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // max - min does not fit in an int here, so a width computed in int would overflow.
        const int v =
            platform::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(v, std::numeric_limits<int>::max());
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive) << "the span is not cut to one half";
}

}  // namespace
