#pragma once

// A full-screen advert the player chooses to watch for a reward. Used like InterstitialAd, plus
// OnUserEarnedReward, which runs only when the player watched the countdown to its end; OnAdClosed
// follows when the player closes the advert, with or without the reward.
//   auto ad = RewardedAd::Create(unitId);
//   ad->OnUserEarnedReward = [] { ... };
//   ad->OnAdClosed = [] { ... };
//   ad->Load(AdRequest::Builder().Build());

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdSdk.h"
#include "engine/ads/Advert.h"

namespace engine {

class RewardedAd final : public Advert {
public:
    std::function<void()> OnUserEarnedReward;

    static std::shared_ptr<RewardedAd> Create(std::string unitId, AdSdk& sdk = AdSdk::Instance()) {
        return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unitId), sdk));
    }

private:
    RewardedAd(std::string unitId, AdSdk& sdk) : Advert(std::move(unitId), sdk, true) {}

    void ReceiveReward() override { Notify(OnUserEarnedReward); }
};

}  // namespace engine
