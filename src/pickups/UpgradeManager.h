#pragma once
// The in-run items: attack, speed, penetration and pick-up levels, and the run's coin counter.

#include <array>
#include <cstdint>

#include "core/SingletonManager.h"
#include "pickups/PowerUp.h"

class UpgradeManager : public SingletonManager<UpgradeManager> {
public:
    // Level of each item, by the PowerUp values 0 to 3 (filled in with the in-run items).
    std::array<std::int32_t, 4> itemLevels{};
    std::int32_t coinCount = 0;  // coins collected this run

    // Item levels and the run's coins back to 0 (filled in with the in-run items).
    void Init() {
        itemLevels = {};
        coinCount = 0;
    }
    // One more level of an item; LevelUp is no item, only the level-up popup (filled in with the
    // in-run items, which show the popups).
    void GetItem(PowerUp powerUp) {
        const auto index = static_cast<std::size_t>(powerUp);
        if (index < itemLevels.size()) ++itemLevels[index];
    }
    void GetCoin() { ++coinCount; }
    // The hero's extra speed from the speed item (filled in with the in-run items; none yet).
    float GetEnhancedSpeedFromItem() const { return 0; }

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
