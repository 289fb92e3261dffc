#pragma once
// The tunable numbers of one run, in two layers. The `default` fields are the designer's values
// from the scene and are never written by code. The current fields are what the game reads: the
// talent shop recomputes them from the defaults at every run start, so talents bought between runs
// count from the next run. The last group has no base layer: scene values nothing writes.
//
// These are fields of the game controller and are read as GameManager::Inst->moveSpeed.
//
// Units: rates are percent chances (as Util::Probability takes them), times seconds of scaled game
// time, distances and speeds world units (per second).

#include <cstdint>

struct RunParameters {
    // --- Base layer ---
    std::int32_t defaultPlayerMaxLevel{};
    float defaultMaxAttackPower{};
    float defaultAttackSpeed{};
    float defaultMoveSpeed{};
    float defaultLife{};  // never 0: the hit-point gauge divides by it
    float defaultNonItemDropRate{};
    float defaultRich{};
    float defaultPickUp{};
    std::int32_t defaultKnifeOneShot{};
    float defaultIncreaseBarrierTime{};
    std::int32_t defaultShamanBarrier{};

    // --- Current layer ---
    std::int32_t playerMaxLevel{};  // the hero's level cap
    float maxAttackPower{};         // added to the top of every knife and death hand damage roll
    float attackSpeed{};            // the hero's attack interval
    float moveSpeed{};              // the hero's base movement speed
    float life{};                   // the hero's maximum and starting hit points
    float nonItemDropRate{};        // chance an ordinary enemy's death skips its drop table
    float rich{};                   // coin bonus: every gain × (1 + 0.1 × rich) when not 0
    float pickUp{};                 // radius of the pick-up circle at run start
    std::int32_t knifeOneShot{};    // projectiles per volley at run start
    float increaseBarrierTime{};    // time for the barrier to regain one charge; set once at launch
    std::int32_t shamanBarrier{};   // the shaman's barrier charges; a battle priest run keeps it

    // --- Without a base layer ---
    float extensionInvincibleTime{};    // invulnerability after the barrier absorbed a hit
    float enemyMoveSpeed{};             // added to a walking enemy's own speed
    float enemyAttackSpeed{};           // every enemy's least time between two contact hits
    float nonDropChangeCoin{};          // chance a death that skipped its drop table drops a coin
    float enemyOffScreenDestroyTime{};  // how long a non-rare enemy may stay off screen
    // Past the schedule's last change the waves stay the same; from this minute on, each minute
    // multiplies the hit points and the attack of the enemies spawned by the factor once more (1:
    // the waves stay as the schedule has them), so that every run ends.
    std::int32_t escalationFromMinute{};
    float escalationFactor{};
};
