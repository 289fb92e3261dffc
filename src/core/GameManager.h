#pragma once
// The game controller: leaves the start panel once the splash is over, starts a run by resetting
// every other manager in a fixed order, ends it when the hero dies, clears the field before the
// title returns, and holds the coin purse that lasts across runs.
//
//   GameManager::Inst->GameStart();       // the title's start button, through TitleManager
//   GameManager::Inst->GainCoin(120);     // the result screen crediting a run
//   if (GameManager::Inst->ReduceCoin(price)) ...   // the talent shop buying
//
// It also carries the run parameters (RunParameters.h) and the scene references other parts
// reach through Inst: the hero, its anchor points and the four containers of spawned objects.

#include <vector>

#include "core/RunParameters.h"
#include "core/SingletonManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "pickups/Coin.h"
#include "pickups/Gem.h"
#include "pickups/PickupTally.h"

class Player;

class GameManager : public SingletonManager<GameManager>, public RunParameters {
public:
    engine::Ref<engine::Camera> cameraMain;          // follows the hero during a run
    engine::Ref<Player> player;                      // the hero
    engine::Ref<engine::SceneObject> gameStartPos;   // where the hero waits while the title shows
    engine::Ref<engine::SceneObject> playerAnchor;   // the hero's body centre: facing, knock-back, effects
    engine::Ref<engine::SceneObject> getItemAnchor;  // where pickups fly to
    engine::Ref<engine::SceneObject> knifeAnchor;    // where knives are launched
    engine::Ref<engine::SceneObject> damageText;     // the damage number template, cloned for every hit
    engine::Ref<engine::SceneObject> coinObj;        // the coin pickup template, dropped by enemies
    // The hero's facing: the unit vector of its last movement, or (±1, 0) before any.
    engine::Vec2 direction;

    float coin{};                                        // the purse: whole coins, kept across runs
    engine::Ref<engine::UiText> coinText;                // shows the purse
    engine::Ref<engine::SceneObject> gameOver;           // the game-over window
    engine::Ref<engine::SceneObject> gameOverButton;     // its button to the results
    float showGameOverButtonTime{};                      // delay before that button shows
    engine::Ref<engine::SceneObject> mostForwardCanvas;  // the top UI layer, for floating texts

    // Parents of everything spawned during a run; clearing the field empties them.
    engine::Ref<engine::SceneObject> projectilesField;  // knives and death hands
    engine::Ref<engine::SceneObject> damageTextField;   // damage numbers
    engine::Ref<engine::SceneObject> dropItemField;     // pickups dropped by enemies
    engine::Ref<engine::SceneObject> enemyField;        // enemies and scheduled pickups

    bool startUp = false;                         // the title has opened after the splash
    engine::Ref<engine::SceneObject> startPanel;  // shown from launch until the splash is over
    bool isGameStart = false;                     // a run has started once; the barrier regrows from then on

    // The gems and coins lying on the field. Each joins when it starts and leaves when collected;
    // clearing the field empties both. An entry reads empty once its pickup is gone.
    std::vector<engine::Ref<Gem>> gemList;
    std::vector<engine::Ref<Coin>> coinList;
    bool getAllCoinsPlayNow = false;  // set while GetAllCoins runs
    PickupTally pickupTally;          // this run's pickups by kind

    void GameStart();
    void PlayerInit();
    // Removes every projectile, pickup and enemy on the field, pooled ones included.
    void ClearFieldObjects();
    void ProjectilesClear();
    void DestroyEnemies();
    void SetPlayerStartPos();
    void GameOver();
    void GameOverButton();
    void CloseGameOverWindow();

    // Sends every coin on the field straight to the hero, and empties the coin list.
    void GetAllCoins();
    void GainCoin(float value);
    // Pays `value` if the purse holds at least that much; false, with nothing changed, if not.
    bool ReduceCoin(float value);
    void CoinTextUpdate();

protected:
    void ManagerStart() override;
    void Update() override;

private:
    void GemsClear();
    engine::Routine ShowGameOverButton();
};
