#include "app/BotSteering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/scene/Scene.h"
#include "pickups/SupplyCrate.h"
#include "player/Player.h"
#include "player/PlayerManager.h"

namespace {

// The bot looks over the field again each time the hero has walked this far at its run speed
// (0.2 s at the base speed): a faster hero meets what is coming sooner, so a player with the
// Movement talent reacts sooner too.
constexpr float kDistanceBetweenLooks = 6.4f;
constexpr float kSecondsBetweenLooksUnknownSpeed = 0.2f;
// Enemies farther than the hero walks in this time are not worth dodging: a faster hero keeps its
// distance in proportion, as it closes a gap sooner.
constexpr float kDangerSeconds = 1.25f;
constexpr float kPickupRange = 90;  // pickups farther than this are not worth a detour
constexpr float kCrateWorth = 2;    // a closed crate counts as that much nearer than a gem
constexpr float kDangerWeight = 3;
// Knives fly where the hero last walked: with nobody close, a knife thrower turns to face the
// nearest enemy within this range now and then, as a player aims.
constexpr float kAimRange = 60;
constexpr float kAimClearance = 18;  // closer than this, dodging comes first
constexpr float kAimWeight = 0.8f;

// How much a pickup is worth a detour: garlic most, since its aura clears the crowd, then food,
// which is rare.
float PickupWorth(const std::string& tag) {
    if (tag == Tags::kGarlic) return 5;
    if (tag == Tags::kChickenLeg) return 3;
    if (tag == Tags::kPowerUp) return 1.5f;
    if (tag == Tags::kGem || tag == Tags::kCoin) return 1;
    return 0;
}

engine::Vec2 Flat(engine::Vec3 v) {
    return {v.x, v.y};
}

// The best of the offers: the nearest, with a worth that makes a far one count as nearer.
struct Nearest {
    engine::Vec2 offset{};
    float distance = std::numeric_limits<float>::max();

    void Offer(engine::Vec2 candidate, float worth = 1) {
        const float d = engine::Length(candidate) / worth;
        if (d < distance) {
            distance = d;
            offset = candidate;
        }
    }
};

}  // namespace

std::optional<engine::Vec2> BotSteering::Wish(engine::Scene& scene, float dt) {
    lookTimer_ -= dt;
    if (lookTimer_ <= 0) {
        const GameManager* game = GameManager::Inst.get();
        lookTimer_ = game && game->moveSpeed > 0 ? kDistanceBetweenLooks / game->moveSpeed
                                                 : kSecondsBetweenLooksUnknownSpeed;
        Look(scene);
    }
    return wish_;
}

void BotSteering::FindCrates(engine::Scene& scene) {
    cratesFound_ = true;
    for (const auto& object : scene.objects())
        if (auto* crate = object->GetComponent<SupplyCrate>(); crate && !object->isTemplate())
            crates_.emplace_back(crate);
}

void BotSteering::Look(engine::Scene& scene) {
    wish_.reset();
    const GameManager* game = GameManager::Inst.get();
    const Player* hero = game ? game->player.get() : nullptr;
    if (!hero || hero->isDead || !hero->sceneObject().activeInHierarchy()) return;
    if (!cratesFound_) FindCrates(scene);
    const engine::Vec2 at = Flat(hero->sceneObject().position());

    const float dangerRange = kDangerSeconds * game->moveSpeed;
    engine::Vec2 danger{};
    Nearest enemy, pickup;
    auto visit = [&](const engine::SceneObject* field) {
        if (!field) return;
        for (const engine::SceneObject* child : field->children()) {
            if (!child->activeInHierarchy() || child->isPendingRemoval()) continue;
            const engine::Vec2 offset = Flat(child->position()) - at;
            if (child->tag == Tags::kEnemy) {
                enemy.Offer(offset);
                const float d = engine::Length(offset);
                if (d < dangerRange && d > 0.01f) {
                    const float closeness = (dangerRange - d) / dangerRange;
                    danger += offset * (-closeness * closeness / d);
                }
            } else if (const float worth = PickupWorth(child->tag); worth > 0) {
                pickup.Offer(offset, worth);
            }
        }
    };
    visit(game->enemyField.get());
    visit(game->dropItemField.get());
    for (const engine::Ref<SupplyCrate>& crate : crates_)
        if (crate && !crate->isOpen) pickup.Offer(Flat(crate->sceneObject().position()) - at, kCrateWorth);

    if (hero->isGarlic && enemy.distance < dangerRange * 2) {
        wish_ = enemy.offset;
        return;
    }
    engine::Vec2 wish = danger * kDangerWeight;
    if (pickup.distance < kPickupRange)
        wish += pickup.offset * (1 / std::max(engine::Length(pickup.offset), 0.01f));
    const bool throwsKnives =
        PlayerManager::Inst && PlayerManager::Inst->currentPlayerClass == CharacterName::BattlePriest;
    if (throwsKnives && enemy.distance > kAimClearance && enemy.distance < kAimRange)
        wish += enemy.offset * (kAimWeight / std::max(enemy.distance, 0.01f));

    if (engine::Length(wish) >= 0.05f) wish_ = engine::Normalized(wish);
}
