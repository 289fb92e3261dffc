#pragma once
// A scene object: a name, a tag, an own active flag, a place in the hierarchy, a transform and the
// components that hang on it. Objects belong to their Scene; make them through it:
//
//   engine::SceneObject& hero = scene.CreateObject("Hero");
//   hero.tag = "Player";
//   auto& body = hero.AddComponent<engine::RigidBody>();
//   hero.SetPosition({0, 0, 0});
//   engine::SceneObject& ring = scene.CreateObject("PickUpRing", &hero);  // a child
//
// Positions are world positions unless the name says local. Rotation is degrees around the depth
// axis (this is a 2D game). A negative x scale mirrors the object and its children.
//
// Keep a Ref<SceneObject> (never a raw pointer) to an object across frames.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    std::string name;
    std::string tag;

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Scene& scene() const { return *scene_; }
    // A template (prototype) object: kept out of the live scene, never active, never updated.
    bool isTemplate() const { return template_; }
    // Removal has been asked for; it takes effect at the end of the frame.
    bool isPendingRemoval() const { return pendingRemoval_; }
    // Unique in its scene and never given to another object, even after this one is removed.
    std::uint64_t id() const { return id_; }

    // --- Activity ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- Hierarchy ---
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    // Finds a direct child by name; nullptr if none.
    SceneObject* FindChild(const std::string& childName) const;
    // Re-parents; with worldPositionStays the object keeps its world position, rotation and scale.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    bool IsDescendantOf(const SceneObject& ancestor) const;
    // Changes (to a number never used before) whenever this object or one of its ancestors is
    // re-parented or gets a component: what is looked up along the parents may be cached by it.
    std::uint64_t lineage() const { return lineage_; }

    // --- Transform ---
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales down the hierarchy.
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // --- Components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) found.push_back(t);
        }
        return found;
    }
    // This object first, then its descendants depth first; includeInactive as the name says.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !template_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* c : children_) {
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Where its behaviours begin among its components (their count when it has none): the ones
    // before are none, as components are only ever added at the end.
    std::size_t firstBehaviour() const { return std::min(firstBehaviour_, components_.size()); }
    int IndexOf(const Component& component) const;

private:
    friend class Scene;
    friend std::weak_ptr<SceneObject> LifetimeOf(const SceneObject& object);
    struct Key {};  // only the scene makes objects

public:
    SceneObject(Key, Scene& scene, std::string objectName, bool isTemplate);

private:
    void Attach(std::unique_ptr<Component> component);
    void Append(std::unique_ptr<Component> component);  // for Attach and for clones
    void RefreshActivity();
    void NewLineage();  // for this object and its descendants
    void SetLineage(std::uint64_t lineage);

    Scene* scene_;
    bool template_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t firstBehaviour_ = static_cast<std::size_t>(-1);  // none yet
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingRemoval_ = false;
    bool removing_ = false;  // being removed now: counts as inactive
    std::size_t slot_ = 0;   // index in the scene's object list
    std::uint64_t id_ = 0;
    std::uint64_t lineage_ = 1;
};

}  // namespace engine
