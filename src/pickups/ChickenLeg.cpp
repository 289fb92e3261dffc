/*
 * Pays out collected food by healing the hero and counting it for the run.
 */
#include "pickups/ChickenLeg.h"

#include "core/GameManager.h"
#include "player/HP.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"

void ChickenLeg::PayOut(GameManager& game) {
    SoundManager::Inst->PlayImportantSE(SEClip::PowerUp);
    // With no hero or no HP nothing is healed, yet the food still counts.
    if (HP* hp = game.player ? game.player->hp.get() : nullptr) hp->IncreaseHP(increaseValue);
    ++game.pickupTally.food;
}
