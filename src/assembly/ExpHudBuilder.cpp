/*
 * Creates the experience gauge and level label under the HUD canvas and stores pointers to them in
 * the ExpManager, along with the starting experience requirement. BuildGauge returns the fill
 * rather than the frame, because the fill amount is what shows progress. Both helpers take only
 * their own section of the JSON.
 */
#include "assembly/ExpHudBuilder.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "pickups/ExpManager.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

engine::UiImage& BuildGauge(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                            engine::SceneObject& hudCanvas) {
    engine::UiImage& frame = UiBuilder::Image(scene, "ExpGauge", hudCanvas, UiRect::Read(data),
                                              sprites.Find(SceneJson::Get<std::string>(data, "frameSprite")));
    // With the aspect kept, the frame art would not stretch to the rectangle given in the data.
    frame.preserveAspect = false;
    frame.raycastTarget = false;
    // The fill is a child of the frame and covers its whole rectangle, so moving or resizing the
    // gauge in the data needs one entry only.
    engine::UiImage& fill = UiBuilder::Image(scene, "ExpGaugeFill", frame.sceneObject(), UiRect::Fill(),
                                             sprites.Find(SceneJson::Get<std::string>(data, "fillSprite")));
    fill.preserveAspect = false;
    fill.raycastTarget = false;
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = engine::UiImage::FillMethod::Horizontal;
    fill.fillOrigin = 0;
    // Starts empty, in step with the label's first text, "Lv 1".
    fill.SetFillAmount(0);
    return fill;
}

engine::UiText& BuildLevelText(engine::Scene& scene, const json& data, engine::SceneObject& hudCanvas) {
    engine::UiText& label = UiBuilder::Text(scene, "LevelText", hudCanvas, UiRect::Read(data), "Lv 1",
                                            SceneJson::Get<float>(data, "fontSize"));
    label.bold = true;
    label.outline = true;
    label.color = SceneJson::GetColor(data, "color");
    label.alignment = engine::TextAlign::MiddleLeft;
    label.raycastTarget = false;
    return label;
}

}  // namespace

void BuildExpHud(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                 engine::SceneObject& hudCanvas, ExpManager& expManager) {
    expManager.gauge = &BuildGauge(scene, Section(data, "gauge"), sprites, hudCanvas);
    expManager.levelText = &BuildLevelText(scene, Section(data, "levelText"), hudCanvas);
    expManager.defaultMaxExp = SceneJson::Get<int>(data, "defaultMaxExp");
}
