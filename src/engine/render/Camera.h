#pragma once
// The perspective camera the world is drawn through. It sits on its object at a negative depth and
// looks down +z at the sprites' plane; moving it nearer (depth toward 0) zooms in.
//
//   auto& cam = scene.CreateObject("MainCamera");
//   cam.tag = engine::Camera::kMainTag;             // optional: marks the main camera
//   cam.AddComponent<engine::Camera>();
//   cam.SetPosition({0, 0, -10});
//   engine::Vec3 v = engine::Camera::main()->WorldToViewportPoint(enemy.position());
//   bool onScreen = v.x >= 0 && v.x < 1 && v.y >= 0 && v.y < 1;
//
// Viewport points: x 0..1 left to right, y 0..1 bottom to top, z the depth in front of the camera
// in world units. Screen points: output pixels, x right and y down from the output's top-left
// corner (as the UI and pointer use them), z the depth. The WorldRenderer places every sprite
// corner with WorldToScreenPoint, so a projected point is exactly where it is drawn. Points at or
// behind the camera (z <= 0) have no meaningful x and y.
//
// pixelRect is the part of the output the camera draws into: the renderer's letterboxed viewport,
// refreshed by the WorldRenderer at every draw (until the first draw: a 540x960 output). The
// camera does not turn with its object.

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class Scene;

class Camera : public Cloneable<Camera> {
public:
    static constexpr const char* kMainTag = "MainCamera";

    // Vertical, in degrees. The art is 2 pixels per world unit (Sprite::kPixelsPerUnit), so the
    // world is 8 times larger than at 16 pixels per unit; the view is widened to match, with
    // tan(fov / 2) = 8 * tan(30 deg), so the game's camera depths (about -10 to -20) frame as
    // much art as a 60-degree view did at 16 pixels per unit. 2 * atan(8 * tan(30 deg)).
    static constexpr float kDefaultFieldOfView = 155.5673f;

    float fieldOfView = kDefaultFieldOfView;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor = Color::Rgb(0x1a1423);  // what the app clears the viewport to
    RectF pixelRect{0, 0, 540, 960};

    // The active camera tagged kMainTag, else the first enabled one; null if there is none. Cheap:
    // enemies ask it every frame.
    static Camera* main(const Scene& scene);
    static Camera* main();  // in the active scene

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // What the camera shows of the plane at world depth z: a rectangle of width x height world
    // units centred on the camera. Taken once, it tells many points of that plane whether they
    // are in view, with WorldToViewportPoint's own arithmetic (the same answer to the last bit).
    struct View {
        Vec3 eye;
        float width = 0;
        float height = 0;
        float ViewportX(float x) const { return 0.5f + (x - eye.x) / width; }
        float ViewportY(float y) const { return 0.5f + (y - eye.y) / height; }
        // 0 <= x < 1 and 0 <= y < 1 in viewport coordinates.
        bool Shows(Vec2 world) const {
            const float x = ViewportX(world.x), y = ViewportY(world.y);
            return x >= 0 && x < 1 && y >= 0 && y < 1;
        }
    };
    View ViewAt(float z) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the height in world units that the view covers at this depth.
    float HalfHeightAt(float depth) const;

    // tan(fieldOfView / 2), worked out again only when the field of view changes.
    mutable float tanFor_ = 0;
    mutable float tanOfHalf_ = 0;
};

}  // namespace engine
