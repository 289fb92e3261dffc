/*
 * Hands the gem's item to UpgradeManager; the tally rises even when the item's level cannot.
 */
#include "pickups/PowerUpGem.h"

#include "core/GameManager.h"
#include "pickups/UpgradeManager.h"
#include "presentation/SoundManager.h"

void PowerUpGem::PayOut(GameManager& game) {
    SoundManager::Inst->PlayImportantSE(SEClip::PowerUp);
    UpgradeManager::Inst->GetItem(powerUp);
    ++game.pickupTally.items;
}
