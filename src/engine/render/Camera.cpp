#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/PortableMath.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr float kMinDepth = 1e-4f;  // keeps a point in the camera's own plane from dividing by 0

}  // namespace

namespace {
// Every enabled camera on an active object, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

// The list holds plain pointers, so a camera has to leave it here or main() would still return it.
void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Camera* Camera::main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* camera : EnabledCameras()) {
        // The list is shared by all scenes, hence the filter.
        if (&camera->sceneObject().scene() != &scene) continue;
        if (camera->sceneObject().tag == kMainTag) return camera;
        if (!first) first = camera;
    }
    return first;
}

Camera* Camera::main() {
    const Scene* scene = Scene::Active();
    return scene ? main(*scene) : nullptr;
}

float Camera::HalfHeightAt(float depth) const {
    if (tanFor_ != fieldOfView || tanOfHalf_ == 0) {
        tanFor_ = fieldOfView;
        // The view's edges decide when an enemy is off the screen: the same on every platform.
        const float half = fieldOfView * 3.14159265358979f / 360.0f;
        tanOfHalf_ = Sin(half) / Cos(half);
    }
    return std::max(depth, kMinDepth) * tanOfHalf_;
}

Camera::View Camera::ViewAt(float z) const {
    View view;
    view.eye = sceneObject().position();
    const float halfHeight = HalfHeightAt(z - view.eye.z);
    const float aspect = pixelRect.h > 0 ? pixelRect.w / pixelRect.h : Renderer::kAspect;
    view.width = 2 * halfHeight * aspect;
    view.height = 2 * halfHeight;
    return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const View view = ViewAt(world.z);
    return {view.ViewportX(world.x), view.ViewportY(world.y), world.z - view.eye.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    // Flips y: viewport 0.75 in a 960-high rect at 0 becomes 240.
    return {pixelRect.x + v.x * pixelRect.w, pixelRect.y + (1 - v.y) * pixelRect.h, v.z};
}

}  // namespace engine
