#pragma once
// The game controller: leaves the start panel once the splash is over, starts a run by resetting
// every other manager in a fixed order, ends it when the hero dies, clears the field before the
// title returns, and holds the coin purse that lasts across runs.
//
//   GameManager::Inst->GameStart();       // the title's start button, through TitleManager
//   GameManager::Inst->GainCoin(120);     // the result screen crediting a run
//   if (GameManager::Inst->ReduceCoin(price)) ...   // the talent shop buying
//
// What it asks of the managers above the core (every reset of a run's start, the credit, the
// save) goes through RunSteps.h, which those managers fill in.

#include <cstdint>

#include "core/FieldPickups.h"
#include "core/Purse.h"
#include "core/RunParameters.h"
#include "core/SceneRefs.h"
#include "framework/SingletonManager.h"
#include "engine/scene/Routine.h"

// Its parts, each in a header of its own, are read through Inst as its own fields: the scene
// references (SceneRefs: the hero, its anchors, the containers of spawned objects), the run
// parameters (RunParameters), the gems and coins on the field (FieldPickups) and the purse (Purse,
// credited and paid through GainCoin and ReduceCoin).
class GameManager : public SingletonManager<GameManager>,
                    public SceneRefs,
                    public RunParameters,
                    public FieldPickups {
public:
    float showGameOverButtonTime{};  // delay before the game-over window's button shows
    bool startUp = false;            // the title has opened after the splash
    bool isGameStart = false;        // a run has started once; the barrier regrows from then on
    // The whole coins held across runs. Read it freely; credits and payments go through GainCoin
    // and ReduceCoin, which update the title's label (and save a credit).
    Purse purse;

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
    // Adds the whole part of `value` times the coin talent to the purse, and saves.
    void GainCoin(float value);
    // Pays `price` if the purse holds at least that much; false, with nothing changed, if not.
    bool ReduceCoin(std::int32_t price);
    void CoinTextUpdate();

protected:
    void ManagerStart() override;
    void Update() override;

private:
    void GemsClear();
    engine::Routine ShowGameOverButton();
};
