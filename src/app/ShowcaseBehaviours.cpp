/*
 * Moves the showcase's actors once per frame. Each Update works out a direction, scales it to the
 * behaviour's own speed and hands the velocity to Show, which turns the sprite and feeds the
 * animator. The object's RigidBody then carries the movement, except for a stepping chaser, which
 * sets its position itself.
 */
#include "app/ShowcaseBehaviours.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {
// Faces the way it goes, and walks or stands.
void Show(engine::SceneObject& object, engine::Vec2 velocity, float speed) {
    // With no sideways movement the flip stays as it was, so a walker that stops or goes straight
    // up keeps facing its last way.
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>(); sprite && velocity.x != 0)
        sprite->flipX = velocity.x < 0;
    // The animator gets a fraction of full speed: 16 units per second at a speed of 32 gives 0.5.
    // A speed of zero gives 0 instead of a division by zero.
    if (auto* animator = object.GetComponent<engine::Animator>())
        animator->SetFloat("Speed", speed > 0 ? engine::Length(velocity) / speed : 0);
}
}  // namespace

void ShowcaseWalker::Update() {
    engine::Vec2 direction{engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")};
    if (engine::FloatingJoystick* joystick = stick.get();
        joystick && (joystick->Horizontal() != 0 || joystick->Vertical() != 0))
        direction = joystick->Direction();
    // Two keys at once give (1, 1), length 1.41, which is cut to 1 so diagonals are no faster;
    // shorter directions keep their length and walk slower.
    if (engine::Length(direction) > 1) direction = engine::Normalized(direction);
    engine::Vec2 velocity = direction * speed;
    if (auto* body = sceneObject().GetComponent<engine::RigidBody>()) body->SetVelocity(velocity);
    Show(sceneObject(), velocity, speed);
}

void ShowcaseChaser::Update() {
    engine::SceneObject* goal = target.get();
    auto* body = sceneObject().GetComponent<engine::RigidBody>();
    if (!goal || !body) return;
    engine::SceneObject& self = sceneObject();
    const engine::Vec2 from = self.position().xy(), to = goal->position().xy();
    const engine::Vec2 velocity = engine::Normalized(to - from) * speed;
    Show(self, velocity, speed);
    if (!steps) {
        body->SetVelocity(velocity);
        return;
    }
    const float distance = engine::Length(to - from), step = speed * engine::Time::deltaTime();
    // The last step lands on the target instead of overshooting; this branch also keeps a distance
    // of zero out of the division.
    const engine::Vec2 next = distance <= step ? to : from + (to - from) * (step / distance);
    self.SetPosition({next.x, next.y, 0});
    body->SetVelocity({});
}

void ShowcaseWanderer::Update() {
    const engine::Vec2 at = sceneObject().position().xy();
    const float out = engine::Length(at);
    const engine::Vec2 away = out > 1e-3f ? at * (1 / out) : engine::Vec2{1, 0};
    // Along the circle, and back toward it as far as it has strayed.
    engine::Vec2 direction = engine::Vec2{-away.y, away.x} + away * ((radius - out) / radius);
    // At radius 60 and distance 90 the outward part is (60 - 90) / 60 = -0.5, a pull inward.
    // Normalizing keeps the pace constant however far it has strayed.
    const engine::Vec2 velocity = engine::Normalized(direction) * speed;
    if (auto* body = sceneObject().GetComponent<engine::RigidBody>()) body->SetVelocity(velocity);
    Show(sceneObject(), velocity, speed);
}
