/*
 * Keeps an object's links, activity flag and lineage number in step, and works out its world
 * transform on demand. Activity and lineage are stored on each object and pushed down to the
 * children when something changes, while world position, rotation and scale are not stored but
 * computed by climbing the parents. Re-parenting touches all three, so its steps depend on their
 * order.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <atomic>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

std::weak_ptr<SceneObject> LifetimeOf(const SceneObject& object) {
    // The cast is needed because weak_from_this on a const object yields a pointer to const, which
    // does not convert to the return type.
    return const_cast<SceneObject&>(object).weak_from_this();
}
const SceneObject& OwnerOf(const Component& component) {
    return component.sceneObject();
}

SceneObject::SceneObject(Key, Scene& scene, std::string objectName, bool isTemplate)
    : name(std::move(objectName)), scene_(&scene), template_(isTemplate) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent only this flag changes; it takes effect when the parent becomes
    // active and refreshes its children.
    activeSelf_ = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Reads the parent's stored result, not its ancestors, so a parent must be refreshed before
    // its children. An unchanged result ends the descent, as this flag is all the children take
    // from here.
    bool now = !template_ && !removing_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Set before the scene is told, so code run from that call already reads the new state.
    activeInHierarchy_ = now;
    if (now) {
        scene_->Activated(*this);
    } else {
        scene_->Deactivated(*this);
    }
    // A copy keeps the loop valid if a refresh changes children_; the parent_ check then passes
    // over a child that has moved elsewhere.
    std::vector<SceneObject*> snapshot = children_;
    for (SceneObject* c : snapshot) {
        if (c->parent_ == this) c->RefreshActivity();
    }
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (SceneObject* c : children_) {
        if (c->name == childName) return c;
    }
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walks up the parents and down the children end only because the hierarchy has no loops.
    if (newParent && (newParent == this || newParent->IsDescendantOf(*this))) {
        Log::Warning("SetParent would make a cycle: '" + name + "'");
        return;
    }
    if (newParent && newParent->template_ != template_) {
        Log::Warning("SetParent across a template and the live scene: '" + name + "'");
        return;
    }
    // Must be read before the links change, since all three are computed through the old parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    NewLineage();
    if (worldPositionStays) {
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5; an axis the parent
        // scales to 0 gets 0.
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    RefreshActivity();
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    Vec3 scaled = Scale(local, localScale_);
    Vec2 turned = Rotate(scaled.xy(), localRotation_);
    // Scale, then rotation, then offset: unrotated, with scale 2 and position x 5, local x 1
    // becomes 7 in the parent's space. The parent then repeats this up to the root.
    Vec3 inParent{localPosition_.x + turned.x, localPosition_.y + turned.y, localPosition_.z + scaled.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse, outermost parent first: 7 less the position 5 is 2,
    // divided by scale 2 is 1. A zero scale gives 0 for that coordinate.
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 offset = inParent - localPosition_;
    Vec2 turned = Rotate(offset.xy(), -localRotation_);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {safeDiv(turned.x, localScale_.x), safeDiv(turned.y, localScale_.y),
            safeDiv(offset.z, localScale_.z)};
}

Vec3 SceneObject::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float SceneObject::rotation() const {
    // The sum is not wrapped: 270 under a parent at 180 reads 450.
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void SceneObject::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 SceneObject::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

int SceneObject::IndexOf(const Component& component) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() == &component) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::NewLineage() {
    // Shared by all scenes and raised before use, so the first number handed out is 2 and none
    // equals the starting 1.
    static std::atomic<std::uint64_t> last{1};  // every object starts at 1
    SetLineage(++last);
}

void SceneObject::SetLineage(std::uint64_t lineage) {
    lineage_ = lineage;
    for (SceneObject* child : children_)
        child->SetLineage(lineage);
}

void SceneObject::Append(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Must run before the push, while the size is still the new component's index. The initial
    // value is the largest size_t, so the test passes until a first behaviour is recorded; after
    // two other components that records 2.
    if (firstBehaviour_ > components_.size() && component->asBehaviour()) firstBehaviour_ = components_.size();
    components_.push_back(std::move(component));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Append(std::move(component));
    // The component is already stored and owned here, so the scene is told about a complete
    // object. Append alone does neither of these last two steps.
    NewLineage();
    scene_->ComponentAttached(*components_.back());
}

}  // namespace engine
