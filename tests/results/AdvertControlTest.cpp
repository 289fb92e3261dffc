// The advert control against the advertising simulator: the rewarded advert's outcomes as the
// result screen sees them, the retry clock, the interstitial on the way to the title, releasing
// replaced adverts, and PC mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "support/TestScene.h"

namespace {

// A later run with 5 coins and the plain multiplier (x2), up to the title button.
void ReachTitleButton(TestScene& t, int minutes = 0) {
    t.result->screen.isFirstPlay = true;
    t.FinishRun(5, minutes);
    t.Seconds(4);
    ASSERT_TRUE(t.Shown(t.result->screen.gotoTitleButton));
    ASSERT_EQ(t.result->screen.adLotteryResult, 2);
}

TEST(AdvertControl, RewardedAdvertOutcomesPayTheBonusUnlessClosedEarly) {
    enum class Player { Watches, ClosesEarly };
    struct Case {
        const char* name;
        engine::AdMode mode;
        int code;
        Player player;
        bool pendingRetry;  // GetRewardStatus when the button is pressed
        float purse;        // 5 credited, 5 more for the bonus
    };
    const std::vector<Case> cases = {
        {"loaded, watched", engine::AdMode::Fill, 0, Player::Watches, false, 10},
        {"loaded, closed early", engine::AdMode::Fill, 0, Player::ClosesEarly, false, 5},
        {"network failure", engine::AdMode::Fail, 2, Player::Watches, false, 10},
        {"other failure", engine::AdMode::Fail, 3, Player::Watches, true, 10},
        {"never answers", engine::AdMode::Silent, 0, Player::Watches, false, 10},
    };
    for (const Case& c : cases) {
        engine::ScriptedRandom script({0});
        TestScene t({.menus = true, .resultScreen = true});
        t.sdk.SetMode(c.mode, c.code);
        t.ads->rewardLoadRetryTime = 100;  // no retry while the button waits
        t.Start();
        ReachTitleButton(t);
        EXPECT_EQ(t.ads->GetRewardStatus(), c.pendingRetry) << c.name;
        std::shared_ptr<engine::RewardedAd> pressed = t.ads->reward;

        t.result->OnlickADButton();
        EXPECT_FALSE(t.Shown(t.result->screen.adButton)) << c.name;
        if (t.sdk.IsShowing()) {
            if (c.player == Player::Watches) t.Seconds(1.2f);  // the countdown runs out: the reward
            t.sdk.Close();
        }
        t.Seconds(0.5f);
        EXPECT_FLOAT_EQ(t.game->purse.coins(), c.purse) << c.name;
        // Closed early: the screen says why, and the offer is back once a fresh advert has loaded.
        const bool forfeited = c.player == Player::ClosesEarly;
        EXPECT_EQ(t.Shown(t.result->screen.adButton), forfeited) << c.name;
        EXPECT_EQ(t.result->screen.forfeitText->sceneObject().activeSelf(), forfeited) << c.name;
        if (c.mode == engine::AdMode::Fill || c.pendingRetry) {
            // A closed advert, or a pending failure, is replaced at once.
            EXPECT_NE(t.ads->reward, pressed) << c.name;
            EXPECT_TRUE(pressed->IsDestroyed()) << c.name;
        }
    }
}

// The offer that came back after an early close waits for a loaded advert, so it can never pay
// without one, and watched to the end it pays the bonus once.
TEST(AdvertControl, AnOfferBackAfterAnEarlyCloseWaitsForALoadedAdvertAndPaysOnce) {
    engine::ScriptedRandom script({0});
    TestScene t({.menus = true, .resultScreen = true});
    t.sdk.SetFillDelay(1);
    t.Start();
    ReachTitleButton(t);
    t.result->OnlickADButton();
    ASSERT_TRUE(t.sdk.IsShowing());
    t.sdk.Close();
    t.Seconds(0.5f);  // the fresh advert is still loading
    EXPECT_FALSE(t.Shown(t.result->screen.adButton));
    EXPECT_TRUE(t.result->screen.forfeitText->sceneObject().activeSelf());
    t.Seconds(0.7f);
    ASSERT_TRUE(t.Shown(t.result->screen.adButton));

    t.result->OnlickADButton();
    EXPECT_FALSE(t.result->screen.forfeitText->sceneObject().activeSelf());
    t.Seconds(1.2f);
    t.sdk.Close();
    t.Seconds(0.5f);
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 10);
    EXPECT_FALSE(t.Shown(t.result->screen.adButton));
    t.result->DoneButtonModel();
    EXPECT_FALSE(t.result->screen.forfeitText->sceneObject().activeSelf());
}

TEST(AdvertControl, FailedRewardedLoadShowsOnTheTestLabels) {
    TestScene t({.menus = true, .resultScreen = true});
    t.sdk.SetMode(engine::AdMode::Fail, 2);
    t.Start();
    t.game->GameStart();
    t.Seconds(0.3f);
    EXPECT_EQ(t.ads->successText->text, "読み込み失敗");
    EXPECT_EQ(t.ads->errorCodeText->text, "エラーコード\u30002");
    EXPECT_TRUE(t.ads->rewardNetworkError);
    EXPECT_FALSE(t.ads->GetRewardStatus());
}

TEST(AdvertControl, RetryClockReloadsAtOnceAfterAQuietSpellThenWaitsItsTime) {
    TestScene t({.menus = true, .resultScreen = true});
    t.sdk.SetMode(engine::AdMode::Fail, 3);
    t.Start();
    t.Seconds(3.5f);  // the clock runs with nothing pending
    t.game->GameStart();
    std::shared_ptr<engine::RewardedAd> first = t.ads->reward;
    t.Seconds(0.1f);  // the failure arrives, and the reload follows before the frame is out
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NE(t.ads->reward, first);
    EXPECT_FLOAT_EQ(t.ads->rewardTimer, 0);

    // The reload fails too; the failure is pending until the clock has gone round again.
    std::shared_ptr<engine::RewardedAd> second = t.ads->reward;
    t.Seconds(0.2f);
    EXPECT_TRUE(t.ads->rewardAdLoadRetry);
    EXPECT_EQ(t.ads->retryFlagText->text, "リトライがTRUE");
    t.Seconds(2.5f);
    EXPECT_EQ(t.ads->reward, second);
    // While the settings hold the game at time scale 0 the clock stands still.
    engine::Time::SetTimeScale(0);
    t.Seconds(2);
    EXPECT_EQ(t.ads->reward, second);
    engine::Time::SetTimeScale(1);
    t.Seconds(0.5f);
    EXPECT_NE(t.ads->reward, second);
}

TEST(AdvertControl, RunStartReleasesTheAdvertsItReplaces) {
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    t.game->GameStart();
    std::shared_ptr<engine::InterstitialAd> interstitial = t.ads->interstitial;
    std::shared_ptr<engine::RewardedAd> reward = t.ads->reward;
    t.ads->RequestInterstitial();
    t.ads->RequestReward();
    EXPECT_TRUE(interstitial->IsDestroyed());
    EXPECT_TRUE(reward->IsDestroyed());
    EXPECT_EQ(t.ads->interstitialAdUnitID, "interstitial");
    t.ads->isTestMode = true;
    t.ads->RequestReward();
    EXPECT_EQ(t.ads->rewardAdUnitID, "test-reward");
}

TEST(AdvertControl, InterstitialShowsOnTheWayToTheTitleAndAFailedOneIsSkipped) {
    for (bool fails : {false, true}) {
        TestScene t({.menus = true, .resultScreen = true});
        if (fails) t.sdk.SetMode(engine::AdMode::Fail, 3);
        t.Start();
        ReachTitleButton(t, 1);  // a run of a minute: an interstitial is due
        if (fails) {
            EXPECT_EQ(t.ads->interstitial, nullptr);  // released once, then absent
        }

        t.result->DoneButton();
        if (!fails) {
            ASSERT_TRUE(t.sdk.IsShowing());
            EXPECT_FALSE(t.title->titleCanvas->activeSelf());
            t.Seconds(1.1f);
            t.sdk.Close();
            t.Seconds(0.1f);
        }
        EXPECT_TRUE(t.title->titleCanvas->activeSelf()) << fails;
        EXPECT_NE(t.ads->interstitial, nullptr) << fails;  // a fresh one is loading
        EXPECT_EQ(t.result->statistics.getCoinCount, 0) << fails;
    }
}

TEST(AdvertControl, PcModeStartsNothingAndNeverShowsAnAdvert) {
    engine::ScriptedRandom script({0});  // the plain multiplier, whatever ran before
    TestScene t({.menus = true, .resultScreen = true});
    t.ads->isPCMode = true;
    t.sdk.SetMode(engine::AdMode::Fail, 3);
    t.Start();
    ReachTitleButton(t, 1);
    EXPECT_FALSE(t.sdk.IsInitialized());
    EXPECT_FLOAT_EQ(t.ads->rewardTimer, 0);
    t.result->OnlickADButton();
    EXPECT_FLOAT_EQ(t.game->purse.coins(), 10);
    t.result->DoneButton();
    EXPECT_FALSE(t.sdk.IsShowing());
    EXPECT_TRUE(t.title->titleCanvas->activeSelf());
}

}  // namespace
