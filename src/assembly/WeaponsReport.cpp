/*
 * Takes a read-only JSON snapshot of the running scene. WeaponsReport looks up each manager
 * through its Inst and adds a section for those it finds, so the keys present differ from scene to
 * scene. Projectiles and Items build their sections from the pools and the level list that the
 * managers hold.
 */
#include "assembly/WeaponsReport.h"

#include <vector>

#include "core/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "pickups/UpgradeManager.h"
#include "player/Player.h"
#include "weapons/Barrier.h"
#include "weapons/DeathHand.h"
#include "weapons/Knife.h"
#include "weapons/ProjectilesManager.h"

namespace {

// Counts an entry only if its Ref still resolves and its object is active together with its
// parents. A pool of four with one entry gone and one object hidden gives 2, while the pool's size
// stays 4.
template <class T>
int CountActive(const std::vector<engine::Ref<T>>& pool) {
    int active = 0;
    for (const engine::Ref<T>& entry : pool)
        if (const T* projectile = entry.get(); projectile && projectile->sceneObject().activeInHierarchy())
            ++active;
    return active;
}

nlohmann::json Projectiles(const ProjectilesManager& projectiles) {
    return {{"Knife", CountActive(projectiles.knifePoolList)},
            {"DeathHand", CountActive(projectiles.deathHandPoolList)},
            {"knifePool", projectiles.knifePoolList.size()},
            {"deathHandPool", projectiles.deathHandPoolList.size()}};
}

nlohmann::json Items(const UpgradeManager& upgrade) {
    // The order must match the indices of powerUpItemLevelList. The loop stops at the shorter of
    // the two, so a list of two levels writes just Attack and Speed.
    static constexpr const char* kNames[] = {"Attack", "Speed", "Penetration", "PickUp"};
    nlohmann::json items = nlohmann::json::object();
    for (std::size_t i = 0; i < std::size(kNames) && i < upgrade.powerUpItemLevelList.size(); ++i)
        items[kNames[i]] = upgrade.powerUpItemLevelList[i];
    // A float, as the report has always written it.
    items["coins"] = static_cast<float>(GameManager::Inst ? GameManager::Inst->pickupTally.coins : 0);
    return items;
}

}  // namespace

nlohmann::json WeaponsReport() {
    nlohmann::json report = nlohmann::json::object();
    const GameManager* game = GameManager::Inst.get();
    // Without a hero, or with a hero lacking hp, the key is left out rather than written as zero.
    if (const Player* hero = game ? game->player.get() : nullptr; hero && hero->hp)
        report["hp"] = {{"current", hero->hp->currentHP}, {"max", game->life}};
    if (const ProjectilesManager* projectiles = ProjectilesManager::Inst.get()) {
        if (const Barrier* barrier = projectiles->barrier.get())
            report["barrier"] = {{"shown", barrier->sceneObject().activeSelf()},
                                 {"current", barrier->currentBarrier},
                                 {"max", barrier->maxBarrier}};
        report["projectiles"] = Projectiles(*projectiles);
    }
    if (const UpgradeManager* upgrade = UpgradeManager::Inst.get()) report["items"] = Items(*upgrade);
    return report;
}
