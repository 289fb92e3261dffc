#pragma once
// What the rest of the game calls about a run's results: the run's statistics (RunStatistics),
// the result screen after the hero's death (ResultScreen) and the pacing of the interstitial
// adverts (AdvertPacing), each a part of its own that the manager holds and forwards to.
//
//   ResultManager::Inst->EnemyCount();    // an enemy's death step
//   ResultManager::Inst->GetGemCount();   // an experience gem collected
//   ResultManager::Inst->GetCoinCount();  // a coin collected
//   ResultManager::Inst->CreditRun();     // the hero falls: the run's coins go to the purse
//   ResultManager::Inst->ShowResult();    // the game-over button
//
// The screen's routines run on the manager.

#include <string>
#include <vector>

#include "framework/SingletonManager.h"
#include "results/ADLottery.h"
#include "results/AdvertPacing.h"
#include "results/ResultScreen.h"
#include "results/RunStatistics.h"

namespace engine {
class UiText;
}  // namespace engine

class ResultManager : public SingletonManager<ResultManager> {
public:
    ResultManager() = default;
    // A clone works its own parts.
    ResultManager(const ResultManager& other)
        : SingletonManager(other),
          statistics(other.statistics),
          pacing(other.pacing),
          screen(other.screen, *this, statistics, pacing) {}
    ResultManager& operator=(const ResultManager&) = delete;

    RunStatistics statistics;
    AdvertPacing pacing;
    ResultScreen screen{*this, statistics, pacing};

    // The run's statistics: a run start zeroes the run's knife, kill and gem counts.
    void Init() { statistics.Init(); }
    void EnemyCount() { statistics.EnemyCount(); }
    void GetGemCount() { statistics.GetGemCount(); }
    // A coin that lands after the result screen has credited the run is credited as it lands.
    void GetCoinCount() {
        statistics.GetCoinCount();
        screen.CreditLateCoin();
    }
    void KnifeCount() { statistics.KnifeCount(); }
    void AngelCount() { statistics.AngelCount(); }

    // The result screen. The game controller credits the run as the hero falls.
    void CreditRun() { screen.CreditRun(); }
    void ShowResult() { screen.Show(); }
    void OnlickADButton() { screen.OnlickADButton(); }
    void EndReward(bool earnedReward) { screen.EndReward(earnedReward); }
    void AdvertClosedEarly() { screen.AdvertClosedEarly(); }
    void DoneButton() { screen.DoneButton(); }
    void SaveReplayButton() { screen.SaveReplayButton(); }
    void DoneButtonModel() { screen.DoneButtonModel(); }
    static ADLottery LotteryADCoin(const std::vector<ADLottery>& eventList) {
        return ResultScreen::LotteryADCoin(eventList);
    }
    static void CounterAnimation(engine::UiText* text, int startValue, int endValue, float duration,
                                 const std::string& digit) {
        ResultScreen::CounterAnimation(text, startValue, endValue, duration, digit);
    }

    // The advert pacing: a rewarded advert paid; whether an interstitial is due now.
    void SetIsShowReward() { pacing.RewardPaid(); }
    bool InterstitialCheck() { return screen.InterstitialCheck(); }

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;
    void ManagerStart() override { pacing.Start(); }
    void Update() override { screen.Update(); }
};
