#pragma once
// The showcase's behaviours. The walker is a body that goes where the floating joystick (or the
// keys and the pad) points, animated and mirrored as it goes; chasers walk at it and push it
// about; the music starts with the scene. In the crowd showcase the hero wanders round a circle by
// itself and the crowd's walkers step toward it each frame, as the game's enemies do.

#include "engine/audio/AudioSource.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class ShowcaseWalker : public engine::Cloneable<ShowcaseWalker> {
public:
    engine::Ref<engine::FloatingJoystick> stick;
    float speed = 32;  // world units per second

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(stick); }

protected:
    void Update() override;
};

class ShowcaseChaser : public engine::Cloneable<ShowcaseChaser> {
public:
    engine::Ref<engine::SceneObject> target;
    float speed = 12;  // world units per second
    // A crowd walker (a crowd body): stepped toward the target each frame, as the game's walkers
    // are, instead of given a velocity.
    bool steps = false;

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(target); }

protected:
    void Update() override;
};

// Walks round a circle about the origin, at its speed.
class ShowcaseWanderer : public engine::Cloneable<ShowcaseWanderer> {
public:
    float radius = 60;  // world units
    float speed = 32;   // world units per second

protected:
    void Update() override;
};

class ShowcaseMusic : public engine::Cloneable<ShowcaseMusic> {
protected:
    void Start() override {
        if (auto* source = sceneObject().GetComponent<engine::AudioSource>()) source->Play();
    }
};
