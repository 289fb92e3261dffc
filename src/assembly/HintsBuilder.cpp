/*
 * Creates the object that runs the hints, then builds one hidden panel per hint and stores its
 * address in that object's array. BuildHints chooses the parent of each panel, and BuildHint gives
 * them all the shared look, so that just the rect and the text come from a hint's own section.
 */
#include "assembly/HintsBuilder.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/TitleButton.h"
#include "core/TitleManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "meta/NewcomerHints.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// The 9-slice window art: 8 sprite pixels of rim on every side.
constexpr engine::UiImage::Border kPanelBorder{8, 8, 8, 8};

engine::SceneObject& BuildHint(engine::Scene& scene, const json& look, const json& data, const std::string& name,
                               const engine::SpriteLibrary& sprites, engine::SceneObject& parent) {
    engine::UiImage& panel = UiBuilder::Sliced(scene, name, parent, UiRect::Read(data), sprites.Find("panel"),
                                               kPanelBorder, SceneJson::Get<float>(look, "borderScale"));
    panel.color = SceneJson::GetColor(look, "panelColor");
    panel.raycastTarget = false;
    engine::SceneObject& object = panel.sceneObject();
    engine::UiText& line = UiBuilder::Text(scene, name + "Text", object, UiRect::Fill(),
                                           SceneJson::Get<std::string>(data, "text"),
                                           SceneJson::Get<float>(look, "fontSize"));
    line.bold = true;
    line.outline = true;
    line.color = SceneJson::GetColor(look, "color");
    // Hiding the panel hides its text as well, since the text is its child.
    object.SetActive(false);
    return object;
}

}  // namespace

void BuildHints(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                engine::SceneObject& hudCanvas, const TitleManager& title) {
    // Both pointers are followed unchecked, so the title button and its group have to be set
    // before this call.
    engine::SceneObject& titleButtonGroup = *title.titleButton->buttonGroup;
    auto& hints = scene.CreateObject("NewcomerHints").AddComponent<NewcomerHints>();
    const json& look = Section(data, "look");
    struct Entry {
        Hint hint;
        const char* name;
        engine::SceneObject& parent;
    };
    // The slot comes from the enum value, not from the order of this list. The name is at once the
    // JSON section and the object's name, so "MoveHint" also yields the text object
    // "MoveHintText".
    for (const Entry& entry : {Entry{Hint::Move, "MoveHint", hudCanvas}, Entry{Hint::Attack, "AttackHint", hudCanvas},
                               Entry{Hint::Tap, "TapHint", titleButtonGroup}})
        hints.hints[static_cast<std::size_t>(entry.hint)] =
            &BuildHint(scene, look, Section(data, entry.name), entry.name, sprites, entry.parent);
}
