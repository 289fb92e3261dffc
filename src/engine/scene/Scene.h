#pragma once
// The scene: owns every scene object and template and runs the frame.
//
//   engine::Scene scene;                 // becomes the active scene
//   auto& manager = scene.CreateObject("GameManager");
//   manager.AddComponent<GameManager>();
//   scene.FinishLoading();              // created hooks of all, then activation hooks
//   for (...) scene.Frame(1.0f / 60);   // one frame, in the order written in Frame()
//
// Templates are prototype trees kept outside the live scene:
//
//   auto& knife = scene.CreateTemplate("Knife");      // never active, never updated
//   knife.AddComponent<Knife>().speed = 12;
//   auto& k = scene.Instantiate(knife, {0, 0}, 0, &projectiles);
//
// Removal (Destroy) takes effect at the end of the frame. Objects are walked by index over a
// snapshot, so a behaviour may add or remove objects while the scene runs it.
//
// The one global: Scene::Active(), the scene whose frame is running (the last one constructed
// unless MakeActive says otherwise). Time, routines and tweens use it.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

// A device that takes part in the frame: physics steps, the tween player, the audio clock, the UI
// and the world's draw list. Systems are made on first use (Scene::System) and live as long as the
// scene. (The advert simulator is no system: the app loop advances it in real time before the frame.)
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void FixedStep(float /*dt*/) {}
    // After routines: where tweens play.
    virtual void AfterRoutines(const Clock& /*clock*/) {}
    // After every system's AfterRoutines, before removals.
    virtual void FrameEnd() {}
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Active();
    void MakeActive();

    // --- Objects ---
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateTemplate(std::string name, SceneObject* parent = nullptr);
    // Deep-copies a template (or a live object) at a world position and rotation under a parent.
    SceneObject& Instantiate(const SceneObject& original, Vec3 position, float rotation,
                             SceneObject* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    void Destroy(SceneObject& object);
    void Destroy(SceneObject* object) {
        if (object) Destroy(*object);
    }

    // Ends loading: every created hook of the loaded scene runs before any activation hook.
    void FinishLoading();
    bool loading() const { return loading_; }

    // --- Frame ---
    void Frame(float unscaledDeltaTime);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }

    template <class S>
    S& System() {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        if (it != systemIndex_.end()) return static_cast<S&>(*systems_[it->second]);
        auto system = std::make_unique<S>(*this);
        S& ref = *system;
        systemIndex_[std::type_index(typeid(S))] = systems_.size();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class S>
    S* FindSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(systems_[it->second].get());
    }

    // --- Queries (tools, reports and tests; game code reaches managers through Inst) ---
    const std::vector<std::shared_ptr<SceneObject>>& objects() const { return objects_; }
    // Live objects that are active in their hierarchy, counted by tag (untagged ones left out).
    std::map<std::string, int> CountActiveByTag() const;
    // Every live (non-template) component of type T on an active object, in creation order.
    template <class T>
    std::vector<T*> FindActive() const {
        std::vector<T*> found;
        for (Component* c : live_) {
            if (auto* t = ComponentAs<T>(c); t && c->isActiveAndEnabled()) found.push_back(t);
        }
        return found;
    }

private:
    friend class SceneObject;
    friend class Component;

    SceneObject& NewObject(std::string name, SceneObject* parent, bool isTemplate);
    SceneObject& CloneTree(const SceneObject& source, SceneObject* parent, CloneMap& map,
                           std::vector<SceneObject*>& made);
    void Activated(SceneObject& object);
    void Deactivated(SceneObject& object);
    void ComponentAttached(Component& component);
    void ComponentEnabledChanged(Component& component);
    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void FlushRemovals();
    void MarkForRemoval(SceneObject& object, std::vector<SceneObject*>& dying);
    void TakeStragglers(std::vector<SceneObject*>& dying);
    void RunDestroyHooks(const std::vector<SceneObject*>& dying, std::size_t from);

    Clock clock_;
    RoutineScheduler routines_{*this};
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::map<std::type_index, std::size_t> systemIndex_;
    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<Component*> live_;           // awakened components in creation order
    std::vector<Component*> updating_;       // the same but those whose kind has no Update
    std::vector<Component*> pendingStarts_;  // activated, Start not yet run
    std::vector<SceneObject*> removals_;     // roots asked to be removed this frame
    std::uint64_t nextObjectId_ = 1;         // ids are never reused
    bool loading_ = true;
};

// Shorthands on the active scene, as behaviours write them.
inline SceneObject& Instantiate(const SceneObject& original, Vec3 position, float rotation,
                                SceneObject* parent = nullptr) {
    return Scene::Active()->Instantiate(original, position, rotation, parent);
}
inline void Destroy(SceneObject& object) {
    object.scene().Destroy(object);
}
inline void Destroy(SceneObject* object) {
    if (object) Destroy(*object);
}

}  // namespace engine
