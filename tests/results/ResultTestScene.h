#pragma once
// The core test scene with the result window and the advert control laid out as the result
// tests need them: plain objects and labels, a flying coin template that counts its flights,
// round times (0.5 s wait, 0.1 s per coin, 0.5 s to the advert button, 1 s to the title button)
// and the lottery rows (2, 70), (3, 20), (5, 10). Adverts go to a simulator of the test's own.

#include <string>

#include "core/CoreTestScene.h"
#include "engine/ads/AdSdk.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiText.h"
#include "results/ADManager.h"
#include "results/ResultManager.h"

namespace resulttest {

// On the flying coin template: counts every time a flying coin takes off.
class FlightCounter : public engine::Cloneable<FlightCounter> {
public:
    static inline int flights = 0;

protected:
    void OnEnable() override { ++flights; }
};

struct ResultTestScene : coretest::CoreTestScene {
    engine::AdSdk sdk;
    ADManager* ads = nullptr;
    engine::SceneObject* coinTemplate = nullptr;

    ResultTestScene() {
        FlightCounter::flights = 0;
        for (const auto& object : scene.objects())
            if (auto* found = object->GetComponent<ADManager>()) ads = found;
        ads->sdk = &sdk;
        ads->interstitialTestIDforAndroid = "test-interstitial";
        ads->interstitialProductionIDforAndroid = "interstitial";
        ads->rewardTestIDforAndroid = "test-reward";
        ads->rewardProductionIDforAndroid = "reward";
        ads->rewardLoadRetryTime = 3;
        ads->retryFlagText = &Label("retryFlagText");
        ads->successText = &Label("successText");
        ads->errorCodeText = &Label("errorCodeText");
        sdk.SetFillDelay(0.1f);
        sdk.SetShowLength(1);
        BuildResult();
    }

    // Frames of the scene with the simulator kept in step.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += coretest::kFrame) {
            sdk.Update(coretest::kFrame);
            scene.Frame(coretest::kFrame);
        }
    }

    // A run that ends with `coins` collected, then the game-over button.
    void FinishRun(int coins, int minutes = 0) {
        title->titleCanvas->SetActive(false);  // as the title's start button does
        game->GameStart();
        Run(0.2f);
        for (int i = 0; i < coins; ++i)
            result->GetCoinCount();
        TimeManager::Inst->minute = minutes;
        TimeManager::Inst->seconds = 7.8f;
        game->GameOver();
        game->GameOverButton();
    }

    bool Shown(const engine::Ref<engine::SceneObject>& object) const { return object->activeSelf(); }

private:
    engine::UiText& Label(const std::string& name) {
        return scene.CreateObject(name).AddComponent<engine::UiText>();
    }

    void BuildResult() {
        ResultScreen& r = result->screen;
        r.result = &scene.CreateObject("Result");
        r.timeText = &Label("timeText");
        r.levelText = &Label("levelText");
        r.enemyCountText = &Label("enemyCountText");
        r.getGemText = &Label("getGemText");
        coinTemplate = &scene.CreateTemplate("ResultCoin");
        coinTemplate->AddComponent<FlightCounter>();
        r.resultCoinTemplate = coinTemplate;
        r.resultCoinParent = &scene.CreateObject("ResultCoinParent");
        r.resultCoinMoveStartPos = &scene.CreateObject("Start");
        r.resultCoinMoveStartPos->SetPosition({400, 800, 0});
        r.resultCoinMoveEndPos = &scene.CreateObject("End");
        r.resultCoin = &scene.CreateObject("ResultCoin");
        r.upRightCoinText = &Label("upRightCoinText");
        r.bottomCenterCoinText = &Label("bottomCenterCoinText");
        r.adButton = &scene.CreateObject("adButton");
        r.adButtonText = &Label("adButtonText");
        r.gotoTitleButton = &scene.CreateObject("gotoTitleButton");
        r.fireWorksEffect = &scene.CreateObject("fireWorksEffect");
        r.adButtonLightUp = &scene.CreateObject("adButtonLightUp");
        r.resultPanel = &scene.CreateObject("resultPanel");
        r.forfeitText = &Label("forfeitText");
        for (auto* hidden : {r.result.get(), r.resultCoin.get(), r.adButton.get(), r.gotoTitleButton.get(),
                             r.fireWorksEffect.get(), r.adButtonLightUp.get(), r.resultPanel.get(),
                             &r.forfeitText->sceneObject()})
            hidden->SetActive(false);
        r.waitCoinTweenTime = 0.5f;
        r.coinTweenTime = 0.1f;
        r.openADButtonTime = 0.5f;
        r.openTitleButtonTime = 1;
        r.adLotteryList = {{2, 70}, {3, 20}, {5, 10}};
    }
};

}  // namespace resulttest
