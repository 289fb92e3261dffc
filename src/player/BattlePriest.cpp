/*
 * Gives the priest his starting barrier and passes each volley on as knives.
 */
#include "player/BattlePriest.h"

#include "weapons/ProjectilesManager.h"

void BattlePriest::Init() {
    ProjectilesManager::Inst->SetBarrier(defaultBarrier);
}

void BattlePriest::Attack() {
    ProjectilesManager::Inst->KnifeFire();
}
