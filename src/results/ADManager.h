#pragma once
// Drives the advertising service: the interstitial shown on the way back to the title and the
// rewarded advert that pays the result screen's bonus.
//
//   ADManager::Inst->RequestInterstitial();   // every run start, with RequestReward
//   ADManager::Inst->ShowRewardAD();          // the result screen's advert button
//   ADManager::Inst->ShowInterstitialAD();    // the title button, when one is due
//
// A rewarded advert that fails to load is reloaded by a retry clock at most once every
// rewardLoadRetryTime seconds; while such a reload is pending (and the failure was not the
// network's) the result screen pays its bonus without an advert. Outcomes go back to the result
// screen. A few labels in the debug overlay show the state for testing. In PC mode the service is
// never started and the result screen shows no advert.

#include <memory>
#include <string>

#include "framework/SingletonManager.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"

namespace engine {
class AdSdk;
}

class ADManager : public SingletonManager<ADManager> {
public:
    // The test labels, shown in the debug overlay.
    engine::Ref<engine::SceneObject> debugOverlay;
    engine::Ref<engine::UiText> retryFlagText;
    engine::Ref<engine::UiText> interstitialIDText;
    engine::Ref<engine::UiText> rewardIDText;
    engine::Ref<engine::UiText> successText;
    engine::Ref<engine::UiText> errorCodeText;

    bool isPCMode = false;
    bool isTestMode = false;  // the test units instead of the production ones
    std::string interstitialTestIDforAndroid;
    std::string interstitialProductionIDforAndroid;
    std::string rewardTestIDforAndroid;
    std::string rewardProductionIDforAndroid;
    std::string interstitialAdUnitID;  // chosen at the last request
    std::string rewardAdUnitID;
    float rewardLoadRetryTime{};  // least time between two reloads made by the retry clock
    float rewardTimer = 0;        // time since the last reload the retry clock made

    // The current adverts; an absent one counts as not loaded.
    std::shared_ptr<engine::InterstitialAd> interstitial;
    std::shared_ptr<engine::RewardedAd> reward;
    bool rewardAdLoadRetry = false;   // the last rewarded load failed and a reload is pending
    bool rewardNetworkError = false;  // it failed for want of a network
    bool earnedReward = false;        // the current rewarded advert has granted its reward

    // The advertising service; none means the game's own.
    engine::AdSdk* sdk = nullptr;

    // Release the advert of the kind, if any, and load a fresh one.
    void RequestInterstitial();
    void RequestReward();
    void RefreshInterstitial() { RequestInterstitial(); }
    void RefreshReward() { RequestReward(); }

    void ShowInterstitialAD();
    void ShowRewardAD();
    // A rewarded load failed for another reason than the network and its reload is pending.
    bool GetRewardStatus() const { return rewardAdLoadRetry && !rewardNetworkError; }

    static constexpr int kNetworkErrorCode = 2;

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;
    void ManagerStart() override;
    void Update() override;

private:
    engine::AdSdk& Sdk() const;
    void ReleaseInterstitial();
    void ReleaseReward();

    void HandleOnAdFailedToLoad(int code);
    void HandleOnAdClosed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(int code);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
};
