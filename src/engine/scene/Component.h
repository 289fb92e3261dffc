#pragma once
// Components hang on scene objects: the engine's own (sprite renderer, rigid body, colliders,
// animator, audio source, UI widgets) and the game's behaviours (see Behaviour.h).
//
// Lifecycle hooks, all optional, in the order they run:
//   Awake      once, when the component first comes to life in an active hierarchy
//   OnEnable   every time it becomes active and enabled
//   Start      once, at the Start step of the frame after its first activation
//   Update     every frame while active and enabled
//   OnDisable  every time it stops being active and enabled (also before removal)
//   OnDestroy  once, when its object is removed
//
// A component type must be copyable, since templates are cloned. Derive through Cloneable:
//
//   class Spinner : public engine::Cloneable<Spinner> {   // a Behaviour by default
//       void Update() override { ... }
//   };
//
// References to other objects or components in the same template tree are Ref<T> fields; list
// them in RemapReferences so a clone points at its own copies (a Ref left out keeps pointing at the
// original's object; one to outside the tree is kept as it is):
//
//   void RemapReferences(const engine::CloneMap& map) override { map.Remap(anchor); }
//
// Tween and routine handle fields need no listing: a clone's copies start empty.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Scene;

// Maps the objects of a template tree to their clones while a clone is made. Objects are known by
// their id, which no later object reuses, and a reference whose target has been removed is never
// looked at: it stays empty in the clone.
class CloneMap {
public:
    SceneObject* Map(const SceneObject* source) const;
    Component* Map(const Component* source) const;

    template <class T>
    void Remap(Ref<T>& ref) const {
        T* target = ref.get();
        if (!target) {
            ref.Reset(nullptr);
            return;
        }
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            if (SceneObject* mapped = Map(static_cast<const SceneObject*>(target)))
                ref.Reset(static_cast<T*>(mapped));
        } else {
            if (Component* mapped = Map(static_cast<const Component*>(target)))
                ref.Reset(dynamic_cast<T*>(mapped));
        }
    }

    void Add(const SceneObject& source, SceneObject& clone);

private:
    std::unordered_map<std::uint64_t, SceneObject*> objects_;
};

// Open while the scene copies the components of a tree it clones. Handles that name timers (Tween,
// RoutineHandle) copy as empty meanwhile, so a clone never owns, and never kills, the original's
// tweens and routines. One counter for the whole program: the frame loop runs on one thread.
class CloningScope {
public:
    CloningScope() { ++depth_; }
    ~CloningScope() { --depth_; }
    CloningScope(const CloningScope&) = delete;
    CloningScope& operator=(const CloningScope&) = delete;
    static bool active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

class Behaviour;

// An address that stands for one component type, so that a type can be recognised without the
// string comparisons a failed dynamic cast makes here.
template <class T>
const void* ComponentTypeTag() {
    static const char tag = 0;
    return &tag;
}

class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    SceneObject& sceneObject() const { return *owner_; }
    Scene& scene() const;

    // Enabled and on an object that is active in its hierarchy.
    bool isActiveAndEnabled() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const CloneMap&) {}

    // This component as a behaviour, or null: a cheap test for the contact and routine paths,
    // which ask it of every component they pass.
    virtual Behaviour* asBehaviour() { return nullptr; }
    // The tag of the type this component was made as (through Cloneable), or null.
    virtual const void* exactType() const { return nullptr; }

protected:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A kind without an Update of its own has this one: its first call marks the component, and
    // the frame passes it over from then on (most components on a crowd's objects never update).
    virtual void Update() { updates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enabledHooked_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool updates_ = true;  // until Update shows it does nothing
};

// The component as a T, or null. A final type is recognised by its tag; others need the cast.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T>) {
        return component->exactType() == ComponentTypeTag<T>() ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

// Implements Clone for a concrete component type by copying it.
template <class Derived, class Base>
class CloneableAs : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    const void* exactType() const override { return ComponentTypeTag<Derived>(); }
};

}  // namespace engine
