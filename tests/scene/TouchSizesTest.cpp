// Touch sizes on the smallest phone the game is laid out for: a 360 x 640 CSS px portrait screen,
// where the page's letterbox gives the field all of it. On that screen every button a finger
// presses is at least 48 CSS px in both directions, and every text at least 14 CSS px tall.
// Every button and text of the shipped scene counts, shown or not (windows, templates, the pages
// of the shop), as laid out by its own canvas for that screen. The one exception is the advert
// control's read-out: it shows only in the debug mode, for the developer, and its identifier lines
// need its small letters to fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "scene/GameScene.h"

namespace {

constexpr engine::RectF kPhoneField{0, 0, 360, 640};  // CSS px
constexpr float kMinButton = 48;                      // CSS px
constexpr float kMinText = 14;                        // CSS px
constexpr float kRounding = 0.01f;                     // 144 canvas units come out as 47.9999
constexpr const char* kDebugOnlyCanvas = "AdDebugCanvas";

const engine::SceneObject& RootOf(const engine::SceneObject& object) {
    const engine::SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name;
    for (const engine::SceneObject* o = object.parent(); o; o = o->parent())
        path = o->name + "/" + path;
    return path;
}

TEST(TouchSizes, EveryButtonAndTextIsLargeEnoughOnA360PxPhone) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    scene.System<engine::UiSystem>().SetViewport(kPhoneField);

    float smallestButton = 1e9f, smallestText = 1e9f;
    std::string smallestButtonName, smallestTextName;
    int buttons = 0, texts = 0;
    for (const auto& object : scene.objects()) {
        const auto* rt = object->GetComponent<engine::RectTransform>();
        if (!rt || !rt->canvas() || RootOf(*object).name == kDebugOnlyCanvas) continue;
        const engine::ScreenMap map = rt->screenMap();
        const float xScale = engine::Length(map.xAxis), yScale = engine::Length(map.yAxis);
        if (object->GetComponent<engine::UiButton>()) {
            ++buttons;
            const engine::RectF hit = rt->rect();
            const float side = std::min(hit.w * xScale, hit.h * yScale);
            EXPECT_GE(side + kRounding, kMinButton) << "button " << PathOf(*object) << ": " << hit.w * xScale
                                        << " x " << hit.h * yScale << " CSS px";
            if (side < smallestButton) smallestButton = side, smallestButtonName = PathOf(*object);
        }
        for (const auto* text : object->GetComponents<engine::UiText>()) {
            ++texts;
            const float size = text->fontSize * yScale;
            EXPECT_GE(size + kRounding, kMinText) << "text " << PathOf(*object) << " (\"" << text->text
                                      << "\"): " << size << " CSS px";
            if (size < smallestText) smallestText = size, smallestTextName = PathOf(*object);
        }
    }
    EXPECT_GT(buttons, 10);
    EXPECT_GT(texts, 20);
    std::cout << "on a 360 x 640 CSS px phone: " << buttons << " buttons, the smallest "
              << smallestButton << " CSS px (" << smallestButtonName << "); " << texts
              << " texts, the smallest " << smallestText << " CSS px (" << smallestTextName << ")\n";
}

}  // namespace
