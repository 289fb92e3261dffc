/*
 * Heals the hero, counts the food for the run and removes the leg; without a hero or its hit
 * points it is still counted and removed.
 */
#include "pickups/ChickenLeg.h"

#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "player/HP.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"

void ChickenLeg::Collect() {
    SoundManager::Inst->PlayImportantSE(SEClip::PowerUp);
    GameManager& game = *GameManager::Inst;
    if (HP* hp = game.player ? game.player->hp.get() : nullptr) hp->IncreaseHP(increaseValue);
    ++game.pickupTally.food;
    engine::Destroy(sceneObject());
}
