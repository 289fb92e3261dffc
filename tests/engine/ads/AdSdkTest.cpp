/*
 * Drives the advert SDK by hand through load, show and close, and checks which events reach an
 * advert and in what order. Time passes only through Update, so a test can pick the exact moment
 * an answer, reward or close falls due. The fixture's adverts append named entries to one shared
 * list, and comparing the whole list catches extra or misplaced events as well as absent ones.
 */
#include "engine/ads/AdSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdRequest.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

class AdSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk.Initialize({});
        // Initialisation completes in an Update, not in Initialize itself; a zero step does it
        // without using up time.
        sdk.Update(0.f);
    }

    std::shared_ptr<InterstitialAd> MakeInterstitial(const std::string& name = "ad") {
        auto ad = InterstitialAd::Create("test-interstitial", sdk);
        Record(*ad, name);
        return ad;
    }

    std::shared_ptr<RewardedAd> MakeRewarded(const std::string& name = "ad") {
        auto ad = RewardedAd::Create("test-rewarded", sdk);
        Record(*ad, name);
        ad->OnUserEarnedReward = [this, name] { events.push_back(name + " reward"); };
        return ad;
    }

    // The name is copied into each lambda because the handlers run after this call has returned. A
    // test that needs other behaviour assigns its own handler afterwards.
    void Record(Advert& ad, const std::string& name) {
        ad.OnAdLoaded = [this, name] { events.push_back(name + " loaded"); };
        ad.OnAdFailedToLoad = [this, name](int code) {
            events.push_back(name + " failed:" + std::to_string(code));
        };
        ad.OnAdClosed = [this, name] { events.push_back(name + " closed"); };
    }

    static void Load(Advert& ad) { ad.Load(AdRequest::Builder().Build()); }

    // Fits only tests that keep the default fill delay and mode. A failed ASSERT_TRUE here ends
    // this helper, not the calling test.
    void LoadNow(Advert& ad) {
        Load(ad);
        sdk.Update(AdSdk::kDefaultFillDelay);
        ASSERT_TRUE(ad.IsLoaded());
    }

    AdSdk sdk;
    Events events;
};

TEST_F(AdSdkTest, FillAnswersAfterTheDelayAndNotBefore) {
    sdk.SetFillDelay(1.f);
    auto ad = MakeInterstitial();
    Load(*ad);

    // The two halves add up to exactly the 1 s delay, so the answer must come on reaching the
    // limit, not one Update later.
    sdk.Update(0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->IsLoaded());

    sdk.Update(0.5f);
    EXPECT_EQ(events, Events{"ad loaded"});
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdSdkTest, EachModeAnswersALoadOnceOrNever) {
    struct Case {
        AdMode mode;
        int failCode;
        Events expected;
        bool loaded;
    };
    const Case cases[] = {
        {AdMode::Fill, 3, {"ad loaded"}, true},
        {AdMode::Fail, 7, {"ad failed:7"}, false},
        {AdMode::Fail, 2, {"ad failed:2"}, false},
        {AdMode::Silent, 3, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.empty() ? "silent" : c.expected.front());
        events.clear();
        sdk.SetMode(c.mode, c.failCode);
        auto ad = MakeRewarded();
        Load(*ad);
        sdk.Update(AdSdk::kDefaultFillDelay);
        // A long second wait shows that no load is answered twice and that a silent one stays
        // unanswered.
        sdk.Update(1000.f);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(ad->IsLoaded(), c.loaded);
    }
}

TEST_F(AdSdkTest, LettingGoOfAnAdvertCancelsWhatIsQueuedForIt) {
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "Destroy()" : "last reference dropped");
        events.clear();
        auto ad = MakeInterstitial();
        Load(*ad);
        sdk.Update(0.25f);
        if (destroy) {
            ad->Destroy();
        } else {
            // Passes only if the queued answer doesn't reach for the advert once its owner has let
            // go.
            ad.reset();
        }
        sdk.Update(10.f);
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(AdSdkTest, DestroyedByAnEarlierHandlerInTheSameFrameGetsNothing) {
    auto first = MakeInterstitial("first");
    auto second = MakeInterstitial("second");
    first->OnAdLoaded = [&] {
        events.push_back("first loaded");
        second->Destroy();
    };
    Load(*first);
    Load(*second);
    // Both answers fall due in this one Update, so the SDK must notice a Destroy made while it is
    // handing out events.
    sdk.Update(10.f);
    EXPECT_EQ(events, Events{"first loaded"});
}

TEST_F(AdSdkTest, RewardOnlyWhenWatchedToTheEndThenClosed) {
    auto ad = MakeRewarded();
    LoadNow(*ad);
    ASSERT_TRUE(ad->Show());
    EXPECT_TRUE(sdk.IsShowing());
    EXPECT_TRUE(sdk.IsRewarded());
    EXPECT_FLOAT_EQ(sdk.ShowRemaining(), AdSdk::kDefaultShowLength);

    // The default show lasts 5 s: 4.5 s leaves 0.5, and no reward yet.
    sdk.Update(4.5f);
    EXPECT_EQ(events, Events{"ad loaded"});
    EXPECT_FLOAT_EQ(sdk.ShowRemaining(), 0.5f);

    sdk.Update(0.5f);
    EXPECT_EQ(events, (Events{"ad loaded", "ad reward"}));
    EXPECT_FLOAT_EQ(sdk.ShowRemaining(), 0.f);
    EXPECT_TRUE(sdk.IsShowing()) << "the card waits for the close button";

    // Close takes the card away at once, but the closed event waits for the next Update.
    sdk.Close();
    EXPECT_FALSE(sdk.IsShowing());
    sdk.Update(10.f);
    EXPECT_EQ(events, (Events{"ad loaded", "ad reward", "ad closed"}));
}

TEST_F(AdSdkTest, ClosingARewardedAdvertEarlyGivesNoReward) {
    sdk.SetShowLength(3.f);
    auto ad = MakeRewarded();
    LoadNow(*ad);
    ASSERT_TRUE(ad->Show());
    // Half a second short of the 3 s show: closing is allowed, at the cost of the reward.
    sdk.Update(2.5f);
    ASSERT_TRUE(sdk.CanClose());
    sdk.Close();
    sdk.Update(10.f);
    EXPECT_EQ(events, (Events{"ad loaded", "ad closed"}));
}

TEST_F(AdSdkTest, InterstitialClosesOnlyAfterAMoment) {
    auto ad = MakeInterstitial();
    LoadNow(*ad);
    ASSERT_TRUE(ad->Show());
    EXPECT_FALSE(sdk.IsRewarded());

    // A Close made too soon is dropped, not remembered: the advert is still up after the next
    // Update. At 1 s in all, closing works.
    sdk.Update(0.5f);
    EXPECT_FALSE(sdk.CanClose());
    sdk.Close();
    sdk.Update(0.f);
    EXPECT_TRUE(sdk.IsShowing());

    sdk.Update(0.5f);
    EXPECT_TRUE(sdk.CanClose());
    sdk.Close();
    sdk.Update(0.f);
    EXPECT_FALSE(sdk.IsShowing());
    EXPECT_EQ(events, (Events{"ad loaded", "ad closed"}));
}

TEST_F(AdSdkTest, AnAdvertIsShownOnceAndOneAtATime) {
    // Must start before the first refused Show, as the final count covers three refusals: not
    // loaded, another advert on screen, already shown.
    LogCapture capture;
    auto first = MakeInterstitial("first");
    EXPECT_FALSE(first->Show()) << "not loaded yet";
    EXPECT_FALSE(sdk.IsShowing());
    EXPECT_FALSE(sdk.CanClose());

    auto second = MakeRewarded("second");
    LoadNow(*first);
    LoadNow(*second);
    ASSERT_TRUE(first->Show());
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_FALSE(second->Show()) << "another advert is on screen";
    EXPECT_TRUE(second->IsLoaded());

    Load(*first);  // a shown advert cannot be loaded again
    sdk.Update(1.f);
    sdk.Close();
    sdk.Update(10.f);
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_FALSE(first->Show());
    EXPECT_TRUE(second->Show());
    EXPECT_EQ(events, (Events{"first loaded", "second loaded", "first closed"}));
    EXPECT_EQ(capture.lines().size(), 3u) << "each refused show is logged";
}

TEST_F(AdSdkTest, DestroyingTheAdvertOnScreenTakesTheCardAwaySilently) {
    auto ad = MakeRewarded();
    LoadNow(*ad);
    ASSERT_TRUE(ad->Show());
    // Unlike Close, this queues no closed event, and the time that passes later earns no reward.
    ad->Destroy();
    EXPECT_FALSE(sdk.IsShowing());
    sdk.Update(10.f);
    EXPECT_EQ(events, Events{"ad loaded"});
}

TEST_F(AdSdkTest, HandlersMayReplaceTheirOwnAdvert) {
    auto reward = MakeRewarded("old");
    // The variable is captured by reference, so the handler replaces the very advert it is called
    // from, which may lose its last reference while its handler is still running.
    reward->OnAdClosed = [&] {
        events.push_back("old closed");
        reward->Destroy();
        reward = MakeRewarded("new");
        Load(*reward);
    };
    LoadNow(*reward);
    ASSERT_TRUE(reward->Show());
    sdk.Close();
    // The zero step delivers the close, whose handler queues the new load; the next step runs out
    // that load's fill delay.
    sdk.Update(0.f);
    sdk.Update(AdSdk::kDefaultFillDelay);
    EXPECT_EQ(events, (Events{"old loaded", "old closed", "new loaded"}));

    // A handler that clears itself must still be able to use what it captured.
    auto ad = MakeInterstitial();
    // Clearing the member destroys the stored closure, so the SDK has to run one that outlives the
    // assignment. 64 characters are too many for the usual in-place string storage, so the
    // captured text needs its own heap memory, which a destroyed closure would have freed.
    ad->OnAdLoaded = [&, tag = std::string(64, 'x')] {
        ad->OnAdLoaded = nullptr;
        events.push_back(tag);
    };
    Load(*ad);
    sdk.Update(AdSdk::kDefaultFillDelay);
    EXPECT_EQ(events.back(), std::string(64, 'x'));
}

// With both delays at zero everything is due at once, so only the wait for Update can hold an
// event back.
TEST(AdSdk, NothingFiresOutsideUpdate) {
    AdSdk sdk;
    sdk.SetFillDelay(0.f);
    sdk.SetShowLength(0.f);
    Events events;
    auto ad = RewardedAd::Create("test-rewarded", sdk);
    ad->OnAdLoaded = [&] { events.push_back("loaded"); };
    ad->OnUserEarnedReward = [&] { events.push_back("reward"); };
    ad->OnAdClosed = [&] { events.push_back("closed"); };

    ad->Load(AdRequest::Builder().Build());
    sdk.Update(100.f);
    EXPECT_TRUE(events.empty()) << "loads wait for initialisation";

    sdk.Initialize([&] { events.push_back("initialized"); });
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.Update(0.f);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(events, (Events{"initialized", "loaded"}));

    ASSERT_TRUE(ad->Show());
    // Closed before any Update has run the show, so even a zero-length show earns no reward.
    sdk.Close();
    EXPECT_EQ(events.size(), 2u);
    sdk.Update(0.f);
    EXPECT_EQ(events, (Events{"initialized", "loaded", "closed"}));
}

// The whole text must match, including case, with no spaces or trailing characters. Only fail
// takes a code, and it must have one; the other modes carry the default. A code too large for a
// 32-bit int, such as 99999999999, is refused rather than cut down to fit.
TEST(AdSdk, ParseModeAcceptsTheThreeModesOnly) {
    struct Case {
        const char* text;
        std::optional<AdModeSetting> expected;
    };
    const Case cases[] = {
        {"fill", AdModeSetting{AdMode::Fill, AdSdk::kDefaultFailCode}},
        {"silent", AdModeSetting{AdMode::Silent, AdSdk::kDefaultFailCode}},
        {"fail:3", AdModeSetting{AdMode::Fail, 3}},
        {"fail:0", AdModeSetting{AdMode::Fail, 0}},
        {"fail:12", AdModeSetting{AdMode::Fail, 12}},
        {"", std::nullopt},
        {"Fill", std::nullopt},
        {"fill ", std::nullopt},
        {"silently", std::nullopt},
        {"fail", std::nullopt},
        {"fail:", std::nullopt},
        {"fail:x", std::nullopt},
        {"fail:3x", std::nullopt},
        {"fail: 3", std::nullopt},
        {"fail:1.5", std::nullopt},
        {"fail:99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdSdk::ParseMode(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace engine
