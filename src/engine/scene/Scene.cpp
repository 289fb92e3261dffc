#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {
Scene* activeScene = nullptr;
}

Scene::Scene() {
    activeScene = this;
}

Scene::~Scene() {
    MakeActive();
    // Every live object is deactivated and removed, as at the end of a frame.
    for (const auto& o : objects_) {
        if (!o->parent_) removals_.push_back(o.get());
    }
    FlushRemovals();
    objects_.clear();
    systems_.clear();
    if (activeScene == this) activeScene = nullptr;
}

Scene* Scene::Active() {
    return activeScene;
}
void Scene::MakeActive() {
    activeScene = this;
}

// ---------------------------------------------------------------------------------------------
// Objects

SceneObject& Scene::NewObject(std::string name, SceneObject* parent, bool isTemplate) {
    auto object = std::make_shared<SceneObject>(SceneObject::Key{}, *this, std::move(name), isTemplate);
    object->slot_ = objects_.size();
    object->id_ = nextObjectId_++;
    objects_.push_back(object);
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object.get());
    }
    return *object;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    if (parent && parent->isTemplate()) return CreateTemplate(std::move(name), parent);
    SceneObject& object = NewObject(std::move(name), parent, false);
    object.RefreshActivity();
    return object;
}

SceneObject& Scene::CreateTemplate(std::string name, SceneObject* parent) {
    return NewObject(std::move(name), parent, true);
}

SceneObject& Scene::CloneTree(const SceneObject& source, SceneObject* parent, CloneMap& map,
                              std::vector<SceneObject*>& made) {
    SceneObject& copy = NewObject(source.name, parent, false);
    copy.tag = source.tag;
    copy.activeSelf_ = source.activeSelf_;
    copy.localPosition_ = source.localPosition_;
    copy.localRotation_ = source.localRotation_;
    copy.localScale_ = source.localScale_;
    map.Add(source, copy);
    made.push_back(&copy);
    for (const auto& component : source.components_) {
        copy.Append(component->Clone());
    }
    for (SceneObject* child : source.children_)
        CloneTree(*child, &copy, map, made);
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original, Vec3 position, float rotation,
                                SceneObject* parent) {
    CloneMap map;
    std::vector<SceneObject*> made;
    SceneObject* root = nullptr;
    {
        CloningScope cloning;  // the copies start with empty tween and routine handles
        root = &CloneTree(original, parent, map, made);
    }
    for (SceneObject* o : made) {
        for (const auto& c : o->components_)
            c->RemapReferences(map);
    }
    root->SetPosition(position);
    root->SetRotation(rotation);
    root->RefreshActivity();
    return *root;
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    return Instantiate(original, original.localPosition_, original.localRotation_, parent);
}

void Scene::Destroy(SceneObject& object) {
    if (object.pendingRemoval_) return;
    object.pendingRemoval_ = true;
    removals_.push_back(&object);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Scene::FinishLoading() {
    if (!loading_) return;
    // Created hooks of every active object first, so every manager is registered before any
    // activation hook runs. An Awake may activate, create or add more: those wake in this phase too.
    for (bool woke = true; woke;) {
        woke = false;
        std::vector<std::shared_ptr<SceneObject>> snapshot = objects_;
        for (const auto& o : snapshot) {
            if (!o->activeInHierarchy_) continue;
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.awakened_ || c.destroyed_) continue;
                Awaken(c);
                woke = true;
            }
        }
    }
    loading_ = false;
    // ...then their activation hooks.
    std::vector<std::shared_ptr<SceneObject>> snapshot = objects_;
    for (const auto& o : snapshot) {
        if (!o->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            Enable(*o->components_[i]);
    }
}

void Scene::Awaken(Component& c) {
    if (c.awakened_ || c.destroyed_) return;
    c.awakened_ = true;
    live_.push_back(&c);
    updating_.push_back(&c);
    c.Awake();
}

void Scene::Enable(Component& c) {
    if (c.enabledHooked_ || !c.isActiveAndEnabled()) return;
    c.enabledHooked_ = true;
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(&c);
    }
}

void Scene::Disable(Component& c) {
    if (!c.enabledHooked_) return;
    c.enabledHooked_ = false;
    c.OnDisable();
}

void Scene::Activated(SceneObject& object) {
    if (loading_) return;
    for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        Awaken(*object.components_[i]);
    }
    for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        Enable(*object.components_[i]);
    }
}

void Scene::Deactivated(SceneObject& object) {
    if (loading_) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        Disable(c);
        // Deactivating an object ends the routines of its behaviours.
        if (Behaviour* b = c.asBehaviour()) routines_.StopAllOf(*b);
    }
}

void Scene::ComponentAttached(Component& c) {
    if (loading_ || !c.owner_->activeInHierarchy_) return;
    Awaken(c);
    Enable(c);
}

void Scene::ComponentEnabledChanged(Component& c) {
    if (loading_ || !c.awakened_ || !c.owner_->activeInHierarchy_) return;
    if (c.enabled_) {
        Enable(c);
    } else {
        Disable(c);
    }
}

// ---------------------------------------------------------------------------------------------
// The frame. This is the one place where the order of a frame is written down:
//
//   1. app events and input         (read by the app loop before it calls Frame)
//   2. fixed physics steps          (an accumulator over scaled time; contacts after each step),
//      each preceded by the Start of components activated since the last frame or step, so
//      that nothing gets a contact before its Start
//   3. Start                        (of components activated by the last step's contact hooks)
//   4. Update                       (every active, enabled, started component, in the order of
//                                    their first activation)
//   5. routines                     (whose waits are over)
//   6. tweens                       (systems' AfterRoutines)
//   7. device frame ends            (systems' FrameEnd: the audio clock)
//   8. removals                     (Destroy takes effect here)
//   9. drawing                      (by the app loop, after Frame returns)

void Scene::Frame(float unscaledDeltaTime) {
    MakeActive();
    clock_.BeginFrame(unscaledDeltaTime);
    RunFixedSteps();
    RunStarts();
    RunUpdates();
    routines_.Tick();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->AfterRoutines(clock_);
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->FrameEnd();
    FlushRemovals();
}

void Scene::RunFixedSteps() {
    clock_.fixedAccumulator += clock_.deltaTime;
    int steps = 0;
    const double step = clock_.fixedDeltaTime;
    while (clock_.fixedAccumulator + 1e-7 >= step && steps < clock_.maxFixedStepsPerFrame) {
        RunStarts();
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep(clock_.fixedDeltaTime);
        clock_.fixedAccumulator -= step;
        ++steps;
    }
    if (steps == clock_.maxFixedStepsPerFrame)
        clock_.fixedAccumulator = std::min(clock_.fixedAccumulator, step);
    clock_.fixedAccumulator = std::max(clock_.fixedAccumulator, 0.0);
}

void Scene::RunStarts() {
    // Starts may activate further components; those start in this same step. Those that are
    // inactive again keep waiting, moved up in place so that the list costs the heap nothing.
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (c->started_ || c->destroyed_) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStarts_[waiting++] = c;
            continue;
        }
        c->started_ = true;
        c->startQueued_ = false;
        c->Start();
    }
    pendingStarts_.resize(waiting);
}

void Scene::RunUpdates() {
    std::size_t count = updating_.size();
    bool passed = false;  // a component showed it does nothing: it leaves the list after the walk
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updating_[i];
        if (!c->updates_ || !c->started_ || !c->isActiveAndEnabled()) continue;
        c->Update();
        passed = passed || !c->updates_;
    }
    if (passed) std::erase_if(updating_, [](const Component* c) { return !c->updates_; });
}

void Scene::FlushRemovals() {
    while (!removals_.empty()) {
        std::vector<SceneObject*> roots;
        roots.swap(removals_);
        std::vector<SceneObject*> dying;
        for (SceneObject* root : roots) {
            // A root under another root is already on the list through its ancestor.
            bool covered = std::any_of(roots.begin(), roots.end(), [&](SceneObject* other) {
                return other != root && root->IsDescendantOf(*other);
            });
            if (!covered) MarkForRemoval(*root, dying);
        }
        // Deactivation hooks, then destruction hooks, while everything still exists.
        for (SceneObject* root : roots)
            root->RefreshActivity();
        // Hooks may make objects under the dying ones, or move objects there: those go with them.
        for (std::size_t destroyed = 0;;) {
            TakeStragglers(dying);
            if (destroyed == dying.size()) break;
            std::size_t from = std::exchange(destroyed, dying.size());
            RunDestroyHooks(dying, from);
        }
        std::erase_if(live_, [](Component* c) { return c->destroyed_; });
        std::erase_if(updating_, [](Component* c) { return c->destroyed_; });
        std::erase_if(pendingStarts_, [](Component* c) { return c->destroyed_; });
        // Hooks may also have moved a dying object under one that lives on: it leaves that parent.
        for (SceneObject* o : dying) {
            if (SceneObject* p = o->parent_; p && !p->removing_) {
                std::erase(p->children_, o);
                o->parent_ = nullptr;
            }
        }
        // Free them: every Ref to them reads empty from here on.
        for (SceneObject* o : dying) {
            std::size_t slot = o->slot_;
            std::size_t last = objects_.size() - 1;
            if (slot != last) {
                objects_[slot] = std::move(objects_[last]);
                objects_[slot]->slot_ = slot;
            }
            objects_.pop_back();
        }
    }
}

void Scene::MarkForRemoval(SceneObject& object, std::vector<SceneObject*>& dying) {
    object.pendingRemoval_ = true;
    object.removing_ = true;
    dying.push_back(&object);
    for (SceneObject* c : object.children_)
        MarkForRemoval(*c, dying);
}

// Children of dying objects that are not dying yet: made or moved there by a hook. They are
// inactive (their parent is), so taking them runs no hook.
void Scene::TakeStragglers(std::vector<SceneObject*>& dying) {
    for (std::size_t i = 0; i < dying.size(); ++i) {
        for (SceneObject* child : dying[i]->children_) {
            if (!child->removing_) MarkForRemoval(*child, dying);
        }
    }
}

void Scene::RunDestroyHooks(const std::vector<SceneObject*>& dying, std::size_t from) {
    for (std::size_t d = from; d < dying.size(); ++d) {
        SceneObject* o = dying[d];
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (Behaviour* b = c.asBehaviour()) routines_.StopAllOf(*b);
            if (c.awakened_ && !c.destroyed_) c.OnDestroy();
            c.destroyed_ = true;
        }
    }
}

std::map<std::string, int> Scene::CountActiveByTag() const {
    std::map<std::string, int> counts;
    for (const auto& o : objects_) {
        if (o->activeInHierarchy_ && !o->tag.empty()) ++counts[o->tag];
    }
    return counts;
}

}  // namespace engine
