#pragma once
// A 2D rigid body: physics moves its scene object. Add it to the object that should move; colliders
// on that object and on its children without a body of their own become its shapes.
//
//   auto& rb = hero.AddComponent<engine::RigidBody>();     // dynamic, no gravity, no spin
//   rb.SetVelocity({3, 0});                                // kept until something changes it
//   hero.SetPosition({5, 0, 0});                           // setting the position teleports it
//
// Dynamic bodies are moved by their velocity and pushed by other dynamic bodies; kinematic bodies
// move by their velocity only and push without being pushed; static bodies stay where the scene
// puts them. Rotation is frozen unless SetFreezeRotation(false).

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

class RigidBody final : public CloneableAs<RigidBody, Component> {
public:
    BodyType type() const { return type_; }
    void SetType(BodyType type);
    // World units per second. Read back from the simulation after every physics step.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity);
    float mass() const { return mass_; }
    void SetMass(float mass);
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // A walker of a crowd: a dynamic body with one solid circle that code moves each frame by
    // setting its object's position. Away from every other dynamic body it is out of the
    // simulation (its velocity does not move it there) and the physics world separates it from the
    // rest of the crowd itself (see PhysicsWorld.h); near one it is simulated as any body is.
    bool crowd() const { return crowd_; }
    void SetCrowd(bool crowd);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Changed();

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float mass_ = 1;
    float linearDamping_ = 0;
    bool freezeRotation_ = true;
    bool crowd_ = false;
    // The simulation's body while it has one, for the velocity set every frame; a clone starts
    // without one.
    struct SimulationBody {
        b2Body* body = nullptr;
        SimulationBody() = default;
        SimulationBody(const SimulationBody&) {}
        SimulationBody& operator=(const SimulationBody&) { return *this; }
    } simulation_;
};

}  // namespace engine
