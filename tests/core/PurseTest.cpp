// The purse: whole coins, a save file's value made whole and kept in range, a payment that the
// purse cannot cover refused, a credit past the largest purse held at it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Purse.h"

namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

TEST(PurseTest, ASavedValueLoadsAsWholeCoinsInRange) {
    struct Case {
        float saved;
        std::int32_t coins;
    };
    const Case cases[] = {
        {0, 0}, {1234, 1234}, {12.9f, 12}, {-3, 0}, {std::nanf(""), 0}, {3e9f, kMost},
    };
    for (const Case& c : cases) {
        Purse purse;
        purse.Set(77);
        purse.Load(c.saved);
        EXPECT_EQ(purse.coins(), c.coins) << c.saved;
    }
}

TEST(PurseTest, PaysOnlyWhatItHoldsAndCreditsStopAtTheLargestPurse) {
    Purse purse;
    purse.Add(40);
    EXPECT_FALSE(purse.Pay(41));
    EXPECT_EQ(purse.coins(), 40);
    EXPECT_TRUE(purse.Pay(40));
    EXPECT_EQ(purse.coins(), 0);

    purse.Set(kMost - 5);
    purse.Add(10);
    EXPECT_EQ(purse.coins(), kMost);
}

}  // namespace
