/*
 * Reads the run's items into the upgrade manager and builds the HUD that shows them. BuildItemHud
 * walks the item list once, and for each entry ReadItem fills the data and BuildBox makes the
 * matching box, so an item's data, box and level share one index. BuildCoinCounter then adds the
 * coin icon with the animation from CoinSpin, and BuildPopup makes the template for the floating
 * text. Everything is handed over by pointers set on the manager, which has to exist before the
 * call.
 */
#include "assembly/ItemHudBuilder.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "pickups/PowerUpItemBox.h"
#include "pickups/PowerUpTextAnimation.h"
#include "pickups/UpgradeManager.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"
#include "assembly/UiImageFrames.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

constexpr engine::UiImage::Border kPanelBorder{8, 8, 8, 8};
// Positions of the two pictures within the "star" sheet: the lit star comes first, the empty slot
// second.
constexpr int kLitStar = 0;
constexpr int kStarSlot = 1;

// HUD pictures never take presses: the joystick under them does.
engine::UiImage& Picture(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                         const UiRect& rect, const engine::Sprite* sprite) {
    engine::UiImage& image = UiBuilder::Image(scene, name, parent, rect, sprite);
    image.raycastTarget = false;
    return image;
}

PowerUpItemData ReadItem(const json& data, const engine::SpriteLibrary& sprites) {
    PowerUpItemData item;
    item.powerUpID = SceneJson::Get<int>(data, "powerUpID");
    const auto icon = SceneJson::Get<std::string>(data, "icon");
    // An item without art is still returned, with an empty icon: dropping it would shift the
    // indexes of the items after it.
    if (const engine::Sprite* sprite = sprites.Find(icon)) {
        item.itemIcon = *sprite;
    } else {
        engine::Log::Warning("items: no sprite sheet \"" + icon + "\"");
    }
    item.maxLevel = SceneJson::Get<int>(data, "maxLevel");
    return item;
}

// Slot i of the row: a panel with the icon on top and one star slot per level below, each slot
// holding the lit star that the level shows.
PowerUpItemBox& BuildBox(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                         engine::SceneObject& hudCanvas, int slot, int maxLevel) {
    UiRect rect = UiRect::Read(data);
    // Boxes are laid out by a fixed step from the first one: with firstBox (-150, 0) and boxStep
    // (100, 0), slot 2 lands at (50, 0).
    rect.position = SceneJson::GetVec2(data, "firstBox") + SceneJson::GetVec2(data, "boxStep") * float(slot);
    engine::UiImage& panel =
        UiBuilder::Sliced(scene, "PowerUpItemBox" + std::to_string(slot), hudCanvas, rect,
                          sprites.Find("panel"), kPanelBorder, SceneJson::Get<float>(data, "borderScale"));
    panel.raycastTarget = false;
    engine::SceneObject& box = panel.sceneObject();
    auto& itemBox = box.AddComponent<PowerUpItemBox>();
    // The picture starts without a sprite; the item's own icon is kept in its PowerUpItemData.
    engine::UiImage& icon = Picture(scene, "Icon", box, UiRect::Read(Section(data, "icon")), nullptr);
    icon.preserveAspect = true;
    itemBox.icon = &icon;

    UiRect star;
    // Both anchors on the middle of the bottom edge make the star positions below count from
    // there.
    star.anchorMin = star.anchorMax = {0.5f, 0};
    star.size = SceneJson::GetVec2(data, "starSize");
    const float step = SceneJson::Get<float>(data, "starStep");
    for (int level = 0; level < maxLevel; ++level) {
        // Centres the row whatever its length: with 5 levels and a step of 20 the stars stand at
        // -40, -20, 0, 20 and 40, with 4 levels at -30, -10, 10 and 30.
        star.position = {(float(level) - float(maxLevel - 1) / 2) * step,
                         SceneJson::Get<float>(data, "starY")};
        engine::SceneObject& empty =
            Picture(scene, "StarSlot" + std::to_string(level), box, star, sprites.Find("star", kStarSlot))
                .sceneObject();
        // The lit star is a child that fills its slot, so switching it on covers the empty star
        // and switching it off uncovers it.
        engine::SceneObject& lit =
            Picture(scene, "Star", empty, UiRect::Fill(), sprites.Find("star", kLitStar)).sceneObject();
        lit.SetActive(false);
        // Stars are added from left to right, so index 0 is the star of the first level.
        itemBox.starList.emplace_back(&lit);
    }
    box.SetActive(false);  // shown once its item is first collected
    return itemBox;
}

// Still on its face until a coin comes in, then one turn.
std::shared_ptr<const engine::AnimatorController> CoinSpin(const engine::SpriteLibrary& sprites) {
    auto spin = sprites.FindAnimation("coin", "spin");
    if (!spin) {
        engine::Log::Warning("items: sheet \"coin\" has no \"spin\" animation");
        spin = engine::AnimationFrames{"coin", 0, 1, 0, false};
    }
    // The way back to Idle waits for the end of the clip, so the clip must run once and not loop.
    // Only this local copy changes, not the library's animation.
    spin->loop = false;
    return engine::AnimatorController::Builder()
        .Trigger("GetCoin")
        .State("Idle", {"coin", spin->first, 1, 0, false})
        .State("Spin", *spin)
        .DefaultState("Idle")
        .Transition("Idle", "Spin")
        .Triggered("GetCoin")
        .Transition("Spin", "Idle")
        .ExitTime()
        .Build();
}

void BuildCoinCounter(engine::Scene& scene, const json& data,
                      const std::shared_ptr<const engine::SpriteLibrary>& sprites,
                      engine::SceneObject& hudCanvas, UpgradeManager& upgrade) {
    engine::SceneObject& counter = UiBuilder::Object(scene, "CoinCounter", hudCanvas, UiRect::Read(data));
    UiRect iconRect;
    // Anchor and pivot both lie on the middle of the left edge, so the icon's left side meets the
    // counter's left side at any icon size.
    iconRect.anchorMin = iconRect.anchorMax = {0, 0.5f};
    iconRect.pivot = {0, 0.5f};
    iconRect.size = SceneJson::GetVec2(data, "iconSize");
    engine::UiImage& icon = Picture(scene, "CoinIcon", counter, iconRect, sprites->Find("coin"));
    icon.preserveAspect = true;
    auto& animator = icon.sceneObject().AddComponent<engine::Animator>();
    // UiImageFrames is given the shared pointer itself, which is why this function takes one where
    // the other helpers take a plain reference.
    animator.output = std::make_shared<UiImageFrames>(sprites);
    animator.SetController(CoinSpin(*sprites));

    // Six zeros stand in the label until the manager writes a count. The right alignment below
    // keeps the last digit in place.
    engine::UiText& label = UiBuilder::Text(scene, "CoinCount", counter, UiRect::Fill(), "000000",
                                            SceneJson::Get<float>(data, "fontSize"));
    label.bold = true;
    label.color = SceneJson::GetColor(data, "color");
    label.alignment = engine::TextAlign::MiddleRight;
    label.raycastTarget = false;
    upgrade.coinText = &label;
    upgrade.coinAnimation = &animator;
}

// Made as a template with no parent, so it is a pattern to clone and not a label on the screen.
// The values set here are what each clone starts with.
engine::SceneObject& BuildPopup(engine::Scene& scene, const json& data) {
    engine::SceneObject& popup = scene.CreateTemplate("PowerUpText");
    auto& rect = popup.AddComponent<engine::RectTransform>();
    rect.sizeDelta = SceneJson::GetVec2(data, "size");
    auto& label = popup.AddComponent<engine::UiText>();
    label.text = SceneJson::Get<std::string>(data, "text");
    label.fontSize = SceneJson::Get<float>(data, "fontSize");
    label.color = SceneJson::GetColor(data, "color");
    label.bold = true;
    label.outline = true;
    label.outlineWidth = SceneJson::Get<float>(data, "outlineWidth");
    label.alignment = engine::TextAlign::MiddleCenter;
    auto& animation = popup.AddComponent<PowerUpTextAnimation>();
    animation.setStartY = SceneJson::Get<float>(data, "setStartY");
    animation.fadeTarget = SceneJson::Get<float>(data, "fadeTarget");
    animation.fadeDuration = SceneJson::Get<float>(data, "fadeDuration");
    animation.fadeEase = SceneJson::GetEase(data, "fadeEase");
    animation.upDistance = SceneJson::Get<float>(data, "upDistance");
    animation.upDuration = SceneJson::Get<float>(data, "upDuration");
    animation.upEase = SceneJson::GetEase(data, "upEase");
    return popup;
}

}  // namespace

void BuildItemHud(engine::Scene& scene, const json& data,
                  const std::shared_ptr<const engine::SpriteLibrary>& sprites, engine::SceneObject& hudCanvas,
                  UpgradeManager& upgrade) {
    upgrade.attackItemValue = SceneJson::Get<float>(data, "attackItemValue");
    upgrade.speedItemValue = SceneJson::Get<float>(data, "speedItemValue");
    upgrade.pickUpItemValue = SceneJson::Get<float>(data, "pickUpItemValue");
    // Cleared together so that a second build does not leave old items in front of the new ones.
    upgrade.powerUpItemDataList.clear();
    upgrade.powerUpItemBoxList.clear();
    // value() returns a copy, which the loop keeps alive to its end; with no "items" entry it is
    // an empty array and no box is made.
    for (const json& item : data.value("items", json::array())) {
        upgrade.powerUpItemDataList.push_back(ReadItem(item, *sprites));
        // Taken before the new box is added, so the first item gets slot 0 and the number matches
        // its index in the data list.
        const int slot = static_cast<int>(upgrade.powerUpItemBoxList.size());
        upgrade.powerUpItemBoxList.emplace_back(&BuildBox(scene, Section(data, "box"), *sprites, hudCanvas,
                                                          slot, upgrade.powerUpItemDataList.back().maxLevel));
    }
    // Sized after the loop, when the number of items is known; levels from an earlier build are
    // overwritten too.
    upgrade.powerUpItemLevelList.assign(upgrade.powerUpItemDataList.size(), 0);
    BuildCoinCounter(scene, Section(data, "coin"), sprites, hudCanvas, upgrade);
    upgrade.powerUpText = &BuildPopup(scene, Section(data, "popup"));
}
