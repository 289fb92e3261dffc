/*
 * Creates a canvas with one sliced frame on it, then adds the FocusFrame component that gets the
 * frame, its colours and its pulse timing from the JSON.
 */
#include "assembly/FocusBuilder.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "presentation/FocusFrame.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {
constexpr engine::UiImage::Border kFrameBorder{5, 5, 5, 5};
}  // namespace

void BuildFocus(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites) {
    engine::Canvas& canvas = UiBuilder::Canvas(scene, "FocusCanvas", SceneJson::Get<int>(data, "sortOrder"));
    engine::UiImage& frame =
        UiBuilder::Sliced(scene, "FocusFrame", canvas.sceneObject(), UiRect{}, sprites.Find("focus_frame"),
                          kFrameBorder, SceneJson::Get<float>(data, "borderScale"));
    frame.raycastTarget = false;
    // The frame starts hidden. FocusFrame is added to the canvas object instead, so switching the
    // frame off leaves the component's own object active.
    frame.sceneObject().SetActive(false);
    auto& mark = canvas.sceneObject().AddComponent<FocusFrame>();
    mark.frame = &frame;
    mark.padding = SceneJson::Get<float>(data, "padding");
    mark.color = SceneJson::GetColor(data, "color");
    mark.pulseColor = SceneJson::GetColor(data, "pulseColor");
    mark.pulseDuration = SceneJson::Get<float>(data, "pulseDuration");
}
