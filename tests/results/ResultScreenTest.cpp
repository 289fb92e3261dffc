// The result screen: the instant credit, the first-result gift, the count and the flights, the
// lottery, the advert button's reveal and leaving for the title.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Random.h"
#include "support/TestScene.h"

namespace {

// Runs frames until the object shows; returns the seconds that took, or -1 after `limit`.
float SecondsUntilShown(TestScene& t, const engine::Ref<engine::SceneObject>& object, float limit = 10) {
    // The check comes before the step, so an object that already shows gives 0 and runs no frame.
    // The result is a sum of whole frames, and the -1 cannot be mistaken for a wait, which is why
    // callers assert that it is at least 0.
    for (float waited = 0; waited < limit; waited += t.frame) {
        if (object->activeSelf()) return waited;
        t.Frames(1);
    }
    return -1;
}

// The run itself brings no coins, so each amount below comes from the gift of 10 and its
// multiplier of 10.
TEST(ResultScreen, FirstResultEverGivesTenCoinsTimesTenAndTheBonusCountsOnToAHundred) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    t.FinishRun(0);

    // Credited before any animation; the window opens with the labels filled.
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 10);
    EXPECT_EQ(t.result->statistics.getCoinCount, 10);
    EXPECT_TRUE(t.Shown(t.result->screen.result));
    EXPECT_TRUE(t.Shown(t.result->screen.resultPanel));
    // The clock reads 7.8 seconds at the end of the run; the label drops the fraction and does not
    // round up to 8.
    EXPECT_EQ(t.result->screen.timeText->text, "00 : 07");
    EXPECT_EQ(t.result->screen.levelText->text, "1");
    // The purse already holds the 10 coins here, but this label starts from zero and catches up
    // during the count.
    EXPECT_EQ(t.result->screen.bottomCenterCoinText->text, "0");

    ASSERT_GE(SecondsUntilShown(t, t.result->screen.gotoTitleButton), 0);
    EXPECT_EQ(FlightCounter::flights, 10);
    // The flag reads true once the first result has been given. The other tests set it before the
    // run to keep the gift out of their sums.
    EXPECT_TRUE(t.result->screen.isFirstPlay);
    // No random draw is scripted in this test: the first result has its multiplier fixed at 10.
    EXPECT_EQ(t.result->screen.adButtonText->text, "Coin x 10");
    EXPECT_TRUE(t.Shown(t.result->screen.fireWorksEffect));
    EXPECT_TRUE(t.Shown(t.result->screen.adButtonLightUp));
    EXPECT_TRUE(t.Shown(t.result->screen.adButton));
    EXPECT_EQ(t.result->screen.adButton->localScale(), (engine::Vec3{1, 1, 1}));  // the zoom has landed
    EXPECT_FALSE(t.Shown(t.result->screen.resultPanel));
    EXPECT_EQ(t.result->screen.bottomCenterCoinText->text, "10");
    EXPECT_EQ(t.result->screen.upRightCoinText->text, "000000");

    t.ads->isPCMode = true;  // pays at once, without an advert
    t.result->OnlickADButton();
    // The 10 coins were credited when the screen opened, so the press adds only the remaining 90.
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 100);
    EXPECT_FALSE(t.Shown(t.result->screen.adButton));
    EXPECT_FALSE(t.Shown(t.result->screen.adButtonLightUp));
    // The purse jumps at once while the label counts up to the new total, so the label is read
    // only after the two seconds of counting.
    t.Seconds(2.1f);
    EXPECT_EQ(t.result->screen.bottomCenterCoinText->text, "100");
}

// The cases sit on both sides of the boundary: 40 coins still fly one by one, while 41 are shown
// by 39 flights, as are 250.
TEST(ResultScreen, ManyCoinsFlyAtMostThirtyNineTimesFromASmallPool) {
    struct Case {
        int coins;
        int flights;
    };
    for (const Case c : std::vector<Case>{{1, 1}, {40, 40}, {41, 39}, {250, 39}}) {
        TestScene t({.menus = true, .resultScreen = true});
        t.Start();
        // Without this the gift would join in, and the case of 1 coin would count 11.
        t.result->screen.isFirstPlay = true;
        t.FinishRun(c.coins);
        ASSERT_GE(SecondsUntilShown(t, t.result->screen.gotoTitleButton), 0) << c.coins;
        // The counter is static and shared by all scenes, so the exact numbers hold only because
        // each new scene starts it from zero.
        EXPECT_EQ(FlightCounter::flights, c.flights) << c.coins;
        EXPECT_LE(t.result->screen.resultCoinPoolList.size(), 2u) << c.coins;  // a flight lasts one gap
        // Flights are only for show: with 250 coins and 39 flights the purse still gets all 250.
        EXPECT_FLOAT_EQ(t.game->purse.coins(), static_cast<float>(c.coins));
        EXPECT_EQ(t.result->screen.bottomCenterCoinText->text, std::to_string(c.coins));
    }
}

TEST(ResultScreen, CountersStopAfterTwoSecondsWhileTheFlightsGoOn) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    t.result->screen.isFirstPlay = true;
    t.FinishRun(100);
    t.Seconds(0.5f + 2.1f);  // the wait, then two seconds of counting
    EXPECT_EQ(t.result->screen.bottomCenterCoinText->text, "100");
    EXPECT_EQ(t.result->screen.upRightCoinText->text, "000000");
    // 100 coins make 39 flights in all; fewer have taken off by now although both labels already
    // stand at their final values.
    EXPECT_LT(FlightCounter::flights, 39);
    EXPECT_TRUE(t.result->screen.adButtonText->text.empty());  // no draw before the last flight
}

// The weights add up to 100, so the rows end at 70, 90 and 100. A draw of 0.7 lands on 70 and
// still belongs to the first row, 0.71 passes into the second, and 1 stays in the last.
TEST(ResultScreen, LotteryWalksTheRowsByWeight) {
    const std::vector<ADLottery> rows = {{2, 70}, {3, 20}, {5, 10}};
    struct Case {
        float draw;
        int value;
    };
    for (const Case c : std::vector<Case>{{0, 2}, {0.7f, 2}, {0.71f, 3}, {0.9f, 3}, {0.95f, 5}, {1, 5}}) {
        engine::ScriptedRandom script({c.draw});
        EXPECT_EQ(ResultManager::LotteryADCoin(rows).value, c.value) << c.draw;
    }
    EXPECT_EQ(ResultManager::LotteryADCoin({}).value, 2);  // an empty table: the plain multiplier
}

TEST(ResultScreen, PlainMultiplierShowsTheButtonAtOnceAndTheTitleButtonASecondSooner) {
    auto reveal = [](float draw, bool& fireworks) {
        engine::ScriptedRandom script({draw});
        TestScene t({.menus = true, .resultScreen = true});
        t.Start();
        t.result->screen.isFirstPlay = true;
        t.FinishRun(5);
        // This wait has to finish before the next one starts, since both move the same scene on.
        // The second counts from the button's appearance, so their sum is the whole time from the
        // end of the run to the title button.
        const float button = SecondsUntilShown(t, t.result->screen.adButton);
        fireworks = t.Shown(t.result->screen.fireWorksEffect);
        return SecondsUntilShown(t, t.result->screen.gotoTitleButton) + button;
    };
    // Each flag starts opposite to what is expected, so a reveal that left it unset would fail.
    bool plainFireworks = true, bigFireworks = false;
    const float plain = reveal(0, plainFireworks);
    const float big = reveal(1, bigFireworks);
    EXPECT_FALSE(plainFireworks);
    EXPECT_TRUE(bigFireworks);
    // Waits are measured in whole frames, hence the tolerance around the one second.
    EXPECT_NEAR(big - plain, 1, 0.15f);
}

TEST(ResultScreen, LaterRunWithoutCoinsOffersNoAdvertButLeadsOn) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    t.result->screen.isFirstPlay = true;
    t.FinishRun(0);
    // The limit is 2 seconds instead of the usual 10, because with nothing to count the title
    // button must come quickly.
    ASSERT_GE(SecondsUntilShown(t, t.result->screen.gotoTitleButton, 2), 0);
    EXPECT_EQ(FlightCounter::flights, 0);
    EXPECT_FALSE(t.Shown(t.result->screen.adButton));
    EXPECT_FALSE(t.Shown(t.result->screen.resultPanel));
    EXPECT_EQ(t.result->screen.bottomCenterCoinText->text, "0");
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 0);
}

// In this table a short run right after an interstitial or a paid advert gets none, and the short
// run after that gets one again. The last run is long, yet its paid advert wins.
TEST(ResultScreen, InterstitialEveryOtherShortRunEveryLongRunAndNoneAfterAPaidAdvert) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    struct Case {
        int minute;
        bool rewarded;
        bool due;
    };
    const std::vector<Case> runs = {
        {0, false, true}, {0, false, false}, {0, false, true}, {2, false, true}, {0, false, false},
        {0, true, false}, {0, false, false}, {0, false, true}, {1, true, false},
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        TimeManager::Inst->minute = runs[i].minute;
        // The payment is reported before the check, which must be called exactly once per run:
        // asking also moves the alternation on, so a second call would shift the later answers.
        if (runs[i].rewarded) t.result->SetIsShowReward();
        EXPECT_EQ(t.result->InterstitialCheck(), runs[i].due) << "run " << i;
    }
}

TEST(ResultScreen, LeavingClearsTheFieldOpensTheTitleAndRecordsTheRun) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    t.ads->isPCMode = true;
    t.FinishRun(3);
    // The kill is counted separately from the enemy object created next: the first feeds the run's
    // record, the second gives the field something to clear.
    t.result->EnemyCount();
    t.scene.CreateObject("Enemy", t.game->enemyField.get());
    ASSERT_GE(SecondsUntilShown(t, t.result->screen.gotoTitleButton), 0);
    t.result->OnlickADButton();  // x10 on the first result: 13 coins become 130

    t.result->DoneButton();
    t.Frames(1);
    EXPECT_EQ(t.camera->parent(), nullptr);
    EXPECT_FALSE(t.Shown(t.result->screen.result));
    EXPECT_FALSE(t.Shown(t.result->screen.gotoTitleButton));
    EXPECT_FALSE(t.Shown(t.result->screen.fireWorksEffect));
    EXPECT_TRUE(t.title->titleCanvas->activeSelf());
    EXPECT_EQ(t.game->enemyField->childCount(), 0);
    EXPECT_EQ(t.hero->sceneObject().position(), t.game->gameStartPos->position());
    // The running count is back at zero for the next run, while the finished run lives on in its
    // own record.
    EXPECT_EQ(t.result->statistics.getCoinCount, 0);
    ASSERT_EQ(t.result->statistics.finishedRuns.size(), 1u);
    const RunRecord& run = t.result->statistics.finishedRuns.front();
    EXPECT_EQ(run.kills, 1);
    // The record includes gift and bonus: 3 collected plus 10 given make 13, and the multiplier of
    // 10 brings that to 130.
    EXPECT_EQ(run.coinsEarned, 130);
    EXPECT_TRUE(run.advertTaken);
    EXPECT_NEAR(run.survivalSeconds, 7.8f, 1e-4f);
}

TEST(ResultScreen, CoinsLandingAfterTheCreditAreCreditedWithTheBonusOnceItIsPaid) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    t.FinishRun(0);  // the first result ever: 10 coins, a multiplier of 10
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 10);
    t.result->GetCoinCount();  // a coin still homing in on the fallen hero lands
    // Once the result screen has made its credit, a late coin goes straight to the purse.
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 11);
    ASSERT_GE(SecondsUntilShown(t, t.result->screen.adButton), 0);
    t.ads->isPCMode = true;
    t.result->OnlickADButton();
    // The bonus covers the late coin too: 11 coins times 10 make 110, so the press adds 99.
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 110);
    t.result->GetCoinCount();
    // After the bonus is paid, a single late coin is worth the full multiplier, 10 coins instead
    // of 1.
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 120);
    // Leaving the screen ends the direct credit, so the coin counted next must leave the purse at
    // 120.
    t.result->DoneButtonModel();
    t.result->GetCoinCount();  // a run's coin: credited by its own result screen
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 120);
}

}  // namespace
