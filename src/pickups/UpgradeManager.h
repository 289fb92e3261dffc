#pragma once
// The in-run items: attack, speed, penetration and pick-up levels, and the run's coin counter.

#include "core/SingletonManager.h"

class UpgradeManager : public SingletonManager<UpgradeManager> {
public:
    // Item levels and the run's coins back to 0 (filled in with the in-run items).
    void Init() {}
    // The hero's extra speed from the speed item (filled in with the in-run items; none yet).
    float GetEnhancedSpeedFromItem() const { return 0; }

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
