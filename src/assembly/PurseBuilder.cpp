/*
 * Builds the coin counter under a holder object of its own and returns its label, so the caller
 * can update the number; nothing here keeps count.
 */
#include "assembly/PurseBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/render/SpriteLibrary.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

engine::UiText& BuildPurse(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
                           engine::SceneObject& parent, const std::string& prefix) {
    using SceneJson::Section;
    engine::SceneObject& purse = UiBuilder::Object(scene, prefix + "Purse", parent, UiRect::Read(data));
    // The coin takes no raycasts, so it does not catch presses meant for what lies behind it.
    UiBuilder::Image(scene, prefix + "CoinIcon", purse, UiRect::Read(Section(data, "icon")), sprites.Find("coin"))
        .raycastTarget = false;
    // Shows "0" until the caller writes an amount into it.
    engine::UiText& label = UiBuilder::Text(scene, prefix + "CoinText", purse, UiRect::Read(Section(data, "label")),
                                            "0", SceneJson::Get<float>(data, "fontSize"));
    label.alignment = engine::TextAlign::MiddleLeft;
    label.color = SceneJson::GetColor(data, "color");
    return label;
}
