#pragma once
// The gems and coins lying on the field, and this run's pickups by kind. Each gem and coin joins
// its list when it starts and leaves it when collected; clearing the field empties both. An entry
// reads empty once its pickup is gone.
//
//   game.gemList.push_back(this);       // Gem::Start
//   ++game.pickupTally.coins;           // Coin::Collect
//
// Read as GameManager::Inst->gemList (GameManager derives from this part).

#include <vector>

#include "core/PickupTally.h"
#include "engine/scene/Ref.h"

class Coin;
class Gem;

struct FieldPickups {
    std::vector<engine::Ref<Gem>> gemList;
    std::vector<engine::Ref<Coin>> coinList;
    bool getAllCoinsPlayNow = false;  // set while GetAllCoins runs
    // How GetAllCoins calls a listed coin in; each coin gives it as it joins (pickups/Coin.cpp).
    static inline void (*callInCoin)(Coin& coin) = nullptr;
    PickupTally pickupTally;  // this run's pickups by kind
};
