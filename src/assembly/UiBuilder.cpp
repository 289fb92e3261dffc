/*
 * A stack of small factories that turn rectangles from data into UI objects. Object makes a child
 * with a placed RectTransform; Image and Text each add their component to such a child; Sliced
 * restyles an Image, Button puts a Text label on a Sliced face, and Joystick nests three Images.
 * Canvas stands apart, as it makes the parentless root. The functions return references to what
 * they made, so callers set further fields on the result.
 */
#include "assembly/UiBuilder.h"

#include "engine/input/FloatingJoystick.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "assembly/SceneJson.h"

namespace {

// The 9-slice button art: 8 sprite pixels of rim at the sides, 6 at top and bottom, drawn at
// 6 canvas units a pixel.
constexpr engine::UiImage::Border kButtonBorder{8, 6, 8, 6};
// At this scale the rim takes 8 * 6 = 48 canvas units at each side and 6 * 6 = 36 at top and
// bottom, so a button needs more than 96 x 72 units to leave room for its middle.
constexpr float kButtonBorderScale = 6;

}  // namespace

// With the anchors on opposite corners, size is added to the parent's extent, so it must be zero
// for an exact fit. The default of 100 x 100 would overhang the parent by 50 units on every side.
UiRect UiRect::Fill() {
    UiRect rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    return rect;
}

// A point "anchor" wins when both forms are given, and "anchorMin" needs "anchorMax" beside it.
// For example, {"anchor": [0.5, 1], "position": [0, -80]} pins a centred 100 x 100 rect 80 units
// below the middle of the parent's top edge. A stretching rect without "size" keeps the 100 x 100
// as extra extent, so data that wants an exact fit gives [0, 0].
UiRect UiRect::Read(const nlohmann::json& data) {
    UiRect rect;
    if (data.contains("anchor")) {
        rect.anchorMin = rect.anchorMax = SceneJson::GetVec2(data, "anchor");
    } else if (data.contains("anchorMin")) {
        rect.anchorMin = SceneJson::GetVec2(data, "anchorMin");
        rect.anchorMax = SceneJson::GetVec2(data, "anchorMax");
    }
    if (data.contains("pivot")) rect.pivot = SceneJson::GetVec2(data, "pivot");
    if (data.contains("size")) rect.size = SceneJson::GetVec2(data, "size");
    if (data.contains("position")) rect.position = SceneJson::GetVec2(data, "position");
    return rect;
}

namespace UiBuilder {

// Unlike UiRect::Read, this reads every key without checking that it is there; the struct's
// defaults serve looks made in code.
JoystickLook JoystickLook::Read(const nlohmann::json& data) {
    JoystickLook look;
    look.baseSize = SceneJson::GetVec2(data, "baseSize");
    look.knobSize = SceneJson::GetVec2(data, "knobSize");
    look.handleRange = SceneJson::Get<float>(data, "handleRange");
    look.deadZone = SceneJson::Get<float>(data, "deadZone");
    return look;
}

engine::Canvas& Canvas(engine::Scene& scene, const std::string& name, int sortOrder) {
    engine::SceneObject& object = scene.CreateObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    object.AddComponent<engine::RectTransform>();
    return canvas;
}

// The position is set last, after the anchors and pivot that it is relative to.
engine::SceneObject& Object(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                            const UiRect& rect) {
    engine::SceneObject& object = scene.CreateObject(name, &parent);
    auto& rt = object.AddComponent<engine::RectTransform>();
    rt.anchorMin = rect.anchorMin;
    rt.anchorMax = rect.anchorMax;
    rt.pivot = rect.pivot;
    rt.sizeDelta = rect.size;
    rt.SetAnchoredPosition(rect.position);
    return object;
}

// A null sprite is allowed, and the title's veil and the invisible press areas rely on it.
engine::UiImage& Image(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                       const UiRect& rect, const engine::Sprite* sprite) {
    auto& image = Object(scene, name, parent, rect).AddComponent<engine::UiImage>();
    if (sprite) image.sprite = *sprite;
    image.preserveAspect = true;
    return image;
}

engine::UiImage& Sliced(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                        const UiRect& rect, const engine::Sprite* sprite, engine::UiImage::Border border,
                        float borderScale) {
    engine::UiImage& image = Image(scene, name, parent, rect, sprite);
    // Image has just locked the aspect. A sliced face must fill its whole rect instead, stretching
    // the middle while the rim keeps its thickness.
    image.preserveAspect = false;
    image.type = engine::UiImage::Type::Sliced;
    image.border = border;
    image.borderScale = borderScale;
    return image;
}

engine::UiText& Text(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                     const UiRect& rect, const std::string& text, float fontSize) {
    auto& label = Object(scene, name, parent, rect).AddComponent<engine::UiText>();
    label.text = text;
    label.fontSize = fontSize;
    label.outline = true;
    return label;
}

engine::UiButton& Button(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                         const UiRect& rect, const engine::Sprite* face, const std::string& label,
                         float fontSize) {
    engine::UiImage& image = Sliced(scene, name, parent, rect, face, kButtonBorder, kButtonBorderScale);
    engine::SceneObject& object = image.sceneObject();
    // The label is a child that fills the face, so it moves and resizes with the button; a button
    // "OpenSettings" gets the label object "OpenSettingsLabel".
    Text(scene, name + "Label", object, UiRect::Fill(), label, fontSize).bold = true;
    return object.AddComponent<engine::UiButton>();
}

// The knob is a child of the base, so moving the base carries the knob along. Base and knob ignore
// presses so that these reach the area, whose object holds the FloatingJoystick.
engine::FloatingJoystick& Joystick(engine::Scene& scene, engine::SceneObject& parent,
                                   const engine::SpriteLibrary& sprites, const JoystickLook& look) {
    engine::UiImage& area = Image(scene, "JoystickArea", parent, UiRect::Fill(), nullptr);
    area.color = engine::Color::Clear();  // invisible, but takes the presses
    UiRect baseRect;
    baseRect.size = look.baseSize;
    engine::UiImage& base =
        Image(scene, "JoystickBase", area.sceneObject(), baseRect, sprites.Find("joystick_base"));
    base.raycastTarget = false;
    UiRect knobRect;
    knobRect.size = look.knobSize;
    engine::UiImage& knob =
        Image(scene, "JoystickKnob", base.sceneObject(), knobRect, sprites.Find("joystick_knob"));
    knob.raycastTarget = false;

    auto& stick = area.sceneObject().AddComponent<engine::FloatingJoystick>();
    stick.handleRange = look.handleRange;
    stick.deadZone = look.deadZone;
    stick.background = base.sceneObject().GetComponent<engine::RectTransform>();
    stick.handle = knob.sceneObject().GetComponent<engine::RectTransform>();
    return stick;
}

}  // namespace UiBuilder
