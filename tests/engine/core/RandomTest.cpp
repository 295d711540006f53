/*
 * Checks that a seed gives a repeatable sequence and that ranges keep to their bounds.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, ASeedFixesTheSequenceOnEveryMachine) {
    // The C++ standard states this draw for this seed.
    Random::Seed(5489);
    // Makes 9,999 draws, so `Bits` returns the 10,000th; this holds only while `Range` uses one
    // draw per call.
    for (int i = 1; i < 10'000; ++i) Random::Range(0, 10);
    EXPECT_EQ(Random::Bits(), 9981545732273789042u);
}

TEST(Random, RangesCoverExactlyTheirValues) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Random::Range(-2, 2));
        EXPECT_NEAR(Random::Range(1.0f, 2.0f), 1.5f, 0.5f);
        EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(Random::Range(3, 3), 3);
    // A reversed range yields its first bound.
    EXPECT_EQ(Random::Range(3, -5), 3);
}
