/*
 * Takes a run from the hero's fall to the title screen. CreditRun pays the coins once; Show fills
 * the labels and starts ResultPerformStart, which plays the coin count, draws the multiplier and
 * reveals the buttons. The advert button leads, directly or through ADManager, to
 * OnClickADButtonIE, which pays the extra coins. DoneButtonModel closes the screen, records the
 * run and clears the flags that keep each payment tied to one run. The counters and flying coins
 * are only show: the purse has been paid before they move.
 */
#include "results/ResultScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "core/RunSteps.h"
#include "core/TitleManager.h"
#include "enemies/EnemyHooks.h"
#include "enemies/TimeManager.h"
#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NumberFormat.h"
#include "pickups/ExpManager.h"
#include "pickups/PickupEvents.h"
#include "player/PlayerManager.h"
#include "presentation/SoundManager.h"
#include "results/ADManager.h"
#include "results/AdvertPacing.h"
#include "results/ResultHooks.h"
#include "results/ResultManager.h"
#include "results/RunStatistics.h"

namespace {
constexpr std::int32_t kFirstResultGift = 10;
constexpr int kFirstResultMultiplier = 10;
constexpr int kPlainMultiplier = 2;  // the advert button's plain look; others get the fireworks
constexpr std::int32_t kMostFlightsForAll = 40;
constexpr int kFlightsForMany = 39;
constexpr float kLongestCount = 2;  // seconds
constexpr float kAdButtonZoomScale = 10;
constexpr float kAdButtonZoomTime = 1;  // seconds

bool IsPcMode() {
    return ADManager::Inst && ADManager::Inst->isPCMode;
}
}  // namespace

ResultScreen::ResultScreen(engine::Behaviour& host, RunStatistics& statistics, AdvertPacing& pacing)
    : host_(&host), statistics_(&statistics), pacing_(&pacing) {}

// The copy made first carries the other screen's three pointers; they are then redirected, or the
// clone would run its routines on the other manager and change its statistics and pacing.
ResultScreen::ResultScreen(const ResultScreen& other, engine::Behaviour& host, RunStatistics& statistics,
                           AdvertPacing& pacing)
    : ResultScreen(other) {
    host_ = &host;
    statistics_ = &statistics;
    pacing_ = &pacing;
}

void ResultScreen::Show() {
    EX_SceneObject::SetActiveSelf(resultPanel.get(), true);
    SoundManager::Inst->PlayImportantSE(SEClip::Result);
    const TimeManager& clock = *TimeManager::Inst;
    if (timeText)
        timeText->text = engine::NumberFormat::TwoDigits(clock.minute) + " : " +
                         engine::NumberFormat::TwoDigits(static_cast<long long>(clock.seconds));
    if (levelText) levelText->text = engine::NumberFormat::Plain(ExpManager::Inst->currentLevel);
    if (enemyCountText) enemyCountText->text = engine::NumberFormat::Plain(statistics_->enemyCount);
    if (getGemText) getGemText->text = engine::NumberFormat::Plain(statistics_->getGemCount);
    if (bottomCenterCoinText) bottomCenterCoinText->text = "0";
    EX_SceneObject::SetActiveSelf(resultCoin.get(), true);
    EX_SceneObject::SetActiveSelf(result.get(), true);
    advertTaken_ = false;
    host_->StartRoutine(ResultPerformStart());
}

// Before the bonus a late coin pays 1 and is multiplied later with the rest. After it, the coin
// pays the full multiplier at once: with a multiplier of 5 it is worth 5 either way.
void ResultScreen::CreditLateCoin() {
    if (coinsCredited_) GameManager::Inst->GainCoin(static_cast<float>(bonusPaid_ ? adLotteryResult : 1));
}

// Up to 40 coins fly one for one, so 12 give 12 flights and 40 give 40, while 41 or more give 39.
// A negative count gives none.
int ResultScreen::FlightCount(std::int32_t coins) {
    return coins <= kMostFlightsForAll ? std::max(coins, 0) : kFlightsForMany;
}

void ResultScreen::CreditRun() {
    if (coinsCredited_) return;
    coinsCredited_ = true;
    // Read before anything is paid, so that RecordRun can take the run's earnings as the purse's
    // growth since this moment.
    purseAtResult_ = static_cast<float>(GameManager::Inst->purse.coins());
    // isFirstPlay is false until a first result has been credited, hence the negation.
    firstResult_ = !isFirstPlay;
    if (firstResult_) {
        // The gift joins the coin count instead of being paid apart, so the screen shows it and
        // the bonus multiplies it: 7 coins become 17, and the first result's multiplier of 10
        // makes them 170.
        statistics_->getCoinCount += kFirstResultGift;
        isFirstPlay = true;  // saved with the credit, so the gift is never given twice
    }
    GameManager::Inst->GainCoin(static_cast<float>(statistics_->getCoinCount));
}

engine::Routine ResultScreen::ResultPerformStart() {
    // Credited when the hero fell; a result screen opened some other way credits the run here.
    CreditRun();
    co_await engine::Wait(waitCoinTweenTime);

    CounterAnimation(upRightCoinText.get(), statistics_->getCoinCount, 0, coinTweenTime, "000000");
    CounterAnimation(bottomCenterCoinText.get(), 0, statistics_->getCoinCount, coinTweenTime, "");
    const int soundStop = FlightCount(statistics_->getCoinCount);
    // The flights go one after another, each waiting coinTweenTime, so the buttons come later the
    // more coins there are.
    for (int i = 0; i < soundStop; ++i) {
        SoundManager::Inst->PlayImportantSE(SEClip::GetCoin);
        LaunchResultCoin();
        co_await engine::Wait(coinTweenTime);
    }

    adLotteryResult = LotteryADCoin(adLotteryList).value;
    // The lottery is drawn even when its result is replaced here, so a first result uses up a
    // random draw like any other.
    if (firstResult_) adLotteryResult = kFirstResultMultiplier;
    if (adButtonText) adButtonText->text = "Coin x " + std::to_string(adLotteryResult);
    co_await engine::Wait(soundStop != 0 ? openADButtonTime : 0.f);

    float beforeTitleButton = 0;
    // With no coins there is nothing to multiply: the advert button stays hidden and the title
    // button follows without a further delay.
    if (statistics_->getCoinCount == 0) {
        EX_SceneObject::SetActiveSelf(resultPanel.get(), false);
    } else if (adLotteryResult == kPlainMultiplier) {
        EX_SceneObject::SetActiveSelf(adButton.get(), true);
        SoundManager::Inst->PlaySE(SEClip::TitleButtonEnabled);
        EX_SceneObject::SetActiveSelf(resultPanel.get(), false);
        beforeTitleButton = openTitleButtonTime;
    } else {
        RevealBonusButton();
        // The zoom's length is added so that the title button does not appear while the advert
        // button is still shrinking into place.
        beforeTitleButton = openTitleButtonTime + kAdButtonZoomTime;
    }
    co_await engine::Wait(beforeTitleButton);
    EX_SceneObject::SetActiveSelf(gotoTitleButton.get(), true);
    EX_SceneObject::SetActiveSelf(saveReplayButton.get(), true);
}

// A big multiplier: fireworks, the glow, and the button zooming in from ten times its size.
void ResultScreen::RevealBonusButton() {
    EX_SceneObject::SetActiveSelf(fireWorksEffect.get(), true);
    EX_SceneObject::SetActiveSelf(adButtonLightUp.get(), true);
    SoundManager::Inst->PlaySE(SEClip::PowerUp);
    engine::SceneObject* button = adButton.get();
    if (!button) {
        // Normally the end of the zoom hides the panel; without a button there is no zoom, so it
        // is hidden here.
        EX_SceneObject::SetActiveSelf(resultPanel.get(), false);
        return;
    }
    // Scaled up before it is activated, so it is not seen at its old size first.
    button->SetLocalScale({kAdButtonZoomScale, kAdButtonZoomScale, 1});
    EX_SceneObject::SetActiveSelf(*button, true);
    engine::DoScale(*button, engine::Vec3{1, 1, 1}, kAdButtonZoomTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([panel = resultPanel] { EX_SceneObject::SetActiveSelf(panel.get(), false); });
}

// An inactive coin counts as free; LaunchResultCoin activates it and the end of its flight
// deactivates it again.
engine::SceneObject* ResultScreen::FreeResultCoin() {
    for (const engine::Ref<engine::SceneObject>& coin : resultCoinPoolList)
        if (coin && !coin->activeSelf()) return coin.get();
    return nullptr;
}

// The pool grows only when every coin in it is still flying. A missing start, end or needed
// template skips the flight, while the sound and the payment go on without it.
void ResultScreen::LaunchResultCoin() {
    if (!resultCoinMoveStartPos || !resultCoinMoveEndPos) return;
    const engine::Vec3 start = resultCoinMoveStartPos->position();
    engine::SceneObject* coin = FreeResultCoin();
    if (coin) {
        coin->SetPosition(start);
        coin->SetActive(true);
    } else {
        if (!resultCoinTemplate) return;
        engine::SceneObject& host = host_->sceneObject();
        coin = &host.scene().Instantiate(*resultCoinTemplate, start, host.localRotation(),
                                         resultCoinParent.get());
        coin->SetActive(true);
        resultCoinPoolList.emplace_back(coin);
    }
    // The flight's end holds a handle and not the raw pointer, since the coin may be gone by then.
    engine::Ref<engine::SceneObject> flying = coin;
    engine::DoMove(*coin, resultCoinMoveEndPos->position(), coinTweenTime).OnComplete([flying] {
        if (flying) flying->SetActive(false);
    });
}

void ResultScreen::CounterAnimation(engine::UiText* text, int startValue, int endValue, float duration,
                                    const std::string& digit) {
    if (!text) return;
    // The length follows the start value, or the end value when counting up from 0. At 0.05 per
    // coin, 0 to 15 takes 0.75 seconds, while 100 would take 5 and is cut to 2.
    const int n = startValue != 0 ? startValue : endValue;
    const float length = std::min(static_cast<float>(n) * duration, kLongestCount);
    // Shared by the two callbacks, which are still called after this function has returned.
    auto current = std::make_shared<int>(startValue);
    engine::Ref<engine::UiText> label = text;
    engine::To([current] { return *current; },
               [current, label, digit](int value) {
                   *current = value;
                   if (label) label->text = engine::NumberFormat::Pattern(value, digit);
               },
               endValue, length)
        .SetLink(text->sceneObject());
}

// Each row owns a slice of the total as wide as its weight. With weights 6, 3 and 1 and a draw of
// 0.75, t is 7.5; taking off 6 leaves 1.5, which falls within 3, so the second row wins. An empty
// table gives the plain multiplier.
ADLottery ResultScreen::LotteryADCoin(const std::vector<ADLottery>& eventList) {
    if (eventList.empty()) return {kPlainMultiplier, 1};
    float total = 0;
    for (const ADLottery& row : eventList)
        total += row.probability;
    float t = total * engine::Random::Value();
    for (const ADLottery& row : eventList) {
        if (t <= row.probability) return row;
        t -= row.probability;
    }
    // Reached only if rounding leaves t slightly above the last weight.
    return eventList.front();
}

// The button is hidden and the waiting offer dropped first, so one offer cannot be taken twice. In
// PC mode the bonus is paid at once, as it is when a reload is pending after a failure other than
// the network's. Otherwise ADManager shows the advert and pays through EndReward.
void ResultScreen::OnlickADButton() {
    EX_SceneObject::SetActiveSelf(adButtonLightUp.get(), false);
    EX_SceneObject::SetActiveSelf(adButton.get(), false);
    advertTaken_ = true;
    offerWaiting_ = false;
    ShowForfeitNotice(false);
    if (IsPcMode()) {
        host_->StartRoutine(OnClickADButtonIE());
    } else if (!ADManager::Inst->GetRewardStatus()) {
        ADManager::Inst->ShowRewardAD();
    } else {
        host_->StartRoutine(OnClickADButtonIE());
        ADManager::Inst->RefreshReward();
    }
}

void ResultScreen::AdvertClosedEarly() {
    // A close reported after the screen has gone, or after the bonus was paid, must not bring the
    // offer back.
    if (!result || !result->activeSelf() || bonusPaid_) return;
    ShowForfeitNotice(true);
    offerWaiting_ = true;
}

void ResultScreen::ShowForfeitNotice(bool shown) {
    if (forfeitText) EX_SceneObject::SetActiveSelf(forfeitText->sceneObject(), shown);
}

// After an early close the button returns only once the replacement advert has loaded, so this
// polls until then.
void ResultScreen::Update() {
    if (!offerWaiting_) return;
    const ADManager* ads = ADManager::Inst.get();
    if (!ads || !ads->reward || !ads->reward->IsLoaded()) return;
    offerWaiting_ = false;
    EX_SceneObject::SetActiveSelf(adButton.get(), true);
}

void ResultScreen::EndReward(bool earnedReward) {
    if (earnedReward) host_->StartRoutine(OnClickADButtonIE());
}

engine::Routine ResultScreen::OnClickADButtonIE() {
    const std::int32_t total = statistics_->getCoinCount * adLotteryResult;
    // CreditRun has already paid the plain coins, so only the difference is due: 30 coins at 5
    // make 150, of which 120 are paid here.
    GameManager::Inst->GainCoin(static_cast<float>(total - statistics_->getCoinCount));
    // Set before the first wait, so a coin landing while the count runs is paid at the multiplied
    // rate by CreditLateCoin.
    bonusPaid_ = true;
    CounterAnimation(bottomCenterCoinText.get(), statistics_->getCoinCount, total, coinTweenTime, "");
    const int soundStop = FlightCount(statistics_->getCoinCount);
    for (int i = 0; i < soundStop; ++i) {
        SoundManager::Inst->PlayImportantSE(SEClip::GetCoin);
        co_await engine::Wait(coinTweenTime);
    }
}

void ResultScreen::SaveReplayButton() {
    if (onSaveReplay) onSaveReplay();
}

void ResultScreen::DoneButton() {
    SoundManager::Inst->PlaySE(SEClip::TitleButtonEnabled);
    // The order matters: InterstitialCheck moves the pacing on each time it is asked, and PC mode
    // leaves it alone. ShowInterstitialAD reaches DoneButtonModel itself.
    if (IsPcMode() || !InterstitialCheck())
        DoneButtonModel();
    else
        ADManager::Inst->ShowInterstitialAD();
}

bool ResultScreen::InterstitialCheck() {
    return pacing_->InterstitialDue(TimeManager::Inst->minute);
}

void ResultScreen::DoneButtonModel() {
    if (engine::Camera* camera = GameManager::Inst->cameraMain.get())
        camera->sceneObject().SetParent(nullptr, true);
    for (engine::SceneObject* shown :
         {result.get(), adButton.get(), gotoTitleButton.get(), saveReplayButton.get(), resultCoin.get(),
          fireWorksEffect.get(), adButtonLightUp.get()})
        EX_SceneObject::SetActiveSelf(shown, false);
    ShowForfeitNotice(false);
    offerWaiting_ = false;
    GameManager::Inst->ClearFieldObjects();
    GameManager::Inst->SetPlayerStartPos();
    TitleManager::Inst->OpenTitle();
    RecordRun();
    // Cleared for the next run. If coinsCredited_ stayed set, the next CreditRun would return at
    // once, and each coin would be paid on pickup.
    statistics_->getCoinCount = 0;
    coinsCredited_ = false;
    firstResult_ = false;
    bonusPaid_ = false;
}

// The coins recorded are the purse's growth since CreditRun began, so the gift, late coins and the
// bonus are included: a purse going from 200 to 350 records 150. An empty talent hook records 0.
void ResultScreen::RecordRun() {
    const TimeManager& clock = *TimeManager::Inst;
    const CharacterName character = PlayerManager::Inst->currentPlayerClass;
    const int talentLevels = AskHook(ResultHooks::talentLevels, 0, character);
    statistics_->finishedRuns.push_back(
        {character, clock.minute * 60 + clock.seconds, ExpManager::Inst->currentLevel,
         statistics_->enemyCount,
         static_cast<int>(static_cast<float>(GameManager::Inst->purse.coins()) - purseAtResult_),
         advertTaken_, ExpManager::Inst->levelUpTimes, talentLevels});
}

// The steps look the manager up when they run instead of capturing this one. Crediting a run and
// counting a kill do nothing if it is gone; the others need it to exist.
void ResultManager::ManagerAwake() {
    RunSteps::statistics = [] { ResultManager::Inst->Init(); };
    RunSteps::creditRun = [] {
        if (ResultManager::Inst) ResultManager::Inst->CreditRun();
    };
    RunSteps::showResult = [] { ResultManager::Inst->ShowResult(); };
    RunSteps::firstResultPaid = [] { return ResultManager::Inst->screen.isFirstPlay; };
    EnemyHooks::killed = [] {
        if (ResultManager::Inst) ResultManager::Inst->EnemyCount();
    };
    PickupEvents::gemCollected = [] { ResultManager::Inst->GetGemCount(); };
    PickupEvents::coinCollected = [] { ResultManager::Inst->GetCoinCount(); };
}
