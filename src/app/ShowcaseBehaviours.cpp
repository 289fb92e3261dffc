/*
 * Each update turns a direction into a velocity for the rigid body, and Show turns the same
 * velocity into the sprite's facing and the animator's Speed.
 */
#include "app/ShowcaseBehaviours.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace {
// Faces the way it goes, and walks or stands.
void Show(engine::SceneObject& object, engine::Vec2 velocity, float speed) {
    // Moving straight up or down keeps the last facing.
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>(); sprite && velocity.x != 0)
        sprite->flipX = velocity.x < 0;
    // Speed is passed as a fraction of full speed, and a full speed of 0 gives 0 instead of a
    // division by zero.
    if (auto* animator = object.GetComponent<engine::Animator>())
        animator->SetFloat("Speed", speed > 0 ? engine::Length(velocity) / speed : 0);
}
}  // namespace

void ShowcaseWalker::Update() {
    engine::Vec2 direction{engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")};
    // A joystick that is off centre replaces the keys entirely; the two are not added.
    if (engine::FloatingJoystick* joystick = stick.get();
        joystick && (joystick->Horizontal() != 0 || joystick->Vertical() != 0))
        direction = joystick->Direction();
    // Keys for a diagonal give (1, 1), about 1.41 long, and are cut to 1. Shorter directions stay,
    // so a slight tilt walks slowly.
    if (engine::Length(direction) > 1) direction = engine::Normalized(direction);
    engine::Vec2 velocity = direction * speed;
    if (auto* body = sceneObject().GetComponent<engine::RigidBody>()) body->SetVelocity(velocity);
    Show(sceneObject(), velocity, speed);
}

void ShowcaseChaser::Update() {
    engine::SceneObject* goal = target.get();
    auto* body = sceneObject().GetComponent<engine::RigidBody>();
    if (!goal || !body) return;
    engine::Vec3 from = sceneObject().position(), to = goal->position();
    engine::Vec2 velocity = engine::Normalized(engine::Vec2{to.x - from.x, to.y - from.y}) * speed;
    body->SetVelocity(velocity);
    Show(sceneObject(), velocity, speed);
}
