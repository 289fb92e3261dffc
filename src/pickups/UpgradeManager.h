#pragma once
// The in-run items: attack, speed, penetration and pick-up range, each with a level that item
// gems raise up to the item's maximum, shown as stars in the item's HUD box; the bonuses the
// weapons and the hero read from those levels; the rising popup of every gain ("Attack UP",
// "Level UP" ...); and the HUD counter of the coins collected in this run (the count itself is
// GameManager's pickupTally.coins, which the coin raises before it calls GetCoin). Everything starts
// from 0 at each run start and nothing of it is saved.
//
//   UpgradeManager::Inst->GetItem(PowerUp::Attack);    // an item gem collected
//   UpgradeManager::Inst->GetItem(PowerUp::LevelUp);   // a level-up: only the popup
//   UpgradeManager::Inst->GetCoin();                   // a coin collected
//   float top = bonus + UpgradeManager::Inst->GetEnhancedAttackFromItem();
//
// The item lists are parallel and indexed by PowerUp value (Attack, Speed, Penetration, PickUp).

#include <vector>

#include "framework/SingletonManager.h"
#include "engine/render/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "pickups/PowerUp.h"
#include "pickups/PowerUpItemBox.h"
#include "pickups/PowerUpItemData.h"

class UpgradeManager : public SingletonManager<UpgradeManager> {
public:
    // --- Set with the scene ---
    float attackItemValue{};  // damage-roll top per Attack level
    float speedItemValue{};   // movement speed per Speed level
    float pickUpItemValue{};  // pick-up radius per PickUp level
    std::vector<engine::Ref<PowerUpItemBox>> powerUpItemBoxList;
    std::vector<PowerUpItemData> powerUpItemDataList;
    std::vector<int> powerUpItemLevelList;
    engine::Ref<engine::SceneObject> powerUpText;  // the popup template; its text shows past the maximum
    engine::Ref<engine::UiText> coinText;          // HUD coin counter
    engine::Ref<engine::Animator> coinAnimation;   // HUD coin icon, trigger "GetCoin"

    // Run start: every box hidden with its icon, every level 0, the coin counter "000000".
    void Init();
    void GetItem(PowerUp powerUp);
    // A coin collected: the icon bounces and the counter shows the run's coins.
    void GetCoin();

    float GetEnhancedAttackFromItem() const;
    float GetEnhancedSpeedFromItem() const;
    float GetEnhancedPenetrationFromItem() const;
    // The hero's pick-up circle grows by one level's worth.
    void GetPickUpItem();

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;

private:
    int Level(PowerUp item) const;
    // The popup over the hero's pick-up point on the topmost UI layer, or null without a template.
    engine::UiText* ShowPopup();
};
