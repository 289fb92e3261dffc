#pragma once
// A small UI scene for the UI toolkit's tests: one canvas and helpers for boxes, images, panels and
// buttons that note their clicks.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// A scene with one canvas at the reference resolution (one canvas unit per pixel, the canvas
// origin at screen (540, 960)) unless a viewport is given.
struct UiScene {
    Scene scene;
    UiSystem& ui = scene.System<UiSystem>();
    SceneObject& root = MakeCanvas("Canvas", 0);
    std::vector<std::string> clicks;

    SceneObject& MakeCanvas(const std::string& name, int sortOrder) {
        SceneObject& o = scene.CreateObject(name);
        o.AddComponent<Canvas>().sortOrder = sortOrder;
        o.AddComponent<RectTransform>();
        return o;
    }
    SceneObject& Box(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                     Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}) {
        SceneObject& o = scene.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(position);
        return o;
    }
    UiImage& Image(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
        return Box(name, parent, position, size).AddComponent<UiImage>();
    }
    // A full-screen image: a panel.
    UiImage& Panel(const std::string& name, SceneObject& parent) {
        return Box(name, parent, {0, 0}, {0, 0}, {0, 0}, {1, 1}).AddComponent<UiImage>();
    }
    UiButton& Button(const std::string& name, SceneObject& parent, Vec2 position = {0, 0},
                     Vec2 size = {200, 100}) {
        SceneObject& o = Image(name, parent, position, size).sceneObject();
        auto& button = o.AddComponent<UiButton>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    void Tap(Vec2 screenPx) {
        ui.PointerDown(screenPx);
        ui.PointerUp(screenPx);
    }
};

}  // namespace engine
