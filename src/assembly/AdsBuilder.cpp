/*
 * Copies the advert settings from the JSON section into the ADManager, then builds a debug overlay
 * whose labels the manager can write to. The overlay is a canvas of its own with one backdrop, and
 * the text lines are children of that backdrop. The manager receives references to the labels and
 * the canvas, so it must belong to the same scene build.
 */
#include "assembly/AdsBuilder.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "results/ADManager.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;

// Over every game screen, under the advert card itself.
constexpr int kDebugOverlaySortOrder = 900;

void BuildDebugOverlay(engine::Scene& scene, const json& data, ADManager& ads) {
    engine::SceneObject& canvas =
        UiBuilder::Canvas(scene, "AdDebugCanvas", kDebugOverlaySortOrder).sceneObject();
    engine::UiImage& backdrop =
        UiBuilder::Image(scene, "AdDebugBackdrop", canvas, UiRect::Read(data), nullptr);
    backdrop.color = SceneJson::GetColor(data, "color");
    // The backdrop lies over the game screens, so it must not take the taps meant for them.
    backdrop.raycastTarget = false;
    const float fontSize = SceneJson::Get<float>(data, "fontSize");
    const float lineHeight = SceneJson::Get<float>(data, "lineHeight");
    const engine::Color color = SceneJson::GetColor(data, "textColor");

    // Runs parallel to the names below: entry i of both arrays belongs to the same label, so a new
    // label needs an entry in each and a higher loop bound.
    engine::Ref<engine::UiText>* labels[] = {&ads.retryFlagText, &ads.interstitialIDText, &ads.rewardIDText,
                                             &ads.successText, &ads.errorCodeText};
    const char* names[] = {"retryFlagText", "interstitialIDText", "rewardIDText", "successText",
                           "errorCodeText"};
    for (int i = 0; i < 5; ++i) {
        UiRect line;
        line.anchorMin = {0, 1};
        line.anchorMax = {1, 1};
        line.pivot = {0.5f, 1};
        // The anchors span the backdrop's full width, so -20 is relative to it and leaves 10 units
        // free on either side.
        line.size = {-20, lineHeight};
        // Measured down from the top edge: with a lineHeight of 30 the lines start at -10, -40,
        // -70, -100 and -130.
        line.position = {0, -10 - lineHeight * static_cast<float>(i)};
        engine::UiText& label = UiBuilder::Text(scene, names[i], backdrop.sceneObject(), line, "", fontSize);
        label.alignment = engine::TextAlign::MiddleLeft;
        label.color = color;
        *labels[i] = &label;
    }
    ads.debugOverlay = &canvas;
}

}  // namespace

void BuildAds(engine::Scene& scene, const json& data, ADManager& ads) {
    ads.isPCMode = SceneJson::Get<bool>(data, "isPCMode");
    ads.isTestMode = SceneJson::Get<bool>(data, "isTestMode");
    ads.interstitialTestIDforAndroid = SceneJson::Get<std::string>(data, "interstitialTestIDforAndroid");
    ads.interstitialProductionIDforAndroid =
        SceneJson::Get<std::string>(data, "interstitialProductionIDforAndroid");
    ads.rewardTestIDforAndroid = SceneJson::Get<std::string>(data, "rewardTestIDforAndroid");
    ads.rewardProductionIDforAndroid = SceneJson::Get<std::string>(data, "rewardProductionIDforAndroid");
    ads.rewardLoadRetryTime = SceneJson::Get<float>(data, "rewardLoadRetryTime");
    BuildDebugOverlay(scene, SceneJson::Section(data, "debugOverlay"), ads);
}
