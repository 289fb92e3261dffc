/*
 * Grants the garlic power, counts the bulb and removes it; without a hero it is still counted and
 * removed.
 */
#include "pickups/Garlic.h"

#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"

void Garlic::Collect() {
    SoundManager::Inst->PlayImportantSE(SEClip::PowerUp);
    GameManager& game = *GameManager::Inst;
    if (Player* hero = game.player.get()) hero->SetGarlic();
    ++game.pickupTally.garlic;
    engine::Destroy(sceneObject());
}
