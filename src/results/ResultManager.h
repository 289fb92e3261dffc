#pragma once
// The run's statistics and the result screen shown after the hero's death.
//
//   ResultManager::Inst->EnemyCount();    // an enemy's death step
//   ResultManager::Inst->GetGemCount();   // an experience gem collected
//   ResultManager::Inst->GetCoinCount();  // a coin collected
//   ResultManager::Inst->ShowResult();    // the game-over button
//
// Kills and gems count from one run start (Init) to the next; the coin count runs until the
// player leaves the result screen.
//
// The run's coins go to the purse (and to the save) the moment the hero falls, so quitting, a
// kill or the background on the game-over panel or the result screen loses none. The result
// screen then counts them over with coins flying across the window, draws a coin multiplier from
// the lottery table and offers it on the advert button. Watching the rewarded advert (or none being available) pays the multiplied
// bonus. The title button leads back to the title, through an interstitial advert when one is due.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "results/ADLottery.h"
#include "results/RunRecord.h"

class ResultManager : public SingletonManager<ResultManager> {
public:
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

    std::int32_t enemyCount = 0;    // enemies defeated this run
    std::int32_t getGemCount = 0;   // experience gems collected this run
    std::int32_t getCoinCount = 0;  // coins collected, until the result screen is left
    std::int32_t throwKnife = 0;    // knives thrown (nothing counts them yet)
    std::int32_t angelCount = 0;    // angels defeated (nothing counts them yet)

    // Every run that has been through the result screen since launch, oldest first.
    std::vector<RunRecord> finishedRuns;

    // Zeroes the run's knife, kill and gem counts; coins and angels are left as they are.
    void Init();
    void EnemyCount() { ++enemyCount; }
    void GetGemCount() { ++getGemCount; }
    // A coin that lands after the result screen has credited the run (one still homing in on the
    // fallen hero) is credited as it lands, with the bonus once that has been paid.
    void GetCoinCount();
    void KnifeCount() { ++throwKnife; }
    void AngelCount() { ++angelCount; }

    // Credits the run's coins, with a first result's gift, once per run: the game controller calls
    // it as the hero falls.
    void CreditRun();
    void ShowResult();
    // The advert button.
    void OnlickADButton();
    // The rewarded advert's outcome: true pays the bonus, false does nothing.
    void EndReward(bool earnedReward);
    void SetIsShowReward() { isShowReward = true; }
    // The rewarded advert was closed before its end: no bonus, the screen says why, and the offer
    // comes back as soon as a fresh advert has loaded.
    void AdvertClosedEarly();
    // The title button.
    void DoneButton();
    void SaveReplayButton();
    // Leaves the result screen for the title.
    void DoneButtonModel();
    // Whether an interstitial is due now; moves the alternation of short runs on.
    bool InterstitialCheck();

    // The row drawn from the table by weight; the first row when the draw falls off the end.
    // An empty table has nothing to draw: a plain multiplier row (x2) comes back.
    static ADLottery LotteryADCoin(const std::vector<ADLottery>& eventList);
    // The number of coin flights and coin sounds for a count of coins.
    static int FlightCount(std::int32_t coins);
    // Counts `text` from `startValue` to `endValue`, `duration` seconds per unit and at most 2 s,
    // written with the zero pattern `digit` ("" for plain decimal).
    void CounterAnimation(engine::UiText* text, int startValue, int endValue, float duration,
                          const std::string& digit);

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;
    void ManagerStart() override { interstitialToggle = true; }
    void Update() override;

private:
    engine::Routine ResultPerformStart();
    engine::Routine OnClickADButtonIE();
    void LaunchResultCoin();
    engine::SceneObject* FreeResultCoin();
    void RevealBonusButton();
    void RecordRun();
    void ShowForfeitNotice(bool shown);

    bool isShowReward = false;
    bool interstitialToggle = false;
    bool advertTaken_ = false;    // this result screen's advert button was pressed
    bool coinsCredited_ = false;  // the run's coins are in the purse
    bool firstResult_ = false;    // this is the first result ever: the gift and the x10 offer
    bool bonusPaid_ = false;      // and paid its bonus
    bool offerWaiting_ = false;   // an advert closed early: the offer returns once one has loaded
    float purseAtResult_ = 0;     // the purse before the run's coins were credited
};
