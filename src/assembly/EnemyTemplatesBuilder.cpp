/*
 * Turns the enemy data into pickup and enemy templates and hands them to the EnemyGenerator in
 * ObjectName order. Pickups are built first, because the enemies' drop lists refer to them by
 * name. Names that cannot be resolved are logged and become empty references, so one data error
 * does not stop the build. The spawn areas, unlike the templates, are real scene objects hung on
 * the view, so they move with it.
 */
#include "assembly/EnemyTemplatesBuilder.h"

#include <array>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyGenerator.h"
#include "enemies/ObjectName.h"
#include "enemies/Spawner.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "pickups/PowerUpGem.h"
#include "assembly/SceneJson.h"

namespace {

using nlohmann::json;
using SceneJson::Section;
using Templates = std::map<std::string, engine::SceneObject*>;

// The template names in ObjectName order: entry i fills the generator's template slot i.
constexpr std::array<const char*, 25> kObjectNames = {
    "Angel",     "Beast",     "Crab",    "Creeper",   "Demon",  "DemonSpeed", "FireMan", "Flame", "Ghost",
    "HellHound", "Nightmare", "Pyramid", "Warlock",   "Wizard", "Coin",       "Gem1",    "Gem2",  "Gem3",
    "Gem4",      "Gem5",      "Gem6",    "GhostPass", "Garlic", "ChickenLeg", "Bringer",
};
// Catches a name added to or dropped from only one of the two lists: Bringer is 24, so 25 names
// are needed. It does not catch two names in the wrong order, which would fill each other's slots.
static_assert(kObjectNames.size() == static_cast<std::size_t>(ObjectName::Bringer) + 1);

// Maps the data's text to the enum. An unknown name is logged and falls back to Attack, so the gem
// still gets a valid power-up.
PowerUp ReadPowerUp(const json& object) {
    static const std::map<std::string, PowerUp> kByName = {{"Attack", PowerUp::Attack},
                                                           {"Speed", PowerUp::Speed},
                                                           {"Penetration", PowerUp::Penetration},
                                                           {"PickUp", PowerUp::PickUp}};
    const std::string name = SceneJson::Get<std::string>(object, "powerUp");
    if (auto it = kByName.find(name); it != kByName.end()) return it->second;
    engine::Log::Warning("enemies: unknown powerUp \"" + name + "\"");
    return PowerUp::Attack;
}

// The sheet's first frame on the sprite and, when the sheet has the animation, an animator that
// loops it as its only state.
void AddLook(engine::SceneObject& object, const std::string& sheet, const std::string& animation,
             const std::string& sortingLayer, const EnemyTemplatesBuilder::Context& context) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sortingLayerName = sortingLayer;
    // A missing sheet is only logged; the template keeps its renderer, without a sprite from the
    // sheet, and the build goes on.
    if (const engine::Sprite* first = context.sprites.Find(sheet)) {
        renderer.sprite = *first;
    } else {
        engine::Log::Warning("enemies: no sprite sheet \"" + sheet + "\"");
    }
    // An empty name means a still picture: no animator is added and nothing is logged. A name that
    // the sheet lacks is logged below.
    if (animation.empty()) return;
    const auto frames = context.sprites.FindAnimation(sheet, animation);
    if (!frames) {
        engine::Log::Warning("enemies: sheet \"" + sheet + "\" has no \"" + animation + "\" animation");
        return;
    }
    auto& animator = object.AddComponent<engine::Animator>();
    animator.output = context.frames;
    animator.SetController(engine::AnimatorController::Builder().State(animation, *frames).Build());
}

// The settings come from two places: data describes this one pickup, while common holds the
// sorting layer and trigger radius that all pickups share.
engine::SceneObject& BuildPickup(engine::Scene& scene, const std::string& name, const json& data,
                                 const json& common, const EnemyTemplatesBuilder::Context& context) {
    engine::SceneObject& pickup = scene.CreateTemplate(name);
    pickup.tag = SceneJson::Get<std::string>(data, "tag");
    // Pickups may leave the animation out, and the empty string then makes AddLook stop after the
    // sprite.
    const std::string animation =
        data.contains("animation") ? SceneJson::Get<std::string>(data, "animation") : "";
    AddLook(pickup, SceneJson::Get<std::string>(data, "sprite"), animation,
            SceneJson::Get<std::string>(common, "sortingLayer"), context);
    // A kinematic body is not pushed about by collisions, and the trigger collider reports
    // overlaps without blocking whoever walks over it.
    pickup.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    auto& trigger = pickup.AddComponent<engine::CircleCollider>();
    trigger.isTrigger = true;
    trigger.radius = SceneJson::Get<float>(common, "triggerRadius");
    // Only pickups with a powerUp entry get the gem component; the others are told apart by their
    // tag.
    if (data.contains("powerUp")) pickup.AddComponent<PowerUpGem>().powerUp = ReadPowerUp(data);
    return pickup;
}

// Looks a template up by name. A miss is logged and gives an empty reference, which callers store
// like any other, so users of those lists must expect empty entries.
engine::Ref<engine::SceneObject> Find(const Templates& templates, const std::string& name) {
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    engine::Log::Warning("enemies: no template \"" + name + "\"");
    return {};
}

// Makes a child point on an enemy template at the offset stored under key. The position is local,
// so it follows the enemy and its scale.
engine::SceneObject& Anchor(engine::Scene& scene, const char* name, const char* key,
                            engine::SceneObject& enemy, const json& data) {
    engine::SceneObject& anchor = scene.CreateTemplate(name, &enemy);
    anchor.SetLocalPosition(SceneJson::GetVec2(data, key));
    return anchor;
}

// Builds one enemy from its own data and the settings common to all enemies (sorting layer and
// mass). The pickups map must already be complete, since the drop lists are resolved here.
engine::SceneObject& BuildEnemy(engine::Scene& scene, const std::string& name, const json& data,
                                const json& common, const Templates& pickups,
                                const EnemyTemplatesBuilder::Context& context) {
    engine::SceneObject& object = scene.CreateTemplate(name);
    object.tag = Tags::kEnemy;
    AddLook(object, SceneJson::Get<std::string>(data, "sprite"), "walk",
            SceneJson::Get<std::string>(common, "sortingLayer"), context);
    // The body keeps its default type, unlike the pickups, which are made kinematic.
    auto& body = object.AddComponent<engine::RigidBody>();
    body.SetMass(SceneJson::Get<float>(common, "mass"));
    const json& collider = Section(data, "collider");
    auto& circle = object.AddComponent<engine::CircleCollider>();
    circle.radius = SceneJson::Get<float>(collider, "radius");
    circle.offset = SceneJson::GetVec2(collider, "offset");

    auto& enemy = object.AddComponent<Enemy>();
    enemy.moveSpeed = SceneJson::Get<float>(data, "moveSpeed");
    enemy.maxHp = SceneJson::Get<float>(data, "maxHp");
    enemy.attack = SceneJson::Get<float>(data, "attack");
    enemy.cancelKnockBack = SceneJson::Get<float>(data, "cancelKnockBack");
    // The two anchors are separate child objects, so each enemy's data can place them to suit its
    // art.
    enemy.damageAnchor = &Anchor(scene, "DamageAnchor", "damageAnchor", object, data);
    enemy.sortAnchor = &Anchor(scene, "SortAnchor", "sortAnchor", object, data);
    enemy.isPass = SceneJson::Get<bool>(data, "isPass");
    body.SetCrowd(!enemy.isPass);  // walkers press on the hero in a crowd; pass enemies fly through
    enemy.isRare = SceneJson::Get<bool>(data, "isRare");
    enemy.isBeast = SceneJson::Get<bool>(data, "isBeast");
    enemy.isAngel = SceneJson::Get<bool>(data, "isAngel");
    // Each row pairs an item with its probability. An enemy without the list simply gets no drops
    // from it.
    for (const json& row : data.value("dropItemList", json::array()))
        enemy.dropItemList.push_back({Find(pickups, SceneJson::Get<std::string>(row, "item")),
                                      SceneJson::Get<float>(row, "probability")});
    // Entries that are not strings are skipped silently, whereas a string that names no pickup is
    // logged and adds an empty reference.
    for (const json& item : data.value("ultimateItemList", json::array()))
        if (item.is_string()) enemy.ultimateItemList.push_back(Find(pickups, item.get<std::string>()));
    return object;
}

// An area hung on the view, with its two corners as child points.
engine::Ref<Spawner> BuildArea(engine::Scene& scene, const json& data, engine::SceneObject& view) {
    engine::SceneObject& object = scene.CreateObject(SceneJson::Get<std::string>(data, "name"), &view);
    auto& area = object.AddComponent<Spawner>();
    // Each pair ties a Spawner field to a key, which serves both as the child's name and as the
    // place in the data to read its position from.
    for (auto [corner, key] : {std::pair{&area.rangeA, "rangeA"}, std::pair{&area.rangeB, "rangeB"}}) {
        engine::SceneObject& point = scene.CreateObject(key, &object);
        point.SetLocalPosition(SceneJson::GetVec2(data, key));
        *corner = &point;
    }
    return &area;
}

}  // namespace

void BuildEnemyTemplates(engine::Scene& scene, const nlohmann::json& data,
                         const EnemyTemplatesBuilder::Context& context) {
    // Kept apart from the full map so that drop lists and the coin can only resolve to pickups,
    // never to an enemy.
    Templates pickups;
    for (const auto& [name, pickup] : Section(data, "pickups").items())
        pickups[name] = &BuildPickup(scene, name, pickup, Section(data, "pickup"), context);
    // Copies the pointers, not the templates, so both maps refer to the same pickups. An enemy
    // that shares a pickup's name would replace it in this map only.
    Templates all = pickups;
    for (const auto& [name, enemy] : Section(data, "enemies").items())
        all[name] = &BuildEnemy(scene, name, enemy, Section(data, "enemy"), pickups, context);

    EnemyGenerator& generator = context.generator;
    generator.templateList.clear();
    // A missing template still takes its slot, as an empty reference. Without Crab (slot 2),
    // Creeper stays at slot 3, as its ObjectName value requires.
    for (const char* name : kObjectNames)
        generator.templateList.push_back(Find(all, name));
    context.gameManager.coinObj = Find(pickups, "Coin");

    // Both area lists are emptied before they are filled, so a repeated build does not append to
    // old areas. A list absent from the data leaves its area list empty.
    generator.surroundTiles.clear();
    for (const json& area : data.value("surroundTiles", json::array()))
        generator.surroundTiles.push_back(BuildArea(scene, area, context.view));
    generator.startSpawners.clear();
    for (const json& area : data.value("startSpawners", json::array()))
        generator.startSpawners.push_back(BuildArea(scene, area, context.view));
}
