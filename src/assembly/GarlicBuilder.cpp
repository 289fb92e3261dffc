/*
 * Fills in the garlic settings of an existing Player and attaches two inactive children to its
 * object: a trigger area that carries the attack value and an animated sprite. The children are
 * built by separate helpers and stored on the Player as pointers. Being children, they follow the
 * hero without any code for it.
 */
#include "assembly/GarlicBuilder.h"

#include <string>
#include <vector>

#include "engine/physics/CircleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "player/GarlicRange.h"
#include "player/Player.h"
#include "assembly/SceneJson.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// Keys are passed on in file order. A missing "gradient" entry yields a gradient built from an
// empty key list instead of an error.
engine::Gradient ReadGradient(const json& data) {
    std::vector<engine::GradientColorKey> keys;
    for (const json& key : data.value("gradient", json::array()))
        keys.push_back({SceneJson::GetColor(key, "color"), SceneJson::Get<float>(key, "time")});
    return engine::Gradient(std::move(keys));
}

engine::SceneObject& BuildRange(engine::Scene& scene, const json& data, engine::SceneObject& hero) {
    engine::SceneObject& area = scene.CreateObject("GarlicRange", &hero);
    area.SetLocalPosition(SceneJson::GetVec2(data, "offset"));
    auto& trigger = area.AddComponent<engine::CircleCollider>();
    // A trigger reports overlaps without pushing bodies away, so the aura does not shove what it
    // touches.
    trigger.isTrigger = true;
    trigger.radius = SceneJson::Get<float>(data, "radius");
    area.AddComponent<GarlicRange>().attack = SceneJson::Get<float>(data, "attack");
    // Switched off only after its components are set up; until it is activated the area takes no
    // part in the run.
    area.SetActive(false);
    return area;
}

engine::SceneObject& BuildEffect(engine::Scene& scene, const json& data, engine::SceneObject& hero,
                                 const GarlicBuilder::Context& context) {
    engine::SceneObject& effect = scene.CreateObject("GarlicEffect", &hero);
    effect.SetLocalPosition(SceneJson::GetVec2(data, "offset"));
    const std::string sheet = SceneJson::Get<std::string>(data, "sprite");
    auto& renderer = effect.AddComponent<engine::SpriteRenderer>();
    // An unknown sheet leaves the renderer with its default sprite. The object is still returned,
    // so the Player's garlicEffect is set whatever art is found.
    if (const engine::Sprite* sprite = context.sprites.Find(sheet)) renderer.sprite = *sprite;
    renderer.sortingLayerName = SceneJson::Get<std::string>(data, "sortingLayer");
    // The animator is added only when the frames exist. Without them the effect stays a still
    // sprite and the warning names the sheet.
    if (auto frames = context.sprites.FindAnimation(sheet, SceneJson::Get<std::string>(data, "animation"))) {
        auto& animator = effect.AddComponent<engine::Animator>();
        animator.output = context.frames;
        // The controller has a single state, "Glow", so there are no transitions to drive.
        animator.SetController(engine::AnimatorController::Builder().State("Glow", *frames).Build());
    } else {
        engine::Log::Warning("garlic: sheet \"" + sheet + "\" has no animation for the effect");
    }
    effect.SetActive(false);
    return effect;
}

}  // namespace

void BuildGarlic(engine::Scene& scene, const nlohmann::json& data, const GarlicBuilder::Context& context) {
    Player& player = context.player;
    engine::SceneObject& hero = player.sceneObject();
    player.defaultPlayerMaterial = engine::Material::Normal;
    player.garlicMaterial = engine::Material::Garlic;
    player.garlicTime = SceneJson::Get<float>(data, "garlicTime");
    player.garlicSpeed = SceneJson::Get<float>(data, "garlicSpeed");
    player.garlicGradientDuration = SceneJson::Get<float>(data, "garlicGradientDuration");
    player.gradient = ReadGradient(data);
    // The Player gets plain pointers; the scene objects belong to the hero's hierarchy.
    player.garlicRangeArea = &BuildRange(scene, Section(data, "range"), hero);
    player.garlicEffect = &BuildEffect(scene, Section(data, "effect"), hero, context);
}
