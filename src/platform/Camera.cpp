/*
 * Finds the main camera and projects world points through a perspective view. WorldToScreenPoint
 * builds on WorldToViewportPoint, which takes the view's size from HalfHeightAt. The camera's
 * rotation is not used: depth is simply the distance along z.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"

namespace engine {

namespace {

constexpr float kMinDepth = 1e-4f;  // keeps a point in the camera's own plane from dividing by 0

}  // namespace

// Prefers an active camera with the main tag, else takes the first active one; null when there is
// none.
Camera* Camera::main(const Scene& scene) {
    const std::vector<Camera*> cameras = scene.FindActive<Camera>();
    for (Camera* camera : cameras) {
        if (camera->sceneObject().tag == kMainTag) return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::main() {
    const Scene* scene = Scene::Active();
    return scene ? main(*scene) : nullptr;
}

float Camera::HalfHeightAt(float depth) const {
    // Dividing by 360 halves the angle as it becomes radians: 90 degrees at depth 10 gives 10.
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
    // Screen y grows downwards, so the viewport's y is flipped.
    return {pixelRect.x + v.x * pixelRect.w, pixelRect.y + (1 - v.y) * pixelRect.h, v.z};
}

}  // namespace engine
