/*
 * Gives the templates already in the scene their pickup behaviour, adds the collector to the
 * hero's circle and sets out the air-drop crates. For each top-level template AddKind matches the
 * tag against the JSON kinds and the table of Add functions, then SetCollection fills in the
 * values that all kinds share. BuildCrate makes a crate template whose supplies are looked up by
 * name, and PlaceCrates copies it to the listed positions. The pickup templates and the hero
 * therefore have to be built before BuildPickups runs.
 */
#include "assembly/PickupsBuilder.h"

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "pickups/AirDrop.h"
#include "pickups/ChickenLeg.h"
#include "pickups/Coin.h"
#include "pickups/Garlic.h"
#include "pickups/Gem.h"
#include "pickups/GetItemCircle.h"
#include "pickups/PowerUpGem.h"
#include "pickups/SupplyCrate.h"
#include "player/Player.h"
#include "assembly/SceneJson.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// Works on the base class, so one function serves every kind; what belongs to a single kind is set
// by its Add function beforehand.
void SetCollection(Pickup& pickup, const json& kind) {
    pickup.knockBackDistance = SceneJson::Get<float>(kind, "knockBackDistance");
    pickup.knockBackTime = SceneJson::Get<float>(kind, "knockBackTime");
    pickup.moveSpeed = SceneJson::Get<float>(kind, "moveSpeed");
    pickup.ease = SceneJson::GetEase(kind, "ease");
}

engine::AnimationFrames Frames(const engine::SpriteLibrary& sprites, const std::string& sheet,
                               const std::string& name) {
    // With the animation missing, the state gets frame 0 of the sheet as a still picture, and the
    // warning names what to look for.
    if (auto frames = sprites.FindAnimation(sheet, name)) return *frames;
    engine::Log::Warning("pickups: sheet \"" + sheet + "\" has no \"" + name + "\" animation");
    return {sheet, 0, 1, 0, true};
}

// Spinning while it lies; lit up once "Start" is set; a coin that replaces a gem opens from a
// glint ("Change") and then spins.
void SetCoinAnimator(engine::SceneObject& coin, const json& data, const PickupsBuilder::Context& context) {
    const std::string sheet = SceneJson::Get<std::string>(data, "sprite");
    // A template may already carry an animator, which then keeps the output it was given; only a
    // new one is tied to the context's frames. The controller is replaced in both cases.
    auto* animator = coin.GetComponent<engine::Animator>();
    if (!animator) {
        animator = &coin.AddComponent<engine::Animator>();
        animator->output = context.frames;
    }
    // "Start" is a flag that holds, "Change" a trigger that fires once. Change passes on to Spin
    // when its clip ends, while Start has no transition of its own leading out, so a lit coin does
    // not fall back to spinning.
    animator->SetController(engine::AnimatorController::Builder()
                                .Bool("Start", false)
                                .Trigger("Change")
                                .State("Spin", Frames(context.sprites, sheet, "spin"))
                                .State("Start", Frames(context.sprites, sheet, "start"))
                                .State("Change", Frames(context.sprites, sheet, "change"))
                                .FromAnyState("Start")
                                .IsTrue("Start")
                                .FromAnyState("Change")
                                .Triggered("Change")
                                .Transition("Change", "Spin")
                                .ExitTime()
                                .Build());
}

// One kind's behaviour on its template, with the kind's own values: `data` is the whole pickup
// data, `kind` the kind's entry in it.
using AddBehaviour = Pickup& (*)(engine::SceneObject& object, const json& data, const json& kind,
                                 const PickupsBuilder::Context& context);

Pickup& AddGem(engine::SceneObject& object, const json& data, const json&, const PickupsBuilder::Context&) {
    auto& gem = object.AddComponent<Gem>();
    // The experience is looked up by the template's name, not its tag, so gems that share a tag
    // can differ in worth. Each gem template needs an entry under its exact name in "gemExp".
    gem.exp = SceneJson::Get<int>(Section(data, "gemExp"), object.name);
    return gem;
}

Pickup& AddCoin(engine::SceneObject& object, const json&, const json& kind,
                const PickupsBuilder::Context& context) {
    auto& coin = object.AddComponent<Coin>();
    SetCoinAnimator(object, kind, context);
    return coin;
}

// The enemies' templates already carry an item gem's behaviour with its item.
Pickup& AddPowerUpGem(engine::SceneObject& object, const json&, const json&, const PickupsBuilder::Context&) {
    // Returning the existing behaviour keeps the item already set on it; adding another would
    // leave two on one object.
    if (auto* gem = object.GetComponent<PowerUpGem>()) return *gem;
    return object.AddComponent<PowerUpGem>();
}

Pickup& AddChickenLeg(engine::SceneObject& object, const json&, const json& kind,
                      const PickupsBuilder::Context&) {
    auto& leg = object.AddComponent<ChickenLeg>();
    // This value belongs to the food alone, so it is read here and not with the shared ones.
    leg.increaseValue = SceneJson::Get<float>(kind, "increaseValue");
    return leg;
}

Pickup& AddGarlic(engine::SceneObject& object, const json&, const json&, const PickupsBuilder::Context&) {
    return object.AddComponent<Garlic>();
}

struct PickupKind {
    const char* tag;
    AddBehaviour add;
};

// The link between tags and code: a new kind needs a row here and an entry of the same tag under
// "kinds" in the JSON, as AddKind passes over a template that lacks either.
constexpr PickupKind kPickupKinds[] = {
    {Tags::kGem, AddGem},
    {Tags::kCoin, AddCoin},
    {Tags::kPowerUp, AddPowerUpGem},
    {Tags::kChickenLeg, AddChickenLeg},
    {Tags::kGarlic, AddGarlic},
};

// The kind's behaviour on one pickup template, by its tag, with the kind's jump and flight; false
// for other templates and for kinds the data leaves out.
bool AddKind(engine::SceneObject& object, const json& data, const PickupsBuilder::Context& context) {
    const json& kinds = Section(data, "kinds");
    // The tag is the key into the JSON, so templates with the same tag share one entry and its
    // values.
    const auto kind = kinds.find(object.tag);
    if (kind == kinds.end()) return false;
    for (const PickupKind& known : kPickupKinds) {
        if (object.tag != known.tag) continue;
        // The Add function runs first, since it makes or finds the behaviour whose shared values
        // are then set.
        SetCollection(known.add(object, data, *kind, context), *kind);
        return true;
    }
    return false;
}

// The templates named in the list, in order; unknown names are left out with a warning.
std::vector<engine::Ref<engine::SceneObject>> Supplies(const engine::Scene& scene, const json& names) {
    std::vector<engine::Ref<engine::SceneObject>> found;
    for (const json& name : names) {
        const std::string wanted = name.is_string() ? name.get<std::string>() : "";
        engine::SceneObject* match = nullptr;
        // The scan goes on after a match, so of several top-level templates with the same name the
        // last one in the scene's order is taken. Child templates and live objects do not count.
        for (const auto& object : scene.objects())
            if (object->isTemplate() && !object->parent() && object->name == wanted) match = object.get();
        if (match) {
            found.emplace_back(match);
        } else {
            engine::Log::Warning("pickups: no supply template \"" + wanted + "\"");
        }
    }
    return found;
}

engine::SceneObject& BuildCrate(engine::Scene& scene, const json& data,
                                const engine::SpriteLibrary& sprites) {
    engine::SceneObject& crate = scene.CreateTemplate("AirDrop");
    auto& renderer = crate.AddComponent<engine::SpriteRenderer>();
    if (const engine::Sprite* sprite = sprites.Find(SceneJson::Get<std::string>(data, "sprite")))
        renderer.sprite = *sprite;
    renderer.sortingLayerName = SceneJson::Get<std::string>(data, "sortingLayer");
    auto& drop = crate.AddComponent<AirDrop>();
    drop.upDown = SceneJson::Get<float>(data, "upDown");
    drop.duration = SceneJson::Get<float>(data, "duration");
    drop.easeUP = SceneJson::GetEase(data, "easeUP");
    drop.easeDown = SceneJson::GetEase(data, "easeDown");
    drop.interval = SceneJson::Get<float>(data, "interval");
    drop.soundInterval = SceneJson::Get<float>(data, "soundInterval");

    // Kinematic, because the crate is moved by its own bobbing: forces and gravity must not push
    // it, yet it still has a body for its trigger.
    crate.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    auto& trigger = crate.AddComponent<engine::CircleCollider>();
    trigger.isTrigger = true;
    trigger.radius = SceneJson::Get<float>(data, "triggerRadius");
    auto& supply = crate.AddComponent<SupplyCrate>();
    // The names are resolved now, once, so a template added to the scene later is not found. The
    // order of the list is kept, and a name listed twice gives two entries.
    supply.supplies = Supplies(scene, data.value("supplies", json::array()));
    supply.spread = SceneJson::Get<float>(data, "spread");
    supply.refillTime = SceneJson::Get<float>(data, "refillTime");
    return crate;
}

// The crates stand at fixed places of the field: their bobbing moves them in world height, so
// they hang under nothing that moves.
void PlaceCrates(engine::Scene& scene, const engine::SceneObject& crate, const json& data) {
    for (const json& at : data.value("positions", json::array())) {
        // The tests run from left to right, so the elements are read only once the array is known
        // to hold two. For example, [3, -4] places a crate at (3, -4, 0), while [3] is skipped
        // with a warning and the next entry is tried.
        if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
            engine::Log::Warning("pickups: an air-drop position is not [x, y]");
            continue;
        }
        scene.Instantiate(crate, {at[0].get<float>(), at[1].get<float>(), 0}, 0);
    }
}

}  // namespace

void BuildPickups(engine::Scene& scene, const nlohmann::json& data, const PickupsBuilder::Context& context) {
    // A snapshot: the crates made below are objects too.
    const auto objects = scene.objects();
    // Children are left out, so a behaviour lands on a template's root only. The result of AddKind
    // is not needed: a template that is no pickup simply stays as it was.
    for (const auto& object : objects)
        if (object->isTemplate() && !object->parent()) AddKind(*object, data, context);

    // Without a hero or its circle the pickups are still built, but no collector is added.
    if (const Player* hero = context.gameManager.player.get(); hero && hero->getItemCircle)
        hero->getItemCircle->sceneObject().AddComponent<GetItemCircle>();

    const json& airDrop = Section(data, "airDrop");
    // The template is built once, and every crate on the field is a copy of it, so all of them
    // start with the same supplies and timings.
    PlaceCrates(scene, BuildCrate(scene, airDrop, context.sprites), airDrop);
}
