/*
 * Builds the battle's clock label and its damage-number template from two sections of the JSON
 * data. The clock goes straight onto the HUD canvas and is handed to TimeManager, together with
 * its zeroed spawn timers. The damage number is a template that holds references to ten digit
 * templates, and GameManager keeps the reference to it.
 */
#include "assembly/BattleHudBuilder.h"

#include <string>

#include "core/GameManager.h"
#include "enemies/TimeManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiText.h"
#include "presentation/DamageText.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

constexpr int kDigitCount = 10;
// The schedule has a timer per repeating spawn; far more than any schedule needs is a data error.
constexpr int kMostSpawnTimers = 1024;

// The label starts with the text for 0 minutes and 0 seconds, made by TimeManager's own formatter,
// so it has the running clock's format from the start.
void BuildClock(engine::Scene& scene, const json& data, engine::SceneObject& hudCanvas,
                TimeManager& timeManager) {
    engine::UiText& label =
        UiBuilder::Text(scene, "TimeView", hudCanvas, UiRect::Read(data), TimeManager::ClockText(0, 0),
                        SceneJson::Get<float>(data, "fontSize"));
    label.bold = true;
    label.outline = true;
    label.color = SceneJson::GetColor(data, "color");
    label.alignment = engine::TextAlign::MiddleCenter;
    label.raycastTarget = false;
    timeManager.timeViewText = &label;
    // Replaces whatever the list held with the configured number of timers, all at zero. The count
    // comes from the data, so a schedule with more repeating spawns needs spawnTimers raised too.
    timeManager.spawnTimerList.assign(
        static_cast<std::size_t>(SceneJson::GetCount(data, "spawnTimers", kMostSpawnTimers)), 0.0f);
}

// Digit d of the digits sheet, at the number's own point; the number lays the digits out itself.
engine::SpriteRenderer& BuildDigit(engine::Scene& scene, const engine::SpriteLibrary& sprites, int digit,
                                   const std::string& sheet) {
    engine::SceneObject& object = scene.CreateTemplate("Digit" + std::to_string(digit));
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    // A digit missing from the sheet leaves the renderer without that sprite, but the template is
    // still returned, so the digit list keeps its full length.
    if (const engine::Sprite* sprite = sprites.Find(sheet, digit)) renderer.sprite = *sprite;
    renderer.sortingLayerName = "Forward";
    return renderer;
}

void BuildDamageText(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                     GameManager& gameManager) {
    engine::SceneObject& object = scene.CreateTemplate("DamageText");
    const float scale = SceneJson::Get<float>(data, "scale");
    // The scale sits on the number's own object; z stays 1 because the art is flat.
    object.SetLocalScale({scale, scale, 1});
    auto& number = object.AddComponent<DamageText>();
    const auto sheet = SceneJson::Get<std::string>(data, "sprite");
    // Filled in ascending order so that an entry's index is the digit it shows: numImgList[7] is
    // the template for 7.
    for (int digit = 0; digit < kDigitCount; ++digit)
        number.numImgList.emplace_back(BuildDigit(scene, sprites, digit, sheet));
    number.parents = &object;
    number.up = SceneJson::Get<float>(data, "up");
    number.upTime = SceneJson::Get<float>(data, "upTime");
    number.timeLag = SceneJson::Get<float>(data, "timeLag");
    number.fadeDelay = SceneJson::Get<float>(data, "fadeDelay");
    number.fadeTime = SceneJson::Get<float>(data, "fadeTime");
    number.destroyWaitTime = SceneJson::Get<float>(data, "destroyWaitTime");
    // Set last, when the template has its digits and timings.
    gameManager.damageText = &object;
}

}  // namespace

void BuildBattleHud(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                    engine::SceneObject& hudCanvas, GameManager& gameManager, TimeManager& timeManager) {
    BuildClock(scene, Section(data, "clock"), hudCanvas, timeManager);
    BuildDamageText(scene, Section(data, "damageText"), sprites, gameManager);
}
