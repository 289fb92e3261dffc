/*
 * Counts experience and raises the hero's level. GainExp adds to the gauge and calls LevelUp at
 * most once; LevelUp carries the surplus over, hands out the rewards and, at the run's cap, turns
 * the listed gems into coins. ManagerAwake offers the run reset and two questions about the hero
 * to other code as hooks.
 */
#include "pickups/ExpManager.h"

#include <string>

#include "core/GameManager.h"
#include "core/RunSteps.h"
#include "enemies/EnemyHooks.h"
#include "enemies/TimeManager.h"
#include "pickups/Gem.h"
#include "pickups/PowerUpGem.h"
#include "pickups/UpgradeManager.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "presentation/SoundManager.h"
#include "weapons/ProjectilesManager.h"

void ExpManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(gauge);
    map.Remap(levelText);
}

void ExpManager::Init() {
    // Set before ShowGauge, which divides by it.
    needExp = defaultMaxExp;
    currentLevel = 1;
    currentExp = 0;
    ShowGauge(0);
    ShowLevel();
    levelUpTimes.clear();
}

void ExpManager::GainExp(int exp) {
    currentExp += exp;
    ShowGauge(currentExp);
    // An if, not a loop: with 10 needed and 8 held, a gain of 15 makes 23, raises one level and
    // leaves 13. A further gain of 1 makes 14, raises the next level and leaves 4.
    if (currentExp >= needExp) LevelUp();
}

void ExpManager::LevelUp() {
    surplusExp = currentExp - needExp;
    ++currentLevel;
    ShowLevel();
    currentExp = surplusExp;
    ShowGauge(surplusExp);
    // The clock is stored in seconds: minute 2 with 5.5 seconds becomes 125.5. Without a
    // TimeManager no time is noted.
    if (const TimeManager* time = TimeManager::Inst.get())
        levelUpTimes.push_back(static_cast<float>(time->minute) * 60 + time->seconds);

    GameManager& game = *GameManager::Inst;
    Player* hero = game.player.get();
    if (ProjectilesManager* weapons = ProjectilesManager::Inst.get()) ++weapons->oneShotKnifes;
    SoundManager::Inst->PlayImportantSE(SEClip::LevelUp);
    UpgradeManager::Inst->GetItem(PowerUp::LevelUp);
    if (hero && PlayerManager::Inst->currentPlayerClass == CharacterName::Shaman) hero->TempSpeedUp(1.0f);

    // Tests for equality, so the gems are converted once, on reaching the cap, and not again at
    // levels beyond it.
    if (currentLevel != game.playerMaxLevel) return;
    SoundManager::Inst->PlayImportantSE(SEClip::GetCoin);
    // By index: the conversion leaves the entries where they are, and new coins go to the coin list.
    for (std::size_t i = 0; i < game.gemList.size(); ++i)
        if (Gem* gem = game.gemList[i].get()) gem->ChangeGemToCoin();
}

void ExpManager::ShowLevel() {
    if (engine::UiText* label = levelText.get()) label->text = "Lv " + std::to_string(currentLevel);
}

void ExpManager::ShowGauge(int exp) {
    // A requirement of zero shows a full gauge instead of dividing by zero.
    if (engine::UiImage* image = gauge.get())
        image->SetFillAmount(needExp > 0 ? static_cast<float>(exp) / static_cast<float>(needExp) : 1.0f);
}

void ExpManager::ManagerAwake() {
    RunSteps::experience = [] { ExpManager::Inst->Init(); };
    // Answers level 1 while there is no manager.
    EnemyHooks::heroLevel = [] { return ExpManager::Inst ? ExpManager::Inst->currentLevel : 1; };
    EnemyHooks::takesUltimateItem = [](const engine::SceneObject& drop) {
        const auto* gem = drop.GetComponent<PowerUpGem>();
        const bool shaman =
            PlayerManager::Inst && PlayerManager::Inst->currentPlayerClass == CharacterName::Shaman;
        // True only for a Penetration gem while the shaman is played; a drop without a PowerUpGem
        // gives false.
        return gem && gem->powerUp == PowerUp::Penetration && shaman;
    };
}
