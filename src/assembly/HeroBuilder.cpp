/*
 * Turns the hero's settings into one object tree and leaves pointers to its parts with the
 * managers and behaviours that use them. BuildHero adds the picture and the animation first, then
 * the body shapes, then the Player behaviour, which is pointed at the trigger circle and the
 * gauge, and after that hands the Player and the anchors to the game manager. HeroController and
 * Frames turn a sprite sheet into a set of animation states, while BuildGauge works outside the
 * hero's tree, on the HUD canvas.
 */
#include "assembly/HeroBuilder.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "player/HP.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

engine::AnimationFrames Frames(const engine::SpriteLibrary& sprites, const std::string& sheet,
                               const std::string& name) {
    // A missing animation costs a warning and not the hero: the fallback is a single still frame,
    // frame 0 of the sheet, so the state built from it still has a picture.
    if (auto frames = sprites.FindAnimation(sheet, name)) return *frames;
    engine::Log::Warning("hero: sheet \"" + sheet + "\" has no \"" + name + "\" animation");
    return {sheet, 0, 1, 0, true};
}

// Idle and walk by the "Speed" the hero sets every frame; death from anywhere while "Death" holds,
// and back to idle when a new run clears it.
std::shared_ptr<const engine::AnimatorController> HeroController(const engine::SpriteLibrary& sprites,
                                                                 const std::string& sheet,
                                                                 float walkThreshold) {
    // "Death" names both a flag and a state: FromAnyState takes the state to enter, IsTrue and
    // IsFalse the flag to test. Both walking transitions share one threshold, so with 0.1 a Speed
    // of 0.3 leads from Idle to Walk and 0.05 leads back.
    return engine::AnimatorController::Builder()
        .Float("Speed", 0)
        .Bool("Death", false)
        .State("Idle", Frames(sprites, sheet, "idle"))
        .State("Walk", Frames(sprites, sheet, "walk"))
        .State("Death", Frames(sprites, sheet, "death"))
        .Transition("Idle", "Walk")
        .Greater("Speed", walkThreshold)
        .Transition("Walk", "Idle")
        .Less("Speed", walkThreshold)
        .FromAnyState("Death")
        .IsTrue("Death")
        .Transition("Death", "Idle")
        .IsFalse("Death")
        .Build();
}

engine::SceneObject& Anchor(engine::Scene& scene, const char* name, engine::SceneObject& hero,
                            const json& anchors) {
    // The name serves twice, as the object's name and as its key in the anchors section, so the
    // two must change together. As a child with a local position, the anchor moves with the hero.
    engine::SceneObject& anchor = scene.CreateObject(name, &hero);
    anchor.SetLocalPosition(SceneJson::GetVec2(anchors, name));
    return anchor;
}

// The gauge just below the screen centre, where the camera keeps the hero's feet: a frame with
// the fill laid over it, cut from the left as hit points are lost.
HP& BuildGauge(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
               engine::SceneObject& hudCanvas) {
    const UiRect rect = UiRect::Read(data);
    engine::UiImage& frame = UiBuilder::Image(scene, "HPGauge", hudCanvas, rect, sprites.Find("gauge_frame"));
    frame.preserveAspect = false;
    frame.raycastTarget = false;
    // As a child that fills the frame, the bar follows the frame's rect when that changes.
    engine::UiImage& fill = UiBuilder::Image(scene, "HPGaugeFill", frame.sceneObject(), UiRect::Fill(),
                                             sprites.Find("gauge_fill"));
    fill.preserveAspect = false;
    fill.raycastTarget = false;
    // Filled draws just a part of the sprite, so the bar can shorten while its rect keeps its
    // size.
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = engine::UiImage::FillMethod::Horizontal;
    fill.fillOrigin = 0;

    // HP sits on the frame, so it needs this pointer to reach the fill, the image that can be cut.
    HP& hp = frame.sceneObject().AddComponent<HP>();
    hp.gauge = &fill;
    return hp;
}

}  // namespace

engine::SceneObject& BuildHero(engine::Scene& scene, const nlohmann::json& data,
                               const HeroBuilder::Context& context) {
    const json& sprite = Section(data, "sprite");
    const json& body = Section(data, "body");
    const json& capsule = Section(data, "capsule");
    const json& anchors = Section(data, "anchors");
    const json& animation = Section(data, "animation");

    engine::SceneObject& hero = scene.CreateObject("Hero");
    hero.tag = Tags::kPlayer;

    auto& renderer = hero.AddComponent<engine::SpriteRenderer>();
    // The order matters: a sheet's position here becomes its controller's index in the manager's
    // list.
    const std::vector<std::string> sheets = {"battle_priest", "shaman"};  // by CharacterName
    if (const engine::Sprite* first = context.sprites.Find(sheets[0])) renderer.sprite = *first;
    renderer.sortingLayerName = SceneJson::Get<std::string>(sprite, "sortingLayer");

    const float walkThreshold = SceneJson::Get<float>(animation, "walkSpeedThreshold");
    auto& animator = hero.AddComponent<engine::Animator>();
    animator.output = context.frames;
    PlayerManager& manager = context.playerManager;
    manager.playerAnimation = &animator;
    // Without the clear, a second build would append after the old entries, and the first indexes
    // would still lead to the earlier controllers.
    manager.animationControllerList.clear();
    for (const std::string& sheet : sheets)
        manager.animationControllerList.push_back(HeroController(context.sprites, sheet, walkThreshold));
    animator.SetController(manager.animationControllerList.front());  // the battle priest until a choice

    auto& rb = hero.AddComponent<engine::RigidBody>();
    rb.SetMass(SceneJson::Get<float>(body, "mass"));
    rb.SetLinearDamping(SceneJson::Get<float>(body, "linearDamping"));

    auto& shape = hero.AddComponent<engine::CapsuleCollider>();
    shape.size = SceneJson::GetVec2(capsule, "size");
    shape.offset = SceneJson::GetVec2(capsule, "offset");

    // Part of the hero's body, so ground tiles under it report the hero through it too.
    engine::SceneObject& circleObject = scene.CreateObject("GetItemCircle", &hero);
    // Of the circle's shape only the offset is read here; the radius keeps the component's own
    // starting value.
    auto& circle = circleObject.AddComponent<engine::CircleCollider>();
    circle.isTrigger = true;
    circle.offset = SceneJson::GetVec2(Section(data, "getItemCircle"), "offset");

    auto& player = hero.AddComponent<Player>();
    player.floatingStick = &context.joystick;
    // BuildPickups later finds the circle through this pointer and adds the collecting behaviour
    // to it.
    player.getItemCircle = &circle;
    player.redTime = SceneJson::Get<float>(data, "redTime");
    player.hp = &BuildGauge(scene, Section(data, "gauge"), context.sprites, context.hudCanvas);

    GameManager& game = context.gameManager;
    game.player = &player;
    game.playerAnchor = &Anchor(scene, "PlayerAnchor", hero, anchors);
    game.getItemAnchor = &Anchor(scene, "GetItemAnchor", hero, anchors);
    game.knifeAnchor = &Anchor(scene, "KnifeAnchor", hero, anchors);

    hero.SetActive(false);  // the first run activates it
    return hero;
}
