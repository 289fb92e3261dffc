#pragma once
// Weak handles to scene objects and their components.
//
//   engine::Ref<Enemy> lastEnemy = &enemy;   // keep across frames
//   if (Enemy* e = lastEnemy.get()) ...      // empty once the enemy's object has been removed
//
// A Ref never keeps its object alive and never dangles: removal at the end of a frame makes every
// Ref to the object, or to any of its components, read as empty.

#include <memory>
#include <type_traits>

namespace engine {

class SceneObject;
class Component;

// Looks up the lifetime token of the object that carries a component (defined in SceneObject.cpp).
std::weak_ptr<SceneObject> LifetimeOf(const SceneObject& object);
const SceneObject& OwnerOf(const Component& component);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: allows `ref = nullptr`
    Ref(T* target) { Reset(target); }   // NOLINT: handles read like the pointers they replace
    Ref(T& target) { Reset(&target); }  // NOLINT

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT: a Ref to a derived type converts to one of its base
        Reset(other.get());
    }

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The scene object the target lives on (the target itself for a SceneObject), or null once
    // it is gone. It needs no full definition of T, so a forward declaration is enough.
    SceneObject* object() const { return lifetime_.lock().get(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void Reset(T* target) {
        target_ = target;
        if (!target) {
            lifetime_.reset();
        } else if constexpr (std::is_base_of_v<SceneObject, T>) {
            lifetime_ = LifetimeOf(*target);
        } else {
            lifetime_ = LifetimeOf(OwnerOf(*target));
        }
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<SceneObject> lifetime_;
};

}  // namespace engine
