// Experience: one level per gain at most, the surplus carried over, the gauge and the label.
#include <gtest/gtest.h>

#include <vector>

#include "support/TestScene.h"
#include "weapons/ProjectilesManager.h"

namespace {

TEST(ExpManager, GainsRaiseOneLevelAtMostAndCarryTheSurplus) {
    struct Case {
        std::vector<int> gains;
        int level;
        int exp;
        float fill;
    };
    const Case cases[] = {
        {{3, 3, 3, 3}, 2, 2, 0.2f},  // the fourth gem of 3 reaches 12
        {{10}, 2, 0, 0.0f},          // exactly the requirement
        {{25}, 2, 15, 1.0f},         // one level only; the gauge shows full
        {{25, 1}, 3, 6, 0.6f},       // the next gain of any size levels again
        {{9}, 1, 9, 0.9f},
    };
    for (const Case& c : cases) {
        TestScene s({.frame = 1.0f / 60, .pickups = true});
        auto& weapons = s.scene.CreateObject("ProjectilesManager").AddComponent<ProjectilesManager>();
        const int knifes = weapons.oneShotKnifes;
        for (int gain : c.gains)
            s.exp->GainExp(gain);
        EXPECT_EQ(s.exp->currentLevel, c.level);
        EXPECT_EQ(s.exp->currentExp, c.exp);
        EXPECT_FLOAT_EQ(s.gauge->fillAmount(), c.fill);
        EXPECT_EQ(s.levelText->text, "Lv " + std::to_string(c.level));
        EXPECT_EQ(weapons.oneShotKnifes, knifes + c.level - 1);  // one projectile more per level
    }
}

TEST(ExpManager, InitStartsAtLevelOneWithAnEmptyGauge) {
    TestScene s({.frame = 1.0f / 60, .pickups = true});
    s.exp->GainExp(25);
    s.exp->Init();
    EXPECT_EQ(s.exp->currentLevel, 1);
    EXPECT_EQ(s.exp->currentExp, 0);
    EXPECT_EQ(s.gauge->fillAmount(), 0);
    EXPECT_EQ(s.levelText->text, "Lv 1");
    EXPECT_TRUE(s.exp->levelUpTimes.empty());
}

}  // namespace
