/*
 * Checks the advert card's countdown text on its own, then a whole advert from loading to closing.
 * In the second test one AdSdk serves both the card and the rewarded advert, so showing the advert
 * is what brings the card up. Time passes only through the step helper, and callbacks record the
 * reward and the close.
 */
#include "engine/ads/AdCard.h"

#include <gtest/gtest.h>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSdk.h"
#include "engine/ads/RewardedAd.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

TEST(AdCardTest, CountdownRoundsUpAndStopsAtZero) {
    EXPECT_EQ(AdCard::CountdownText(5), "5");
    // Rounding up keeps "0" for when the time is really over: 0.2 s left still reads "1".
    EXPECT_EQ(AdCard::CountdownText(4.01f), "5");
    EXPECT_EQ(AdCard::CountdownText(0.2f), "1");
    EXPECT_EQ(AdCard::CountdownText(0), "0");
    EXPECT_EQ(AdCard::CountdownText(-1), "0");
}

// The card shows while the advert runs, blocks presses to what lies behind, counts down to the
// reward and goes away when closed by its button.
TEST(AdCardTest, ShowsCountsDownAndClosesByItsButton) {
    AdSdk sdk;
    sdk.SetShowLength(2);
    sdk.Initialize({});
    Scene scene;
    AdCard::Build(scene, &sdk);
    scene.FinishLoading();
    // The index depends on creation order; the name check stops the test if that shifts.
    SceneObject* card = scene.objects()[1].get();
    ASSERT_EQ(card->name, "AdCard");

    auto advert = RewardedAd::Create("unit", sdk);
    bool rewarded = false, closed = false;
    advert->OnUserEarnedReward = [&] { rewarded = true; };
    advert->OnAdClosed = [&] { closed = true; };
    advert->Load(AdRequest::Builder().Build());
    // The SDK advances first, so the scene's frame runs against this step's advert state.
    auto step = [&](float dt) {
        sdk.Update(dt);
        scene.Frame(dt);
    };
    for (int i = 0; i < 60; ++i)
        step(1.0f / 60);
    ASSERT_TRUE(advert->IsLoaded());
    EXPECT_FALSE(card->activeSelf());

    advert->Show();
    step(1.0f / 60);
    EXPECT_TRUE(card->activeSelf());
    // One step in, about 1.98 s remain, which rounds up to 2.
    EXPECT_EQ(card->FindChild("AdCountdown")->GetComponent<UiText>()->text, "2");
    EXPECT_FALSE(rewarded);
    EXPECT_NE(scene.System<UiSystem>().Raycast({10, 1900}), nullptr);

    // 130 steps are about 2.17 s, past the 2 s show length.
    for (int i = 0; i < 130; ++i)
        step(1.0f / 60);
    EXPECT_TRUE(rewarded);
    // The countdown's "0" gives way to a plain Close button.
    EXPECT_FALSE(card->FindChild("AdCountdown")->activeSelf());
    EXPECT_FALSE(card->FindChild("AdCloseButton")->activeSelf());
    ASSERT_TRUE(card->FindChild("AdFinishedButton")->activeSelf());
    EXPECT_EQ(card->FindChild("AdHeadline")->GetComponent<UiText>()->text, "Advert\nReward earned");
    EXPECT_TRUE(scene.System<UiSystem>().ClickButton("AdFinishedButton"));
    step(1.0f / 60);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(card->activeSelf());
}

}  // namespace
}  // namespace engine
