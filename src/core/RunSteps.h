#pragma once
// What the core asks of the managers above it: the steps of a run's start and end that are theirs
// (GameManager.cpp runs them in the run's order), and the title's two questions (TitleManager.cpp).
// Each manager fills in its own when it wakes (its ManagerAwake), so the core includes none of
// them; a step nobody filled in does nothing (a scene without that manager, as in a test).
//
//   RunSteps::clock = [] { TimeManager::Inst->Init(); };   // TimeManager::ManagerAwake
//   CallHook(RunSteps::clock);                               // GameManager::GameStart (framework/Hook.h)
//
// The steps call their manager through its Inst, so a step filled in by an earlier scene's
// manager reaches the manager of the scene now running.

#include <functional>

#include "framework/Hook.h"

struct RunSteps {
    using Step = std::function<void()>;
    using Question = std::function<bool()>;

    // --- GameManager::ManagerStart ---
    static inline Step characterClasses;  // PlayerManager: builds the two character classes

    // --- GameManager::GameStart, in this order ---
    static inline Step requestAdverts;  // ADManager: the interstitial and the rewarded advert
    static inline Step talents;         // PowerUpManager: the chosen character's talents
    static inline Step character;       // PlayerManager: the character class's Init (the barrier)
    static inline Step hero;            // PlayerManager: the hero alive and whole (PlayerInit)
    static inline Step experience;      // ExpManager: level 1, no experience
    static inline Step clock;           // TimeManager: the run clock and the spawn schedule
    static inline Step statistics;      // ResultManager: the run's statistics
    static inline Step projectiles;     // ProjectilesManager: pools, barrier clock, volley size
    static inline Step items;           // UpgradeManager: the in-run items and the HUD's counter
    static inline Step cameraOnHero;    // SettingsManager: the camera under the hero, at its depth
    // SaveManager: the hero has once defeated an enemy with its garlic aura.
    static inline Question garlicTutorialDone;
    // EnemyGenerator: the opening waves, with the tutorial garlic when asked for.
    static inline std::function<void(bool tutorialGarlic)> openingSpawns;

    // --- The run's end ---
    static inline Step stopClock;    // TimeManager: GameManager::GameOver
    static inline Step creditRun;    // ResultManager: the run's coins into the purse, at the fall
    static inline Step showResult;   // ResultManager: GameManager::GameOverButton
    static inline Step heroToStart;  // PlayerManager: the hero back at its waiting point
    static inline Step saveCredit;   // SaveManager: every coin credit is saved at once (GainCoin)

    // --- The title (TitleManager) ---
    static inline Question characterChosen;   // PlayerManager: a character is chosen in its window
    static inline Step closeCharacterWindow;  // PlayerManager
    static inline Question firstResultPaid;   // ResultManager: isFirstPlay, the intro may be hurried
};
