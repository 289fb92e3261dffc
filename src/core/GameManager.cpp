/*
 * Drives the game from the splash to the title, through a run and on to its result window, and
 * keeps the purse and the field lists in step with that. Work belonging to other managers goes
 * through RunSteps hooks, while the title, the sound and the map are called directly through their
 * Inst. Update opens the title once, GameStart resets everything for a run, and GameOver credits
 * the run before its window shows. Later, GameOverButton asks for the results and closes that
 * window.
 */
#include "core/GameManager.h"

#include <cmath>

#include "core/DebugManager.h"
#include "core/EX_SceneObject.h"
#include "core/RunSteps.h"
#include "core/TitleManager.h"
#include "engine/app/SplashScreen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/UiText.h"
#include "presentation/MapManager.h"
#include "presentation/SoundManager.h"

namespace {

// Removes every child the container holds now. Removal happens at the end of the frame, so the
// child list stays whole during the walk and inactive (pooled) children go as well.
void DestroyChildren(engine::SceneObject* container) {
    if (!container) return;
    const int count = container->childCount();
    for (int i = 0; i < count; ++i)
        engine::Destroy(container->child(i));
}

}  // namespace

void GameManager::ManagerStart() {
    increaseBarrierTime = defaultIncreaseBarrierTime;
    CallHook(RunSteps::characterClasses);
}

void GameManager::Update() {
    // startUp is set at the end of the first pass that gets beyond the splash, so the title opens
    // from here once and later frames return at once.
    if (startUp || !engine::SplashScreen::IsFinished()) return;
    EX_SceneObject::SetActiveSelf(startPanel.get(), false);
    TitleManager::Inst->OpenTitle();
    SoundManager::Inst->PlayBGM(BGMClip::Title);
    startUp = true;
}

void GameManager::GameStart() {
    CallHook(RunSteps::requestAdverts);
    // Talents recompute the current run parameters, such as life and knifeOneShot, so they must
    // run before the hero and projectiles steps that start from those values.
    CallHook(RunSteps::talents);
    CallHook(RunSteps::character);
    PlayerInit();
    CallHook(RunSteps::experience);
    CallHook(RunSteps::clock);
    CallHook(RunSteps::statistics);
    MapManager::Inst->FieldReset();
    CallHook(RunSteps::projectiles);
    CallHook(RunSteps::items);
    pickupTally = {};

    CallHook(RunSteps::cameraOnHero);

    SoundManager::Inst->PlayBGM(BGMClip::Battle01);

    // If nobody answers garlicTutorialDone the fallback is false, so the opening waves are asked
    // for with the tutorial garlic.
    if (!DebugManager::Inst->isDebugMode)
        CallHook(RunSteps::openingSpawns, !AskHook(RunSteps::garlicTutorialDone, false));
    isGameStart = true;
}

void GameManager::PlayerInit() {
    CallHook(RunSteps::hero);
}

void GameManager::ClearFieldObjects() {
    ProjectilesClear();
    GemsClear();
    DestroyEnemies();
}

void GameManager::ProjectilesClear() {
    DestroyChildren(projectilesField.get());
}

void GameManager::GemsClear() {
    DestroyChildren(dropItemField.get());
    // The destroyed pickups last until the end of the frame, so the lists are emptied here to keep
    // GetAllCoins from calling in a coin about to go.
    gemList.clear();
    coinList.clear();
}

void GameManager::DestroyEnemies() {
    DestroyChildren(enemyField.get());
}

void GameManager::SetPlayerStartPos() {
    CallHook(RunSteps::heroToStart);
}

void GameManager::GameOver() {
    CallHook(RunSteps::stopClock);
    // The coins are the player's from the fall on, whatever happens to the game afterwards.
    CallHook(RunSteps::creditRun);
    // Hidden before the window opens, since a button left active by the previous run would
    // otherwise show without the delay.
    EX_SceneObject::SetActiveSelf(gameOverButton.get(), false);
    EX_SceneObject::SetActiveSelf(gameOver.get(), true);
    StartRoutine(ShowGameOverButton());
}

engine::Routine GameManager::ShowGameOverButton() {
    co_await engine::Wait(showGameOverButtonTime);
    EX_SceneObject::SetActiveSelf(gameOverButton.get(), true);
    SoundManager::Inst->PlayImportantSE(SEClip::TitleButtonEnabled);
}

void GameManager::GameOverButton() {
    SoundManager::Inst->PlaySE(SEClip::TitleButtonEnabled);
    CallHook(RunSteps::showResult);
    CloseGameOverWindow();
}

void GameManager::CloseGameOverWindow() {
    EX_SceneObject::SetActiveSelf(gameOver.get(), false);
}

void GameManager::GetAllCoins() {
    // A call made while the walk below is running returns here, so the list is not walked a second
    // time or cleared under the loop.
    if (getAllCoinsPlayNow) return;
    getAllCoinsPlayNow = true;
    for (const engine::Ref<Coin>& entry : coinList)
        if (Coin* coin = entry.get(); coin && callInCoin) callInCoin(*coin);
    getAllCoinsPlayNow = false;
    coinList.clear();
}

void GameManager::GainCoin(float value) {
    // The fraction is dropped after the bonus, not before: with rich 5 a value of 15 becomes 1.5 *
    // 15 = 22.5, and 22 coins are added.
    if (rich != 0) value = (rich * 0.1f + 1) * value;
    purse.Add(static_cast<std::int32_t>(std::trunc(value)));
    CoinTextUpdate();
    // Every credit is written at once, so that no coin is lost if the game is killed.
    CallHook(RunSteps::saveCredit);
}

bool GameManager::ReduceCoin(std::int32_t price) {
    if (!purse.Pay(price)) return false;
    CoinTextUpdate();
    return true;
}

void GameManager::CoinTextUpdate() {
    if (engine::UiText* label = coinText.get())
        label->text = engine::NumberFormat::General(static_cast<float>(purse.coins()));
}
