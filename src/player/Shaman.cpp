/*
 * Delegates both the run's starting barrier and each attack to ProjectilesManager, keeping no
 * state.
 */
#include "player/Shaman.h"

#include "core/GameManager.h"
#include "weapons/ProjectilesManager.h"

void Shaman::Init() {
    ProjectilesManager::Inst->SetBarrier(GameManager::Inst->shamanBarrier);
}

void Shaman::Attack() {
    ProjectilesManager::Inst->DeathHandFire();
}
