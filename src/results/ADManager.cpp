/*
 * Keeps one interstitial and one rewarded advert loaded ahead of need and reports what becomes of
 * them to ResultManager. A run start requests both, and closing either one requests its successor.
 * If an advert cannot be shown, the Show methods carry on at once as though it had run, so the
 * player is never held up. Failed rewarded loads are flagged by their handler and reloaded later
 * from Update.
 */
#include "results/ADManager.h"

#include <string_view>

#include "core/DebugManager.h"
#include "core/EX_SceneObject.h"
#include "core/RunSteps.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSdk.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "results/ResultManager.h"

namespace {

// Writes only on a change, as Update calls this every frame.
void Show(engine::UiText* label, std::string_view text) {
    if (label && label->text != text) label->text = text;
}

// Binds a handler to the advert control through a handle, so an advert that outlives the scene
// never calls into a removed manager.
template <class... Args>
auto Bind(ADManager& manager, void (ADManager::*handler)(Args...)) {
    engine::Ref<ADManager> self = &manager;
    return [self, handler](Args... args) {
        if (ADManager* m = self.get()) (m->*handler)(args...);
    };
}

}  // namespace

engine::AdSdk& ADManager::Sdk() const {
    return sdk ? *sdk : engine::AdSdk::Instance();
}

void ADManager::ManagerStart() {
    EX_SceneObject::SetActiveSelf(debugOverlay.get(), DebugManager::Inst && DebugManager::Inst->isDebugMode);
    if (!isPCMode) Sdk().Initialize({});
}

void ADManager::Update() {
    if (isPCMode) return;
    rewardTimer += engine::Time::deltaTime();
    // The timer also runs while nothing is pending, so the wait counts from the last retry and not
    // from the failure. With a retry time of 10, a failure at timer 4 waits 6 more seconds, and
    // one at 25 reloads on the next update.
    if (rewardAdLoadRetry && rewardTimer >= rewardLoadRetryTime) {
        // Cleared before the reload, so a failure the reload reports is not wiped out.
        rewardAdLoadRetry = false;
        rewardTimer = 0;
        RefreshReward();
    }
    Show(retryFlagText.get(), rewardAdLoadRetry ? "リトライがTRUE" : "リトライがFALSE");
}

void ADManager::ReleaseInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
}

void ADManager::ReleaseReward() {
    if (reward) reward->Destroy();
    reward.reset();
}

void ADManager::RequestInterstitial() {
    ReleaseInterstitial();
    interstitialAdUnitID = isTestMode ? interstitialTestIDforAndroid : interstitialProductionIDforAndroid;
    Show(interstitialIDText.get(), interstitialAdUnitID);
    interstitial = engine::InterstitialAd::Create(interstitialAdUnitID, Sdk());
    // The handlers are attached before Load, so an outcome reported during the call still arrives.
    interstitial->OnAdFailedToLoad = Bind(*this, &ADManager::HandleOnAdFailedToLoad);
    interstitial->OnAdClosed = Bind(*this, &ADManager::HandleOnAdClosed);
    interstitial->Load(engine::AdRequest::Builder().Build());
}

void ADManager::RequestReward() {
    ReleaseReward();
    rewardAdUnitID = isTestMode ? rewardTestIDforAndroid : rewardProductionIDforAndroid;
    Show(rewardIDText.get(), rewardAdUnitID);
    // The flags describe the advert being replaced. They are cleared before Load so that a failure
    // it reports at once stays recorded.
    rewardAdLoadRetry = false;
    rewardNetworkError = false;
    earnedReward = false;
    reward = engine::RewardedAd::Create(rewardAdUnitID, Sdk());
    reward->OnAdLoaded = Bind(*this, &ADManager::HandleRewardedAdLoaded);
    reward->OnAdFailedToLoad = Bind(*this, &ADManager::HandleRewardedAdFailedToLoad);
    reward->OnUserEarnedReward = Bind(*this, &ADManager::HandleUserEarnedReward);
    reward->OnAdClosed = Bind(*this, &ADManager::HandleRewardedAdClosed);
    reward->Load(engine::AdRequest::Builder().Build());
}

void ADManager::ShowInterstitialAD() {
    // Once shown, the advert leads to the title through HandleOnAdClosed; otherwise the next line
    // goes there directly.
    if (interstitial && interstitial->IsLoaded() && interstitial->Show()) return;
    ResultManager::Inst->DoneButtonModel();
    RefreshInterstitial();
}

void ADManager::ShowRewardAD() {
    if (reward && reward->IsLoaded() && reward->Show()) return;
    // With no advert ready the bonus is paid anyway, but SetIsShowReward is not called, so the
    // interstitial pacing is unaffected.
    ResultManager::Inst->EndReward(true);
}

// No retry is scheduled: the slot stays empty until the next request.
void ADManager::HandleOnAdFailedToLoad(int) {
    ReleaseInterstitial();
}

void ADManager::HandleOnAdClosed() {
    ResultManager::Inst->DoneButtonModel();
    RefreshInterstitial();
}

void ADManager::HandleRewardedAdLoaded() {
    rewardAdLoadRetry = false;
    rewardNetworkError = false;
}

void ADManager::HandleRewardedAdFailedToLoad(int code) {
    Show(successText.get(), "読み込み失敗");
    Show(errorCodeText.get(), "エラーコード\u3000" + std::to_string(code));
    if (code == kNetworkErrorCode) {
        engine::Log::Info("ネットワークエラー");
        rewardNetworkError = true;
    }
    // Set for every error code; the network flag only changes what GetRewardStatus answers.
    rewardAdLoadRetry = true;
}

void ADManager::HandleUserEarnedReward() {
    earnedReward = true;
    ResultManager::Inst->SetIsShowReward();
    ResultManager::Inst->EndReward(earnedReward);
}

void ADManager::HandleRewardedAdClosed() {
    engine::Log::Info("広告が閉じられた");
    // Read before RefreshReward, which resets earnedReward for the next advert.
    const bool closedEarly = !earnedReward;
    RefreshReward();
    if (closedEarly) ResultManager::Inst->AdvertClosedEarly();
}

void ADManager::ManagerAwake() {
    RunSteps::requestAdverts = [] {
        ADManager::Inst->RequestInterstitial();
        ADManager::Inst->RequestReward();
    };
}
