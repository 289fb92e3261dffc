/*
 * Turns collected items into levels, and levels into bonuses. GetItem shows the popup, raises the
 * level and redraws the stars; the bonus getters compute from the current level whenever they are
 * asked, through the hooks that ManagerAwake fills. Pick-up range works the other way: each gain
 * is pushed to the hero. The lists are matched by index and may differ in length, so the code
 * checks an index against a list before using it.
 */
#include "pickups/UpgradeManager.h"

#include <algorithm>

#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "core/RunSteps.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "player/HeroHooks.h"
#include "player/Player.h"
#include "weapons/WeaponHooks.h"

namespace {

std::size_t Index(PowerUp item) {
    return static_cast<std::size_t>(item);
}

const char* GainText(PowerUp item) {
    switch (item) {
        case PowerUp::Attack:
            return "Attack UP";
        case PowerUp::Speed:
            return "Speed UP";
        case PowerUp::Penetration:
            return "Penetration ! !";
        case PowerUp::PickUp:
            return "Range UP";
        case PowerUp::LevelUp:
            return "Level UP";
    }
    return "";
}

}  // namespace

void UpgradeManager::Init() {
    for (std::size_t i = 0; i < powerUpItemBoxList.size(); ++i) {
        PowerUpItemBox* box = powerUpItemBoxList[i].get();
        if (!box) continue;
        EX_SceneObject::SetActiveSelf(*box, false);
        box->Init(i < powerUpItemDataList.size() ? &powerUpItemDataList[i] : nullptr);
    }
    // Resets the values but keeps the list's length, which decides which items can gain levels.
    std::fill(powerUpItemLevelList.begin(), powerUpItemLevelList.end(), 0);
    if (coinText) coinText->text = "000000";
}

void UpgradeManager::GetItem(PowerUp powerUp) {
    // Made before the level check, so that a gain at the maximum still puts a popup on screen.
    engine::UiText* popup = ShowPopup();
    const std::size_t i = Index(powerUp);
    if (powerUp == PowerUp::LevelUp) {
        if (popup) popup->text = GainText(powerUp);
    } else if (i < powerUpItemLevelList.size() && i < powerUpItemDataList.size()) {
        if (PowerUpItemBox* box = i < powerUpItemBoxList.size() ? powerUpItemBoxList[i].get() : nullptr)
            EX_SceneObject::SetActiveSelf(*box, true);
        // At the maximum the popup keeps the template's own text and nothing else changes.
        if (powerUpItemLevelList[i] >= powerUpItemDataList[i].maxLevel) return;
        if (popup) popup->text = GainText(powerUp);
        ++powerUpItemLevelList[i];
        // Reached only after a level has risen, so the radius grows once per level and stops
        // growing at the maximum.
        if (powerUp == PowerUp::PickUp) GetPickUpItem();
    }
    // Redraws every box; one without a level entry shows no stars.
    for (std::size_t box = 0; box < powerUpItemBoxList.size(); ++box)
        if (PowerUpItemBox* shown = powerUpItemBoxList[box].get())
            shown->UpdateStarView(box < powerUpItemLevelList.size() ? powerUpItemLevelList[box] : 0);
}

engine::UiText* UpgradeManager::ShowPopup() {
    const GameManager& game = *GameManager::Inst;
    const engine::SceneObject* prototype = powerUpText.get();
    engine::SceneObject* layer = game.mostForwardCanvas.get();
    if (!prototype || !layer) return nullptr;
    // The camera and the canvas cover the same view: place by the share of the view, which
    // holds whatever pixel size either was last given.
    engine::Vec3 at{};
    const auto* rect = layer->GetComponent<engine::RectTransform>();
    if (rect && game.cameraMain && game.getItemAnchor) {
        // Viewport coordinates put the middle of the view at 0.5, hence the subtraction: v.x =
        // 0.75 on a layer 800 wide gives (0.75 - 0.5) * 800 = 200, right of the centre. Without a
        // rect, camera or anchor the popup is placed at the zero vector.
        const engine::Vec3 v = game.cameraMain->WorldToViewportPoint(game.getItemAnchor->position());
        const engine::Vec2 size = rect->size();
        at = layer->TransformPoint({(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y, 0});
    }
    engine::SceneObject& made = engine::Instantiate(*prototype, at, sceneObject().localRotation(), layer);
    return made.GetComponent<engine::UiText>();
}

void UpgradeManager::GetCoin() {
    if (coinAnimation) coinAnimation->SetTrigger("GetCoin");
    const long long coins = GameManager::Inst ? GameManager::Inst->pickupTally.coins : 0;
    if (coinText) coinText->text = engine::NumberFormat::SixDigits(coins);
}

// An item without a list entry counts as level 0, so its bonus is 0.
int UpgradeManager::Level(PowerUp item) const {
    const std::size_t i = Index(item);
    return i < powerUpItemLevelList.size() ? powerUpItemLevelList[i] : 0;
}

// Grows linearly: a value of 2 per level gives 6 at level 3.
float UpgradeManager::GetEnhancedAttackFromItem() const {
    return attackItemValue * static_cast<float>(Level(PowerUp::Attack));
}

float UpgradeManager::GetEnhancedSpeedFromItem() const {
    return speedItemValue * static_cast<float>(Level(PowerUp::Speed));
}

// The level itself is the bonus, with no value per level to scale it.
float UpgradeManager::GetEnhancedPenetrationFromItem() const {
    return static_cast<float>(Level(PowerUp::Penetration));
}

// Adds to the radius the hero already has, so the gains pile up until Player::Init sets the radius
// anew.
void UpgradeManager::GetPickUpItem() {
    if (Player* hero = GameManager::Inst->player.get()) hero->GetPickUpItem(pickUpItemValue);
}

void UpgradeManager::ManagerAwake() {
    // Needs a live manager when it runs, unlike the bonus hooks below, which answer 0 without one.
    RunSteps::items = [] { UpgradeManager::Inst->Init(); };
    // Read live: an item gained mid-volley counts for the next knife thrown.
    HeroHooks::itemSpeed = [] {
        return UpgradeManager::Inst ? UpgradeManager::Inst->GetEnhancedSpeedFromItem() : 0.0f;
    };
    WeaponHooks::itemAttack = [] {
        return UpgradeManager::Inst ? UpgradeManager::Inst->GetEnhancedAttackFromItem() : 0.0f;
    };
    WeaponHooks::itemPenetration = [] {
        return UpgradeManager::Inst ? UpgradeManager::Inst->GetEnhancedPenetrationFromItem() : 0.0f;
    };
}
