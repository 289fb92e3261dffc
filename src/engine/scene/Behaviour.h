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
// object too. A kind made through Cloneable tells the physics which hooks it has its own of
// (`heardContacts`), and only those are called: the others do nothing.

#include <concepts>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;

// The contact hooks, as bits of a set.
enum ContactHook : unsigned {
    kTriggerEnter = 1,
    kTriggerStay = 2,
    kTriggerExit = 4,
    kCollisionEnter = 8,
    kCollisionStay = 16,
    kCollisionExit = 32,
    kTriggerHooks = kTriggerEnter | kTriggerStay | kTriggerExit,
    kCollisionHooks = kCollisionEnter | kCollisionStay | kCollisionExit,
};

class Behaviour : public Component {
public:
    Behaviour* asBehaviour() override { return this; }
    // The contact hooks this kind has its own of (ContactHook bits); every one unless it is known.
    virtual unsigned heardContacts() const { return kTriggerHooks | kCollisionHooks; }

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

// True when T's hook of that name is Behaviour's own, which does nothing. A kind that has its own
// names a member of another class, or one not public (the game's hooks are protected): not this.
#define ENGINE_INHERITS_HOOK(name)                                                                     \
    template <class T>                                                                                  \
    constexpr bool kInherits##name = requires {                                                         \
        requires std::same_as<decltype(&T::name), void (Behaviour::*)(Collider&)>;                     \
    };
ENGINE_INHERITS_HOOK(OnTriggerEnter)
ENGINE_INHERITS_HOOK(OnTriggerStay)
ENGINE_INHERITS_HOOK(OnTriggerExit)
ENGINE_INHERITS_HOOK(OnCollisionEnter)
ENGINE_INHERITS_HOOK(OnCollisionStay)
ENGINE_INHERITS_HOOK(OnCollisionExit)
#undef ENGINE_INHERITS_HOOK

// The contact hooks a behaviour kind has its own of.
template <class T>
constexpr unsigned HooksOf() {
    constexpr auto own = [](bool inherits, ContactHook hook) { return inherits ? 0u : unsigned{hook}; };
    return own(kInheritsOnTriggerEnter<T>, kTriggerEnter) | own(kInheritsOnTriggerStay<T>, kTriggerStay) |
           own(kInheritsOnTriggerExit<T>, kTriggerExit) | own(kInheritsOnCollisionEnter<T>, kCollisionEnter) |
           own(kInheritsOnCollisionStay<T>, kCollisionStay) | own(kInheritsOnCollisionExit<T>, kCollisionExit);
}

// Clone and the heard hooks for a behaviour kind.
template <class Derived, class Base>
class BehaviourAs : public CloneableAs<Derived, Base> {
public:
    unsigned heardContacts() const override { return HooksOf<Derived>(); }
};

template <class Derived, class Base = Behaviour>
using Cloneable = BehaviourAs<Derived, Base>;

}  // namespace engine
