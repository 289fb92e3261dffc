/*
 * Projects world points to viewport and then screen coordinates, and finds the main camera through
 * a static list that cameras join and leave as they are enabled and disabled.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    // Dividing by 360 rather than 180 halves the angle: 90 degrees at depth 10 gives 10 * tan(45
    // deg) = 10.
    return std::max(depth, kMinDepth) * std::tan(fieldOfView * 3.14159265358979f / 360.0f);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 eye = sceneObject().position();
    const float depth = world.z - eye.z;
    const float halfHeight = HalfHeightAt(depth);
    const float aspect = pixelRect.h > 0 ? pixelRect.w / pixelRect.h : Renderer::kAspect;
    return {0.5f + (world.x - eye.x) / (2 * halfHeight * aspect), 0.5f + (world.y - eye.y) / (2 * halfHeight),
            depth};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    // Flips y: viewport 0.75 in a 960-high rect at 0 becomes 240.
    return {pixelRect.x + v.x * pixelRect.w, pixelRect.y + (1 - v.y) * pixelRect.h, v.z};
}

}  // namespace engine
