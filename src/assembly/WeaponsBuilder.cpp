/*
 * Builds the weapon templates and the hero's barrier from JSON and gives ProjectilesManager
 * pointers to them. Knife, death hand and area attack share one path: WeaponTemplate makes the
 * look, the body and the trigger, then the weapon's own builder adds its component and fills in
 * its numbers. The barrier is instead a child object of the hero, with no body or collider added
 * here. Finally a listener on the hero's barrierEvent ties the event to the barrier's charges. A
 * missing sprite sheet or animation is logged and the build goes on.
 */
#include "assembly/WeaponsBuilder.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "assembly/SceneJson.h"
#include "weapons/Barrier.h"
#include "weapons/BattlePriestAttack.h"
#include "weapons/DeathHand.h"
#include "weapons/Knife.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectilesManager.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// Returns a renderer even when the sheet is unknown, only without a sprite, so BuildBarrier can
// store its address either way. The sprite set here is the still picture an object shows if it has
// no animation.
engine::SpriteRenderer& AddSprite(engine::SceneObject& object, const json& data,
                                  const engine::SpriteLibrary& sprites) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sortingLayerName = SceneJson::Get<std::string>(data, "sortingLayer");
    const auto sheet = SceneJson::Get<std::string>(data, "sprite");
    if (const engine::Sprite* first = sprites.Find(sheet)) {
        renderer.sprite = *first;
    } else {
        engine::Log::Warning("weapons: no sprite sheet \"" + sheet + "\"");
    }
    return renderer;
}

// The sheet's animation as the object's only state; "animationFps", when given, plays it as a
// loop at that rate instead of the sheet's own.
void AddAnimation(engine::SceneObject& object, const json& data, const WeaponsBuilder::Context& context) {
    const auto sheet = SceneJson::Get<std::string>(data, "sprite");
    const auto name = SceneJson::Get<std::string>(data, "animation");
    auto frames = context.sprites.FindAnimation(sheet, name);
    // Leaving before the Animator is added keeps the object on the still sprite that AddSprite
    // gave it.
    if (!frames) {
        engine::Log::Warning("weapons: sheet \"" + sheet + "\" has no \"" + name + "\" animation");
        return;
    }
    // Giving a rate also forces looping, even for an animation the sheet plays once. With
    // "animationFps": 12, a six-frame animation takes half a second a pass and repeats; without
    // the key, both rate and loop flag stay as the sheet has them.
    if (data.contains("animationFps")) {
        frames->fps = SceneJson::Get<float>(data, "animationFps");
        frames->loop = true;
    }
    auto& animator = object.AddComponent<engine::Animator>();
    // The output from the context turns the sheet and frame the animator asks for into a picture
    // on the object.
    animator.output = context.frames;
    animator.SetController(engine::AnimatorController::Builder().State(name, *frames).Build());
}

// A weapon template: its look at its scale, a kinematic body that moves it, and its trigger.
engine::SceneObject& WeaponTemplate(engine::Scene& scene, const char* name, const json& data,
                                    const WeaponsBuilder::Context& context) {
    engine::SceneObject& object = scene.CreateTemplate(name);
    const float scale = SceneJson::Get<float>(data, "scale");
    object.SetLocalScale({scale, scale, 1});
    AddSprite(object, data, context.sprites);
    if (data.contains("animation")) AddAnimation(object, data, context);
    // A kinematic body is not pushed about by forces or contacts, so the weapon's own movement
    // decides where it goes, and the trigger reports overlaps without blocking anything.
    object.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    auto& trigger = object.AddComponent<engine::CircleCollider>();
    trigger.isTrigger = true;
    trigger.radius = SceneJson::Get<float>(data, "triggerRadius");
    return object;
}

// Fills the Projectile fields that Knife and DeathHand share; each builder reads its own speed
// afterwards. The keys are read without a presence check, so both weapons' data sections are
// expected to hold all seven.
void ReadProjectile(Projectile& projectile, const json& data) {
    projectile.minAttackPower = SceneJson::Get<float>(data, "minAttackPower");
    projectile.lifeTime = SceneJson::Get<float>(data, "lifeTime");
    projectile.knockBackPower = SceneJson::Get<float>(data, "knockBackPower");
    projectile.knockBackProbability = SceneJson::Get<float>(data, "knockBackProbability");
    projectile.random = SceneJson::Get<float>(data, "random");
    projectile.shotTimeMin = SceneJson::Get<float>(data, "shotTimeMin");
    projectile.shotTimeMax = SceneJson::Get<float>(data, "shotTimeMax");
}

// The component goes on last, when the template already has its sprite, body and trigger. The
// reference returned is to the Knife itself, which is what the manager stores.
Knife& BuildKnife(engine::Scene& scene, const json& data, const WeaponsBuilder::Context& context) {
    auto& knife = WeaponTemplate(scene, "Knife", data, context).AddComponent<Knife>();
    ReadProjectile(knife, data);
    knife.moveSpeed = SceneJson::Get<float>(data, "moveSpeed");
    return knife;
}

DeathHand& BuildDeathHand(engine::Scene& scene, const json& data, const WeaponsBuilder::Context& context) {
    auto& hand = WeaponTemplate(scene, "DeathHand", data, context).AddComponent<DeathHand>();
    ReadProjectile(hand, data);
    hand.attackSpeed = SceneJson::Get<float>(data, "attackSpeed");
    return hand;
}

// Skips ReadProjectile: the area attack takes a single "attackPower" and none of the lifetime,
// knock-back or shot-time keys.
BattlePriestAttack& BuildAreaAttack(engine::Scene& scene, const json& data,
                                    const WeaponsBuilder::Context& context) {
    auto& attack =
        WeaponTemplate(scene, "BattlePriestAttack", data, context).AddComponent<BattlePriestAttack>();
    attack.attackPower = SceneJson::Get<float>(data, "attackPower");
    return attack;
}

// As a child of the hero the barrier follows the hero about, and "position" is an offset from the
// hero, not a place in the world. It is made with CreateObject, not as a template, so it has to be
// hidden explicitly at the end.
Barrier& BuildBarrier(engine::Scene& scene, const json& data, const WeaponsBuilder::Context& context) {
    engine::SceneObject& object = scene.CreateObject("Barrier", &context.hero.sceneObject());
    object.SetLocalPosition(SceneJson::GetVec2(data, "position"));
    auto& barrier = object.AddComponent<Barrier>();
    barrier.sprite = &AddSprite(object, data, context.sprites);
    barrier.green = SceneJson::GetColor(data, "green");
    barrier.yellow = SceneJson::GetColor(data, "yellow");
    barrier.red = SceneJson::GetColor(data, "red");
    // Sets the starting tint; yellow and red are only stored here.
    barrier.sprite->color = barrier.green;
    object.SetActive(false);  // a run with charges shows it
    return barrier;
}

}  // namespace

// Meant to run once per hero: every call adds another listener, so after two calls a single
// barrierEvent would reduce the barrier twice.
void BuildWeapons(engine::Scene& scene, const json& data, const WeaponsBuilder::Context& context) {
    ProjectilesManager& projectiles = context.projectiles;
    projectiles.knife = &BuildKnife(scene, Section(data, "knife"), context);
    projectiles.deathHand = &BuildDeathHand(scene, Section(data, "deathHand"), context);
    projectiles.battlePriestAttack = &BuildAreaAttack(scene, Section(data, "battlePriestAttack"), context);
    projectiles.barrier = &BuildBarrier(scene, Section(data, "barrier"), context);
    // A blocked hit costs its charge when the hero's invulnerability after it ends.
    context.hero.barrierEvent.AddListener([] {
        // The listener captures nothing and looks the manager up when the event fires, so it does
        // not depend on the build context outliving this call. With no manager, or no barrier in
        // it, the event does nothing here.
        if (Barrier* barrier = ProjectilesManager::Inst ? ProjectilesManager::Inst->barrier.get() : nullptr)
            barrier->ReduceBarrier();
    });
}
