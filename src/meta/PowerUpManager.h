#pragma once
// The talent shop: permanent talents bought with coins, one page per character.

#include "core/SingletonManager.h"
#include "player/CharacterName.h"

class PowerUpManager : public SingletonManager<PowerUpManager> {
public:
    // Turns the character's talent levels into the run parameters (filled in with the talent shop).
    void TalentInit(CharacterName /*character*/) {}
    // The title's talent button: opens the shop window (filled in with the talent shop).
    void OpenPowerUp() {}

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
