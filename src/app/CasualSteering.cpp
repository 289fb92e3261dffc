/*
 * Steers from a delayed view of the screen. Heading alternates between taking a sighting and, once
 * a random reaction time has run out, handing that stored sighting to Decide, so a turn rests on
 * positions that are already a little old. Hold is where the direction changes, and it restarts
 * the hold time as it does so. Delays, hold times and aimless directions come from one generator,
 * so adding or reordering a draw changes the whole walk for a given seed.
 */
#include "app/CasualSteering.h"

#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/render/Camera.h"
#include "engine/scene/PortableMath.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kReactionMin = 0.2f, kReactionMax = 0.4f;
constexpr float kHoldMin = 0.5f, kHoldMax = 2.0f;
// An enemy nearer than this (centre to centre, in units) is one to turn away from: a few units
// beyond touching.
constexpr float kCloseRange = 16;
// Loot nearer than this is worth walking to, once nothing is close.
constexpr float kLootRange = 30;

engine::Vec2 Flat(engine::Vec3 v) {
    return {v.x, v.y};
}

bool OnScreen(const engine::Camera& camera, engine::Vec3 world) {
    // A point behind the camera can still land inside the 0 to 1 square, hence the test on z.
    const engine::Vec3 v = camera.WorldToViewportPoint(world);
    return v.z > 0 && v.x >= 0 && v.x < 1 && v.y >= 0 && v.y < 1;
}

bool IsLoot(const std::string& tag) {
    return tag == Tags::kGem || tag == Tags::kCoin || tag == Tags::kChickenLeg || tag == Tags::kGarlic ||
           tag == Tags::kPowerUp;
}

// The nearest of the eight directions to this one.
int Snapped(engine::Vec2 v) {
    // Atan2 gives -pi to pi, so steps runs from -4 to 4. Adding 8 before the remainder keeps the
    // result in 0 to 7: straight down is -2 and becomes 6, while -4 and 4 both become 4, left.
    const float steps = std::round(engine::Atan2(v.y, v.x) / (kPi / 4));
    return (static_cast<int>(steps) + 8) % 8;
}

}  // namespace

CasualSteering::CasualSteering(std::uint64_t seed) : random_(seed ^ 0x5851f42d4c957f2dull) {}

float CasualSteering::Heading(engine::Scene& scene, float dt) {
    holdLeft_ -= dt;
    if (seen_) {
        reactionLeft_ -= dt;
        if (reactionLeft_ <= 0) {
            Decide(*seen_);
            seen_.reset();
        }
    } else {
        // A look now is acted on after the reaction time; the next look comes after that.
        seen_ = Look(scene);
        reactionLeft_ = std::uniform_real_distribution<float>(kReactionMin, kReactionMax)(random_);
    }
    return direction_ * (kPi / 4);
}

CasualSteering::Sight CasualSteering::Look(engine::Scene& scene) const {
    Sight sight;
    const GameManager* game = GameManager::Inst.get();
    const Player* hero = game ? game->player.get() : nullptr;
    const engine::Camera* camera = engine::Camera::main(scene);
    if (!hero || hero->isDead || !camera) return sight;
    const engine::Vec2 at = Flat(hero->sceneObject().position());

    engine::Vec2 away{};
    bool threatened = false;
    float lootDistance = std::numeric_limits<float>::max();
    auto visit = [&](const engine::SceneObject* field) {
        if (!field) return;
        for (const engine::SceneObject* child : field->children()) {
            if (!child->activeInHierarchy() || child->isPendingRemoval()) continue;
            if (!OnScreen(*camera, child->position())) continue;
            const engine::Vec2 offset = Flat(child->position()) - at;
            const float d = engine::Length(offset);
            if (child->tag == Tags::kEnemy) {
                // The lower bound also protects the division by d below.
                if (d >= kCloseRange || d < 0.01f) continue;
                threatened = true;
                // Adds a vector pointing away from the enemy, of length 1 - d/16. An enemy 4 units
                // to the right adds (-0.75, 0), one 12 units to the right only (-0.25, 0).
                away += offset * (-(kCloseRange - d) / (kCloseRange * d));
            } else if (IsLoot(child->tag) && d < kLootRange && d < lootDistance) {
                lootDistance = d;
                sight.loot = offset;
            }
        }
    };
    visit(game->enemyField.get());
    visit(game->dropItemField.get());
    // Enemies on opposite sides can cancel out; with no clear way to flee, away stays empty and
    // Decide falls through to loot or chance.
    if (threatened && engine::Length(away) > 0.01f) sight.away = away;
    return sight;
}

void CasualSteering::Decide(const Sight& sight) {
    if (sight.away) {
        const int away = Snapped(*sight.away);
        // Fleeing ignores the hold time, but fleeing on in the same direction does not restart it.
        if (away != direction_) Hold(away);
        return;
    }
    if (holdLeft_ > 0) return;
    // Loot practically underfoot gives no useful direction, so a random one is taken instead.
    if (sight.loot && engine::Length(*sight.loot) > 0.5f)
        Hold(Snapped(*sight.loot));
    else
        Hold(std::uniform_int_distribution<int>(0, 7)(random_));
}

void CasualSteering::Hold(int direction) {
    direction_ = direction;
    holdLeft_ = std::uniform_real_distribution<float>(kHoldMin, kHoldMax)(random_);
}
