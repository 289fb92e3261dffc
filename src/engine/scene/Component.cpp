/*
 * Finds the clone's counterpart of a template's object or component, and passes enabled changes to
 * the scene. Objects are matched by id through the map that Add fills, components by their
 * position on the mapped object, so Add has to come before the lookups.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject* CloneMap::Map(const SceneObject* source) const {
    auto it = objects_.find(source->id());
    return it == objects_.end() ? nullptr : it->second;
}

Component* CloneMap::Map(const Component* source) const {
    SceneObject* mapped = Map(&source->sceneObject());
    if (!mapped) return nullptr;
    int index = source->sceneObject().IndexOf(*source);
    if (index < 0 || index >= static_cast<int>(mapped->components().size())) return nullptr;
    return mapped->components()[static_cast<std::size_t>(index)].get();
}

void CloneMap::Add(const SceneObject& source, SceneObject& clone) {
    objects_[source.id()] = &clone;
}

Scene& Component::scene() const {
    return owner_->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does not notify the scene.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->scene().ComponentEnabledChanged(*this);
}

}  // namespace engine
