// The title: its intro, the delayed buttons, the skip rule and the start button.
#include <gtest/gtest.h>

#include "support/TestScene.h"
#include "engine/scene/Log.h"

namespace {

void ExpectIntroShowing(const TestScene& t) {
    EXPECT_TRUE(t.touchPanel->activeSelf());
    EXPECT_FALSE(t.buttonGroup->activeSelf());
}

void ExpectButtonsShowing(const TestScene& t) {
    EXPECT_FALSE(t.touchPanel->activeSelf());
    EXPECT_TRUE(t.buttonGroup->activeSelf());
}

TEST(TitleManager, IntroEndsWithTheButtonsAfterTheDelayAndEveryPieceInPlace) {
    TestScene t({.menus = true});
    t.Start();  // the title opens in the first frame, and its tweens take their first step
    ExpectIntroShowing(t);
    EXPECT_EQ(t.sound->BGMAudioSource->clip, t.titleMusic);
    EXPECT_EQ(t.logoObject->localPosition(), (engine::Vec3{30, 460, 0}));  // linear from 500
    EXPECT_GT(t.heroPicture->localScale().x, 1.0f);
    EXPECT_LT(t.heroPicture->localScale().x, 1.5f);

    t.Frames(19);  // 1.9 s of the 2 s delay
    ExpectIntroShowing(t);
    t.Frames(2);
    ExpectButtonsShowing(t);
    EXPECT_EQ(t.logoObject->localPosition(), (engine::Vec3{30, 100, 0}));  // x kept
    EXPECT_EQ(t.heroPicture->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST(TitleManager, DebugModeShowsTheButtonsOneFrameAfterTheTitleOpens) {
    TestScene t({.menus = true});
    t.debug->isDebugMode = true;
    t.Start();
    ExpectIntroShowing(t);
    t.Frames(1);
    ExpectButtonsShowing(t);
}

TEST(TitleManager, ATapSkipsTheIntroOnlyOnceAFirstRunHasReachedItsResult) {
    TestScene t({.menus = true});
    t.Start();
    t.Frames(2);
    {
        engine::LogCapture log;
        t.title->HurryStart();  // the very first launch: nothing changes
        EXPECT_FALSE(log.Contains("hurryStart"));
    }
    ExpectIntroShowing(t);

    t.result->screen.isFirstPlay = true;
    engine::LogCapture log;
    t.title->HurryStart();
    EXPECT_EQ(log.Count("hurryStart"), 1);
    ExpectButtonsShowing(t);
    EXPECT_EQ(t.logoObject->localPosition(), (engine::Vec3{30, 100, 0}));
    EXPECT_EQ(t.heroPicture->localScale(), (engine::Vec3{1, 1, 1}));

    // The skipped wait was stopped: when it would have run out, nothing happens.
    t.touchPanel->SetActive(true);
    t.buttonGroup->SetActive(false);
    t.Frames(30);
    EXPECT_TRUE(t.touchPanel->activeSelf());
    EXPECT_FALSE(t.buttonGroup->activeSelf());
}

TEST(TitleManager, GemBobsAroundItsAnchorAndRestartsFromItWhenTheTitleReopens) {
    TestScene t({.menus = true});
    t.Start();  // the bob takes its first 0.1 s step in the frame the title opens
    EXPECT_NEAR(t.gemObject->position().y, 304, 1e-3f);
    t.Frames(9);
    EXPECT_NEAR(t.gemObject->position().y, 340, 1e-3f);  // up by endValue in one duration
    t.Frames(5);
    EXPECT_NEAR(t.gemObject->position().y, 320, 1e-3f);  // and back down (yoyo)

    t.title->OpenTitle();  // stops the bob where it is and starts again from the anchor
    t.Frames(1);
    EXPECT_NEAR(t.gemObject->position().y, 304, 1e-3f);
}

TEST(TitleManager, StartButtonNeedsAChosenCharacterThenStartsTheRunAndClosesTheWindow) {
    TestScene t({.menus = true});
    t.Start();
    t.players->OpenCharacterSelect();
    t.title->GameStart();  // nothing chosen yet
    EXPECT_TRUE(t.title->titleCanvas->activeSelf());
    EXPECT_FALSE(t.game->isGameStart);

    t.players->OnClickPlayerSelectButton(static_cast<int>(CharacterName::Shaman));
    t.title->GameStart();
    EXPECT_FALSE(t.title->titleCanvas->activeSelf());
    EXPECT_TRUE(t.game->isGameStart);
    EXPECT_FALSE(t.players->characterSelectWindow->activeSelf());
    EXPECT_FALSE(t.players->isCharacterSelect);
}

}  // namespace
