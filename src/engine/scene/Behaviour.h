#pragma once
// A Behaviour is a component written by the game: it gets the per-frame Update, the contact hooks,
// and it owns timed routines.
//
//   class Blinker : public engine::Cloneable<Blinker> {
//       void Start() override { StartRoutine(Blink()); }
//       engine::Routine Blink() {
//           for (;;) { co_await engine::Wait(0.5f); ... }
//       }
//       void OnTriggerEnter(engine::Collider& other) override { ... }
//   };
//
// Contact hooks are called by the physics after each fixed step, for the behaviours on the object
// that carries the collider and, when the collider belongs to a parent's body, on that body's
// object too.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    Behaviour* asBehaviour() override { return this; }

    // Starts a routine owned by this behaviour; it runs at once up to its first wait. A routine
    // cannot start on an inactive object (logged, returns an empty handle).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collider&) {}
    virtual void OnCollisionStay(Collider&) {}
    virtual void OnCollisionExit(Collider&) {}

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}
};

template <class Derived, class Base = Behaviour>
using Cloneable = CloneableAs<Derived, Base>;

}  // namespace engine
