// The run's statistics on their way to the result screen: what a run counted is what its screen
// shows and credits, and the next run counts from zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestScene.h"

namespace {

struct Counted {
    int kills;
    int gems;
    int coins;
};

// Plays a run that counts `run`, lasting 1:03.5, up to its result screen's title button.
void PlayToTheTitleButton(TestScene& t, const Counted& run) {
    t.title->titleCanvas->SetActive(false);  // as the title's start button does
    t.game->GameStart();
    t.Seconds(0.2f);
    for (int i = 0; i < run.kills; ++i)
        t.result->EnemyCount();
    for (int i = 0; i < run.gems; ++i)
        t.result->GetGemCount();
    for (int i = 0; i < run.coins; ++i)
        t.result->GetCoinCount();
    TimeManager::Inst->minute = 1;
    TimeManager::Inst->seconds = 3.5f;
    t.game->GameOver();
    t.game->GameOverButton();
    t.Seconds(6);
    ASSERT_TRUE(t.Shown(t.result->screen.gotoTitleButton));
}

TEST(RunStatistics, WhatARunCountedShowsOnItsResultScreenAndTheNextRunCountsFromZero) {
    TestScene t({.menus = true, .resultScreen = true});
    t.ads->isPCMode = true;  // no adverts on the way to the title
    t.Start();
    t.result->screen.isFirstPlay = true;  // no first result's gift
    const ResultScreen& screen = t.result->screen;
    const RunStatistics& statistics = t.result->statistics;

    struct Case {
        Counted run;
        int credited;  // the run's coins, and the one counted after the last result screen
    };
    const std::vector<Case> cases = {{{5, 3, 2}, 2}, {{1, 0, 1}, 2}, {{0, 4, 0}, 1}};
    int purse = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        PlayToTheTitleButton(t, c.run);
        purse += c.credited;
        EXPECT_EQ(screen.timeText->text, "01 : 03") << "run " << i;
        EXPECT_EQ(screen.enemyCountText->text, std::to_string(c.run.kills)) << "run " << i;
        EXPECT_EQ(screen.getGemText->text, std::to_string(c.run.gems)) << "run " << i;
        EXPECT_EQ(screen.bottomCenterCoinText->text, std::to_string(c.credited)) << "run " << i;
        EXPECT_FLOAT_EQ(t.game->purse.coins(), static_cast<float>(purse)) << "run " << i;

        t.result->DoneButton();
        ASSERT_EQ(statistics.finishedRuns.size(), i + 1);
        EXPECT_EQ(statistics.finishedRuns.back().kills, c.run.kills) << "run " << i;
        EXPECT_EQ(statistics.finishedRuns.back().coinsEarned, c.credited) << "run " << i;
        EXPECT_EQ(statistics.getCoinCount, 0) << "run " << i;

        // A coin counted between the title and the next start belongs to the next run.
        t.result->GetCoinCount();
        EXPECT_FLOAT_EQ(t.game->purse.coins(), static_cast<float>(purse)) << "run " << i;
    }
}

}  // namespace
