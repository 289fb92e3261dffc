#pragma once
// Experience and levels: gems raise the hero's level, every level adds a projectile per volley,
// and the level that reaches the run's cap turns the gems on the field into coins.
//
//   ExpManager::Inst->Init();        // run start: level 1, empty gauge
//   ExpManager::Inst->GainExp(3);    // a gem collected
//
// One gain raises at most one level: what lies above the requirement stays in currentExp, and
// the next gain of any size raises the next level.

#include <vector>

#include "framework/SingletonManager.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

class ExpManager : public SingletonManager<ExpManager> {
public:
    // --- Set with the scene ---
    engine::Ref<engine::UiImage> gauge;     // fill = currentExp / needExp
    engine::Ref<engine::UiText> levelText;  // "Lv {0}"
    int defaultMaxExp{};                    // experience needed for every level

    int needExp = 0;       // the requirement in force this run
    int currentLevel = 1;  // the hero's level, 1 at run start
    int currentExp = 0;    // experience towards the next level
    // Run-clock seconds of each level-up this run, for the run report.
    std::vector<float> levelUpTimes;

    void Init();
    void GainExp(int exp);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;

private:
    void LevelUp();
    void ShowLevel();
    void ShowGauge(int exp);

    int surplusExp = 0;  // experience above the requirement at the last level-up
};
