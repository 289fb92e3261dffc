/*
 * Checks the comparison of two sets of results keyed by seed. Seeds present in both are counted as
 * wins, losses or ties, and the p-value is the chance of at least that many wins if each decided
 * seed were a coin toss. Clear then judges that chance against one in twenty.
 */
#include <gtest/gtest.h>

#include <map>

#include "SeedComparison.h"

namespace {

// A higher value in better is a win. Ties leave the p-value alone, and with no wins it is 1.
struct Case {
    const char* name;
    std::map<long, double> better, than;
    int wins, losses, ties;
    double pValue;
};

TEST(SeedComparison, WinsBySeedAndTheirChance) {
    const Case cases[] = {
        // 5 of 6 decided seeds: (6 + 1) / 64.
        {"five wins, a loss, a tie",
         {{1, 300}, {2, 410}, {3, 250}, {4, 500}, {5, 320}, {6, 700}, {7, 894}},
         {{1, 200}, {2, 400}, {3, 260}, {4, 480}, {5, 310}, {6, 690}, {7, 894}},
         5,
         1,
         1,
         7.0 / 64},
        {"every seed better",
         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
         5,
         0,
         0,
         1.0 / 32},
        {"every seed worse", {{1, 1}, {2, 1}}, {{1, 2}, {2, 2}}, 0, 2, 0, 1},
        // Seeds only one side has are not compared.
        {"no shared seeds", {{1, 5}}, {{2, 1}}, 0, 0, 0, 1},
        {"all tied", {{1, 894}, {2, 894}}, {{1, 894}, {2, 894}}, 0, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SeedComparison result = SeedComparison::Of(c.better, c.than);
        EXPECT_EQ(result.wins, c.wins);
        EXPECT_EQ(result.losses, c.losses);
        EXPECT_EQ(result.ties, c.ties);
        EXPECT_NEAR(result.pValue, c.pValue, 1e-12);
    }
}

TEST(SeedComparison, ClearOnlyBelowOneInTwenty) {
    // Nine wins of nine decided seeds happen by chance once in 512; four of four once in 16.
    std::map<long, double> fresh, talent;
    for (long seed = 1; seed <= 9; ++seed) {
        fresh[seed] = 100;
        talent[seed] = 100 + seed;
    }
    EXPECT_TRUE(SeedComparison::Of(talent, fresh).Clear());
    // Only seeds 1 to 4 remain on this side, so talent's other five are ignored: four wins of four
    // give 0.0625, just above the limit.
    const std::map<long, double> fourFresh(fresh.begin(), std::next(fresh.begin(), 4));
    EXPECT_FALSE(SeedComparison::Of(talent, fourFresh).Clear());
}

}  // namespace
