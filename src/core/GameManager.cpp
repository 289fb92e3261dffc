#include "core/GameManager.h"

#include <cmath>

#include "core/DebugManager.h"
#include "core/EX_SceneObject.h"
#include "core/TitleManager.h"
#include "enemies/EnemyGenerator.h"
#include "enemies/ObjectName.h"
#include "enemies/TimeManager.h"
#include "engine/app/SplashScreen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NumberFormat.h"
#include "meta/PowerUpManager.h"
#include "meta/SaveManager.h"
#include "meta/SettingsManager.h"
#include "pickups/ExpManager.h"
#include "pickups/UpgradeManager.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "presentation/MapManager.h"
#include "presentation/SoundManager.h"
#include "results/ADManager.h"
#include "results/ResultManager.h"
#include "weapons/ProjectilesManager.h"

namespace {

// Removes every child the container holds now. Removal happens at the end of the frame, so the
// child list stays whole during the walk and inactive (pooled) children go as well.
void DestroyChildren(engine::SceneObject* container) {
    if (!container) return;
    const int count = container->childCount();
    for (int i = 0; i < count; ++i)
        engine::Destroy(container->child(i));
}

int Index(ObjectName name) {
    return static_cast<int>(name);
}

}  // namespace

void GameManager::ManagerStart() {
    increaseBarrierTime = defaultIncreaseBarrierTime;
    PlayerManager::Inst->Init();
}

void GameManager::Update() {
    if (startUp || !engine::SplashScreen::IsFinished()) return;
    EX_SceneObject::SetActiveSelf(startPanel.get(), false);
    TitleManager::Inst->OpenTitle();
    SoundManager::Inst->PlayBGM(BGMClip::Title);
    startUp = true;
}

void GameManager::GameStart() {
    ADManager::Inst->RequestInterstitial();
    ADManager::Inst->RequestReward();
    PowerUpManager::Inst->TalentInit(PlayerManager::Inst->selectCharacter);
    PlayerManager::Inst->SelectCharacterInit();
    PlayerInit();
    ExpManager::Inst->Init();
    TimeManager::Inst->Init();
    ResultManager::Inst->Init();
    MapManager::Inst->FieldReset();
    ProjectilesManager::Inst->Init();
    UpgradeManager::Inst->Init();
    pickupTally = {};

    // The camera follows the hero from the settings' distance.
    engine::SceneObject& camera = cameraMain->sceneObject();
    engine::SceneObject& hero = player->sceneObject();
    camera.SetPosition({0, 0, static_cast<float>(SettingsManager::Inst->cameraPosition)});
    hero.SetPosition({0, 0, 0});
    camera.SetParent(&hero, true);

    SoundManager::Inst->PlayBGM(BGMClip::Battle01);

    if (!DebugManager::Inst->isDebugMode) {
        EnemyGenerator& generator = *EnemyGenerator::Inst;
        // The tutorial garlic, offered until the hero has once defeated an enemy with its aura.
        if (!SaveManager::Inst->isTutorialGarlic) generator.StartSpawn(Index(ObjectName::Garlic), 1);
        generator.StartSpawn(Index(ObjectName::Crab), 8);
        generator.Spawn(Index(ObjectName::Crab), 4);
        generator.SpawnGroupRandomDirection(Index(ObjectName::FireMan), 3, 1);
    }
    isGameStart = true;
}

void GameManager::PlayerInit() {
    player->isDead = false;
    player->Init();
    player->RevivePlayer();
    // Inactive until the first run, since its frame tick needs what Init sets up.
    EX_SceneObject::SetActiveSelf(*player, true);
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
    gemList.clear();
    coinList.clear();
}

void GameManager::DestroyEnemies() {
    DestroyChildren(enemyField.get());
}

void GameManager::SetPlayerStartPos() {
    player->sceneObject().SetPosition(gameStartPos->position());
}

void GameManager::GameOver() {
    TimeManager::Inst->StopTimer();
    // The coins are the player's from the fall on, whatever happens to the game afterwards.
    if (ResultManager::Inst) ResultManager::Inst->CreditRun();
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
    ResultManager::Inst->ShowResult();
    CloseGameOverWindow();
}

void GameManager::CloseGameOverWindow() {
    EX_SceneObject::SetActiveSelf(gameOver.get(), false);
}

void GameManager::GetAllCoins() {
    if (getAllCoinsPlayNow) return;
    getAllCoinsPlayNow = true;
    for (const engine::Ref<Coin>& entry : coinList)
        if (Coin* coin = entry.get()) coin->GetAllCoins();
    getAllCoinsPlayNow = false;
    coinList.clear();
}

void GameManager::GainCoin(float value) {
    if (rich != 0) value = (rich * 0.1f + 1) * value;
    coin += std::trunc(value);
    CoinTextUpdate();
    // Every credit is written at once, so that no coin is lost if the game is killed.
    if (SaveManager::Inst) SaveManager::Inst->Save(SaveKind::Credit);
}

bool GameManager::ReduceCoin(float value) {
    if (coin < value) return false;
    coin -= value;
    CoinTextUpdate();
    return true;
}

void GameManager::CoinTextUpdate() {
    if (engine::UiText* label = coinText.get()) label->text = engine::NumberFormat::General(coin);
}
