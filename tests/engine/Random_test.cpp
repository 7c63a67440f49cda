/*
 * Checks the bounds and repeatability of the shared random generator, which each test seeds first
 * so that its draws are the same on every run.
 */
#include <set>

#include "engine/core/Random.h"
#include "gtest/gtest.h"

using namespace mv;

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndReachesEveryValue) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));
    // An empty or reversed range returns its lower argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
    Random::InitState(2);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
    }
}

TEST(RandomTest, SameSeedRepeatsTheSameDraws) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 1000));
    // Seeding again rewinds the sequence, so the next twenty draws must match the recorded ones.
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), a[i]);
}
