// The pacing of interstitial adverts over a sequence of runs: every other short run, every long
// run, none right after a rewarded advert has paid; on its own and through the result screen.
#include <gtest/gtest.h>

#include <vector>

#include "results/AdvertPacing.h"
#include "support/TestScene.h"

namespace {

struct PacedRun {
    int minutes;    // the run's length on the game clock, whole minutes
    bool rewarded;  // a rewarded advert paid the bonus on its result screen
    bool due;       // an interstitial on the way to the title
};

TEST(AdvertPacing, EveryOtherShortRunEveryLongRunAndNoneAfterAPaidAdvert) {
    const std::vector<PacedRun> runs = {
        {0, false, true}, {0, false, false}, {0, false, true}, {2, false, true}, {0, false, false},
        {0, true, false}, {0, false, false}, {0, false, true}, {1, true, false},
    };
    AdvertPacing pacing;
    pacing.Start();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].rewarded) pacing.RewardPaid();
        EXPECT_EQ(pacing.InterstitialDue(runs[i].minutes), runs[i].due) << "run " << i;
    }
}

// The same decisions reached through the buttons: the advert button with a rewarded advert
// watched to the end, then the title button.
TEST(AdvertPacing, ResultScreensShowTheInterstitialsThePacingCallsFor) {
    const std::vector<PacedRun> runs = {
        {0, false, true}, {0, false, false}, {2, false, true},
        {0, true, false}, {0, false, false}, {0, false, true},
    };
    TestScene t({.menus = true, .resultScreen = true});
    t.Start();
    t.result->screen.isFirstPlay = true;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        t.FinishRun(5, runs[i].minutes);
        t.Seconds(5);
        ASSERT_TRUE(t.Shown(t.result->screen.gotoTitleButton)) << "run " << i;
        if (runs[i].rewarded) {
            t.result->OnlickADButton();
            ASSERT_TRUE(t.sdk.IsShowing() && t.sdk.IsRewarded()) << "run " << i;
            t.Seconds(1.2f);  // to the end: the reward
            t.sdk.Close();
            t.Seconds(0.5f);
        }
        t.result->DoneButton();
        EXPECT_EQ(t.sdk.IsShowing(), runs[i].due) << "run " << i;
        if (t.sdk.IsShowing()) {
            t.Seconds(1.1f);
            t.sdk.Close();
            t.Seconds(0.1f);
        }
        ASSERT_TRUE(t.title->titleCanvas->activeSelf()) << "run " << i;
    }
}

}  // namespace
