#include "pickups/Pickup.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Util.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

engine::Vec3 PickPoint() {
    const GameManager* game = GameManager::Inst.get();
    const engine::SceneObject* anchor = game ? game->getItemAnchor.get() : nullptr;
    return anchor ? anchor->position() : engine::Vec3{};
}

// The unit vector of v over all three axes; zero for a vanishing one.
engine::Vec3 Direction(engine::Vec3 v) {
    const float length = std::sqrt(engine::SqrLength(v));
    return length > 1e-5f ? v * (1 / length) : engine::Vec3{};
}

// From `from` toward `to` by at most `maxStep`, never past it.
engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxStep) {
    const engine::Vec2 gap = to - from;
    const float length = engine::Length(gap);
    if (length <= maxStep || length == 0) return to;
    return from + gap * (maxStep / length);
}

}  // namespace

void Pickup::StartCollection() {
    engine::SceneObject& self = sceneObject();
    if (auto* trigger = self.GetComponent<engine::CircleCollider>()) trigger->SetEnabled(false);

    const engine::Vec3 from = self.position();
    const engine::Vec3 away = Direction(PickPoint() - from);
    engine::Ref<Pickup> ref = this;
    engine::DoMove(self, from - away * knockBackDistance, knockBackTime)
        .SetEase(ease)
        .SetLink(self)
        .OnComplete([ref] {
            if (Pickup* pickup = ref.get()) pickup->endKnockBack = true;
        });
}

void Pickup::Collect() {
    PayOut(*GameManager::Inst);
    engine::Destroy(sceneObject());
}

void Pickup::Update() {
    engine::SceneObject& self = sceneObject();
    // Already paid out or turned into a coin earlier in this frame: it goes at the frame's end.
    if (self.isPendingRemoval()) return;

    const engine::Vec3 target = PickPoint();
    if (Util::ContactCalc(self.position(), target, kContactDistance)) {
        Collect();
        return;
    }
    if (!endKnockBack) return;
    const engine::Vec3 at = self.position();
    const engine::Vec2 home{target.x, target.y};
    const engine::Vec2 step =
        MoveTowards(engine::Vec2{at.x, at.y}, home, moveSpeed * engine::Time::deltaTime());
    self.SetPosition({step.x, step.y, 0});
    // A hero on the move walks farther in a frame than the contact distance, so a pickup that
    // only reached the pick point would trail it for as long as it walks: landing on it collects.
    if (step == home) Collect();
}
