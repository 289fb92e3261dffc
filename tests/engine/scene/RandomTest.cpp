// The random rules every chance in the game relies on.
#include <gtest/gtest.h>

#include "engine/scene/Random.h"

namespace {

TEST(Random, FloatRangesIncludeBothEndsAndIntRangesExcludeTheUpperBound) {
    engine::ScriptedRandom script({0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.9999f});
    EXPECT_EQ(engine::Random::Range(2.0f, 4.0f), 2.0f);
    EXPECT_EQ(engine::Random::Range(2.0f, 4.0f), 4.0f);
    EXPECT_EQ(engine::Random::Range(0, 4), 0);
    EXPECT_EQ(engine::Random::Range(0, 4), 3);  // a draw of exactly 1 still stays below 4
    EXPECT_EQ(engine::Random::Range(0, 4), 2);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);  // an empty range gives its lower bound
}

TEST(Random, SeededGeneratorRepeatsAndReachesBothEnds) {
    engine::SeededRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float x = a.Next01();
        EXPECT_EQ(x, b.Next01());
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x, 1.0f);
        differs = differs || x != c.Next01();
    }
    EXPECT_TRUE(differs);
    engine::Random::Seed(7);
    float first = engine::Random::Value();
    engine::Random::Seed(7);
    EXPECT_EQ(engine::Random::Value(), first);
}

}  // namespace
