/*
 * Gathers the hero's numbers from the manager singletons into a fresh JSON object, the level data
 * first, then what the game manager can reach.
 */
#include "assembly/HeroReport.h"

#include "core/GameManager.h"
#include "pickups/ExpManager.h"
#include "player/HP.h"
#include "player/Player.h"

nlohmann::json HeroReport() {
    nlohmann::json report = nlohmann::json::object();
    if (const ExpManager* exp = ExpManager::Inst.get()) {
        report["level"] = exp->currentLevel;
        report["exp"] = exp->currentExp;
        report["levelUps"] = exp->levelUpTimes;
    }
    const GameManager* game = GameManager::Inst.get();
    if (!game) return report;
    // Without a player or its gauge only "hp" is left out; the pickup tally below is still
    // written.
    if (const Player* hero = game->player.get(); hero && hero->hp) report["hp"] = hero->hp->currentHP;
    const PickupTally& tally = game->pickupTally;
    report["pickups"] = {{"gems", tally.gems},
                         {"coins", tally.coins},
                         {"items", tally.items},
                         {"food", tally.food},
                         {"garlic", tally.garlic}};
    return report;
}
