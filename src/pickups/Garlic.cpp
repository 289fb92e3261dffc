/*
 * Grants the hero its garlic power; the tally rises even when no hero exists.
 */
#include "pickups/Garlic.h"

#include "core/GameManager.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"

void Garlic::PayOut(GameManager& game) {
    SoundManager::Inst->PlayImportantSE(SEClip::PowerUp);
    if (Player* hero = game.player.get()) hero->SetGarlic();
    ++game.pickupTally.garlic;
}
