/*
 * Keeps each coin on the game's coin list from its start until it pays out, and lets the game call
 * it in from there. Being called in sets getAll, which shuts out the ordinary collection.
 */
#include "pickups/Coin.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/render/Animator.h"
#include "pickups/PickupEvents.h"
#include "pickups/UpgradeManager.h"
#include "presentation/SoundManager.h"

void Coin::Start() {
    // Each coin sets the same function again; it captures nothing, so repeats change nothing.
    GameManager::callInCoin = [](Coin& coin) { coin.GetAllCoins(); };
    GameManager::Inst->coinList.push_back(this);
}

void Coin::StartCollection() {
    if (getAll) return;
    if (auto* animator = sceneObject().GetComponent<engine::Animator>()) animator->SetBool("Start", true);
    Pickup::StartCollection();
}

void Coin::GetAllCoins() {
    endKnockBack = true;
    getAll = true;
}

void Coin::PayOut(GameManager& game) {
    SoundManager::Inst->PlaySE(SEClip::GetCoin);
    ++game.pickupTally.coins;  // the run's coin count, which the HUD shows
    UpgradeManager::Inst->GetCoin();
    CallHook(PickupEvents::coinCollected);
    // Leaves the list, so a later call-in does not reach a coin already paid.
    std::erase_if(game.coinList, [this](const engine::Ref<Coin>& entry) { return entry == this; });
}
