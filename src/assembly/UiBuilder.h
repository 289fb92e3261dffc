#pragma once
// Small helpers with which the scene builders lay out UI objects from data.
//
//   UiRect rect = UiRect::Read(data["logo"]);            // anchors, pivot, size, position
//   engine::UiImage& logo = UiBuilder::Image(scene, "Logo", canvas, rect, sprites.Find("logo"));
//   engine::UiButton& play = UiBuilder::Button(scene, "OpenCharacterSelect", group, rect,
//                                              sprites.Find("button"), "Play", 64);
//   engine::FloatingJoystick& stick = UiBuilder::Joystick(scene, hud, sprites, UiBuilder::JoystickLook{});
//
// A rect in data: {"anchor": [x, y]} for a point anchor or {"anchorMin": .., "anchorMax": ..} for a
// stretching one, then optional "pivot", "size" and "position" (canvas units, y up). Leaving a
// field out keeps the RectTransform's own default (centred, 100 x 100, at the anchor).

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/FloatingJoystick.h"
#include "engine/scene/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

struct UiRect {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 size{100, 100};
    engine::Vec2 position{};

    // Stretches over the whole parent.
    static UiRect Fill();
    static UiRect Read(const nlohmann::json& data);
};

namespace UiBuilder {

// How the floating joystick looks and answers (canvas units; range and dead zone as fractions of
// the knob's reach).
struct JoystickLook {
    engine::Vec2 baseSize{320, 320};
    engine::Vec2 knobSize{150, 150};
    float handleRange = 1;
    float deadZone = 0;

    static JoystickLook Read(const nlohmann::json& data);
};

// A canvas at the world origin, scaling with the screen's width.
engine::Canvas& Canvas(engine::Scene& scene, const std::string& name, int sortOrder);
// A UI object with its RectTransform placed by `rect`.
engine::SceneObject& Object(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                            const UiRect& rect);
// A picture; without a sprite, a plain rectangle of its colour.
engine::UiImage& Image(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                       const UiRect& rect, const engine::Sprite* sprite);
// A 9-slice window or button face: the border's sprite pixels kept at `borderScale` units each.
engine::UiImage& Sliced(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                        const UiRect& rect, const engine::Sprite* sprite, engine::UiImage::Border border,
                        float borderScale);
engine::UiText& Text(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                     const UiRect& rect, const std::string& text, float fontSize);
// A 9-slice button with a centred, outlined label filling it.
engine::UiButton& Button(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                         const UiRect& rect, const engine::Sprite* face, const std::string& label,
                         float fontSize);
// The floating joystick over the whole of `parent`: "JoystickArea" (invisible, takes the presses)
// with "JoystickBase" and its "JoystickKnob", shown where a press begins.
engine::FloatingJoystick& Joystick(engine::Scene& scene, engine::SceneObject& parent,
                                   const engine::SpriteLibrary& sprites, const JoystickLook& look);

}  // namespace UiBuilder
