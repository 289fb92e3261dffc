#pragma once
// A canvas: the root of a UI layer. UI objects are scene objects under the canvas object, each
// placed by a RectTransform; the canvas's own rectangle covers the game's viewport.
//
//   auto& hud = scene.CreateObject("HudCanvas");
//   auto& canvas = hud.AddComponent<engine::Canvas>();
//   hud.AddComponent<engine::RectTransform>();      // the canvas rectangle (sized by the canvas)
//   canvas.sortOrder = 10;                          // higher draws on top and takes presses first
//   canvas.scaler.matchWidthOrHeight = 1;           // scale with the screen's height
//
// Canvas units: the scaler fits the reference resolution (1080x1920) to the viewport; one canvas
// unit is scaleFactor() output pixels. Canvas coordinates have their origin at the viewport's
// centre, x right and y up. Keep canvas objects at the world origin with scale 1: UI world
// positions are then canvas units (a UI tween by 100 moves 100 reference pixels on any screen).
//
// The viewport comes from the scene's UiSystem (the renderer's letterboxed area); without one the
// canvas assumes a viewport of exactly the reference resolution.
//
// Placing something at a screen point (a popup over the hero):
//
//   engine::Vec2 p = canvas.WorldToCanvas(*engine::Camera::main(), hero.position());
//   engine::Instantiate(popup, canvas.sceneObject().TransformPoint(p), 0, &canvas.sceneObject());
//
// (ScreenToCanvas does the same for a point already in output pixels, x right and y down.)

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class Camera;

// How a canvas fits its reference resolution to the screen.
struct CanvasScaler {
    Vec2 referenceResolution{1080, 1920};
    // 0 scales with the screen's width, 1 with its height; in between, a blend (in log space, so
    // 0.5 between a screen twice as wide and one twice as tall gives 1).
    float matchWidthOrHeight = 0;

    // Output pixels per canvas unit for a viewport of this size; 1 for an empty viewport.
    float ScaleFactor(Vec2 viewportSize) const;

private:
    // The last answer and what it was worked out from: every layout asks many times a frame, and
    // the logarithms and the power are not cheap.
    struct Answer {
        Vec2 viewport{-1, -1};
        Vec2 reference;
        float match = 0;
        float factor = 1;
    };
    mutable Answer last_;
};

class Canvas final : public Cloneable<Canvas> {
public:
    int sortOrder = 0;
    CanvasScaler scaler;

    RectF viewport() const;
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units: the viewport divided by the scale factor.
    Vec2 size() const;

    // Output pixels (x right, y down, from the output's top-left) to canvas coordinates and back.
    Vec2 ScreenToCanvas(Vec2 screenPx) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    // A world point through the camera to canvas coordinates (meaningless behind the camera).
    Vec2 WorldToCanvas(const Camera& camera, Vec3 world) const;

protected:
    // A canvas is known to the UI from its creation to its removal, so that drawing need not
    // search a crowded scene for canvases.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
