#pragma once
// The result screen shown after the hero's death, worked by ResultManager (its host: the screen's
// routines run on it) with the run's statistics and the advert pacing.
//
//   screen.CreditRun();   // the hero falls: the run's coins go to the purse
//   screen.Show();        // the game-over button: the window opens and its performance starts
//
// The run's coins go to the purse (and to the save) the moment the hero falls, so quitting, a
// kill or the background on the game-over panel or the result screen loses none. The screen then
// counts them over with coins flying across the window, draws a coin multiplier from the lottery
// table and offers it on the advert button. Watching the rewarded advert (or none being available)
// pays the multiplied bonus. The title button leads back to the title, through an interstitial
// advert when one is due.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "results/ADLottery.h"

namespace engine {
class Behaviour;
class Routine;
class SceneObject;
class UiText;
}  // namespace engine
class AdvertPacing;
class RunStatistics;

class ResultScreen {
public:
    ResultScreen(engine::Behaviour& host, RunStatistics& statistics, AdvertPacing& pacing);
    // A copy of `other` (its scene references, times and table) that works for another host.
    ResultScreen(const ResultScreen& other, engine::Behaviour& host, RunStatistics& statistics,
                 AdvertPacing& pacing);
    ResultScreen& operator=(const ResultScreen&) = delete;

    engine::Ref<engine::SceneObject> result;  // the result window
    engine::Ref<engine::UiText> timeText;
    engine::Ref<engine::UiText> levelText;
    engine::Ref<engine::UiText> enemyCountText;
    engine::Ref<engine::UiText> getGemText;

    engine::Ref<engine::SceneObject> resultCoinTemplate;               // one flying coin
    std::vector<engine::Ref<engine::SceneObject>> resultCoinPoolList;  // grows on demand, never shrinks
    engine::Ref<engine::SceneObject> resultCoinParent;
    engine::Ref<engine::SceneObject> resultCoinMoveStartPos;
    engine::Ref<engine::SceneObject> resultCoinMoveEndPos;
    engine::Ref<engine::SceneObject> resultCoin;       // the coin display, shown with the window
    engine::Ref<engine::UiText> upRightCoinText;       // the run's coins, counted down to zero
    engine::Ref<engine::UiText> bottomCenterCoinText;  // the coins credited, counted up

    engine::Ref<engine::SceneObject> adButton;
    engine::Ref<engine::UiText> adButtonText;
    engine::Ref<engine::SceneObject> gotoTitleButton;
    engine::Ref<engine::SceneObject> saveReplayButton;  // shown with the title button
    // What "Save replay" does: the session keeps the recording; nothing: the button does nothing
    // (headless, a replay).
    std::function<void()> onSaveReplay;
    engine::Ref<engine::SceneObject> fireWorksEffect;  // for a big multiplier
    engine::Ref<engine::SceneObject> adButtonLightUp;  // glow behind the advert button, likewise
    engine::Ref<engine::SceneObject> resultPanel;      // shown until the bonus is revealed
    engine::Ref<engine::UiText> forfeitText;           // "the bonus needs the whole advert"

    float waitCoinTweenTime{};    // before the coin count starts
    float coinTweenTime{};        // one flight, the gap between flights, the count time per coin
    float openADButtonTime{};     // between the last flight and the advert button
    float openTitleButtonTime{};  // between the advert button and the title button

    std::vector<ADLottery> adLotteryList;
    int adLotteryResult = 0;
    // False until the first run ever has been credited (with its gift); the title lets the player
    // skip its intro only from then on. Saved with the player's data.
    bool isFirstPlay = false;

    // Credits the run's coins, with a first result's gift, once per run.
    void CreditRun();
    // A coin counted after the run has been credited (one still homing in on the fallen hero) is
    // credited as it lands, with the bonus once that has been paid.
    void CreditLateCoin();
    // Opens the window with the run's figures and starts the performance.
    void Show();
    // The advert button.
    void OnlickADButton();
    // The rewarded advert's outcome: true pays the bonus, false does nothing.
    void EndReward(bool earnedReward);
    // The rewarded advert was closed before its end: no bonus, the screen says why, and the offer
    // comes back as soon as a fresh advert has loaded.
    void AdvertClosedEarly();
    // The title button.
    void DoneButton();
    void SaveReplayButton();
    // Leaves the result screen for the title and records the run.
    void DoneButtonModel();
    // Whether an interstitial is due now, for the run's length on the game clock.
    bool InterstitialCheck();
    // Every frame: brings an offer back once a fresh advert has loaded.
    void Update();

    // The row drawn from the table by weight; the first row when the draw falls off the end.
    // An empty table has nothing to draw: a plain multiplier row (x2) comes back.
    static ADLottery LotteryADCoin(const std::vector<ADLottery>& eventList);
    // Counts `text` from `startValue` to `endValue`, `duration` seconds per unit and at most 2 s,
    // written with the zero pattern `digit` ("" for plain decimal).
    static void CounterAnimation(engine::UiText* text, int startValue, int endValue, float duration,
                                 const std::string& digit);

private:
    ResultScreen(const ResultScreen&) = default;

    // The number of coin flights and coin sounds for a count of coins.
    static int FlightCount(std::int32_t coins);
    engine::Routine ResultPerformStart();
    engine::Routine OnClickADButtonIE();
    void LaunchResultCoin();
    engine::SceneObject* FreeResultCoin();
    void RevealBonusButton();
    void RecordRun();
    void ShowForfeitNotice(bool shown);

    engine::Behaviour* host_;
    RunStatistics* statistics_;
    AdvertPacing* pacing_;

    bool advertTaken_ = false;    // this result screen's advert button was pressed
    bool coinsCredited_ = false;  // the run's coins are in the purse
    bool firstResult_ = false;    // this is the first result ever: the gift and the x10 offer
    bool bonusPaid_ = false;      // and paid its bonus
    bool offerWaiting_ = false;   // an advert closed early: the offer returns once one has loaded
    float purseAtResult_ = 0;     // the purse before the run's coins were credited
};
