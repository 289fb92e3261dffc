// The invariants the monkey and replays check after every frame: they hold through a result
// screen whose bonus is paid once, and they catch a bonus paid twice, a bonus lost although no
// advert came, a run's coins missing from the purse after the fall, and a purse below zero.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Invariants.h"
#include "support/TestScene.h"

namespace {

// Runs frames, checking after each one; the first broken invariant, or nothing.
std::optional<std::string> RunChecked(TestScene& t, Invariants& invariants, float seconds) {
    for (float s = 0; s < seconds; s += t.frame) {
        t.Frames(1);
        if (auto broken = invariants.Check()) return broken;
    }
    return std::nullopt;
}

// The first result ever: 10 coins, a multiplier of 10, the advert button shown.
struct BonusOffered : TestScene {
    Invariants invariants;

    BonusOffered() : TestScene({.menus = true, .resultScreen = true}) {
        Start();
        EXPECT_EQ(invariants.Check(), std::nullopt);
        FinishRun(0);
        EXPECT_EQ(RunChecked(*this, invariants, 4), std::nullopt);
        EXPECT_TRUE(Shown(result->screen.adButton));
        ads->isPCMode = true;  // the advert button pays at once
    }
};

TEST(Invariants, HoldThroughAResultScreenThatPaysItsBonusOnce) {
    BonusOffered t;
    t.result->OnlickADButton();
    EXPECT_EQ(RunChecked(t, t.invariants, 2), std::nullopt);
    t.result->DoneButtonModel();
    EXPECT_EQ(RunChecked(t, t.invariants, 1), std::nullopt);
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 100);
}

// With the Rich talent every credit is its float product rounded down, which can land on the whole
// coin just above the bound worked out for the lot: Rich 3 credits 60 coins as 78 and a bonus of
// another 120 as 156, while 180 x 1.3f is 233.99998.
TEST(Invariants, HoldThroughABonusRaisedByTheRichTalent) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    t.result->screen.isFirstPlay = true;  // not the first result: the lottery's multiplier
    t.result->screen.adLotteryList = {{3, 100}};
    Invariants invariants;
    t.title->titleCanvas->SetActive(false);
    t.game->GameStart();
    t.game->rich = 3;
    for (int i = 0; i < 60; ++i)
        t.result->GetCoinCount();
    t.game->GameOver();
    t.game->GameOverButton();
    EXPECT_EQ(RunChecked(t, invariants, 15), std::nullopt);  // the 60 coins' count-up
    ASSERT_TRUE(t.Shown(t.result->screen.adButton));
    t.ads->isPCMode = true;  // the advert button pays at once
    t.result->OnlickADButton();
    EXPECT_EQ(RunChecked(t, invariants, 2), std::nullopt);
    t.result->DoneButtonModel();
    EXPECT_EQ(RunChecked(t, invariants, 1), std::nullopt);
    EXPECT_EQ(t.game->purse.coins(), 234);
}

TEST(Invariants, CatchABonusPaidTwice) {
    BonusOffered t;
    t.result->OnlickADButton();
    t.result->EndReward(true);  // a second reward for the same result screen
    std::optional<std::string> broken = RunChecked(t, t.invariants, 1);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("paid twice"), std::string::npos) << *broken;
}

TEST(Invariants, CatchABonusLostWhenNoAdvertCame) {
    BonusOffered t;
    t.result->OnlickADButton();
    t.game->purse.Set(t.game->purse.coins() - 90);  // as if the bonus had never been paid
    t.result->DoneButtonModel();
    std::optional<std::string> broken = RunChecked(t, t.invariants, 1);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("bonus was lost"), std::string::npos) << *broken;
}

// The run's coins belong in the purse from the hero's fall, before any result screen.
TEST(Invariants, CatchARunWhoseCoinsAreNotInThePurseAtTheFall) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    t.result->screen.isFirstPlay = true;
    Invariants invariants;
    t.title->titleCanvas->SetActive(false);
    t.game->GameStart();
    for (int i = 0; i < 6; ++i)
        t.result->GetCoinCount();
    EXPECT_EQ(RunChecked(t, invariants, 0.5f), std::nullopt);
    t.game->GameOver();
    EXPECT_EQ(RunChecked(t, invariants, 0.5f), std::nullopt);
    t.game->purse.Set(t.game->purse.coins() - 6);  // as if the fall had credited nothing
    std::optional<std::string> broken = RunChecked(t, invariants, 0.1f);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("not credited"), std::string::npos) << *broken;
}

TEST(Invariants, CatchAPurseBelowZero) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    Invariants invariants;
    t.game->purse.Set(-1);
    std::optional<std::string> broken = invariants.Check();
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("purse"), std::string::npos) << *broken;
}

}  // namespace
