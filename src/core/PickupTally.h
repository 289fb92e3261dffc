#pragma once
// How many pickups of each kind the hero has collected this run, for the run report.

#include <cstdint>

struct PickupTally {
    std::int32_t gems = 0;
    std::int32_t coins = 0;
    std::int32_t items = 0;
    std::int32_t food = 0;
    std::int32_t garlic = 0;
};
