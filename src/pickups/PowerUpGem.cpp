/*
 * Pays out an item gem; the tally counts it even when GetItem finds the item already at its
 * maximum.
 */
#include "pickups/PowerUpGem.h"

#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "pickups/UpgradeManager.h"
#include "presentation/SoundManager.h"

void PowerUpGem::Collect() {
    SoundManager::Inst->PlayImportantSE(SEClip::PowerUp);
    UpgradeManager::Inst->GetItem(powerUp);
    ++GameManager::Inst->pickupTally.items;
    engine::Destroy(sceneObject());
}
