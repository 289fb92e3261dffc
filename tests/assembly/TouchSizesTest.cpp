// Touch sizes on the smallest phone the game is laid out for: a 360 x 640 CSS px portrait screen,
// where the page's letterbox gives the field all of it. On that screen every button and slider a
// finger presses takes presses on at least 48 CSS px in both directions, and every text is at
// least 14 CSS px tall. Every control and text of the shipped scene counts, shown or not (windows, templates, the pages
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
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "assembly/GameScene.h"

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

// The rectangle a press must land in to reach a control, in CSS px: the raycast-target graphics on
// its object and on the children that have no control of their own (a slider's touch strip).
engine::Vec2 HitSize(const engine::SceneObject& control) {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    auto add = [&](const engine::SceneObject& object, auto& self) -> void {
        const auto* graphic = object.GetComponent<engine::UiGraphic>();
        const auto* rt = object.GetComponent<engine::RectTransform>();
        if (graphic && graphic->raycastTarget && rt) {
            const engine::RectF r = rt->rect();
            for (engine::Vec2 corner : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.w, r.y + r.h}}) {
                const engine::Vec2 p = rt->LocalToScreen(corner);
                left = std::min(left, p.x), right = std::max(right, p.x);
                bottom = std::min(bottom, p.y), top = std::max(top, p.y);
            }
        }
        for (const engine::SceneObject* child : object.children())
            if (!child->GetComponent<engine::UiButton>() && !child->GetComponent<engine::UiSlider>())
                self(*child, self);
    };
    add(control, add);
    return right < left ? engine::Vec2{0, 0} : engine::Vec2{right - left, top - bottom};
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
        const float yScale = engine::Length(rt->screenMap().yAxis);
        if (object->GetComponent<engine::UiButton>() || object->GetComponent<engine::UiSlider>()) {
            ++buttons;
            const engine::Vec2 hit = HitSize(*object);
            const float side = std::min(hit.x, hit.y);
            EXPECT_GE(side + kRounding, kMinButton)
                << "control " << PathOf(*object) << ": " << hit.x << " x " << hit.y << " CSS px";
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
    std::cout << "on a 360 x 640 CSS px phone: " << buttons << " buttons and sliders, the smallest "
              << smallestButton << " CSS px (" << smallestButtonName << "); " << texts
              << " texts, the smallest " << smallestText << " CSS px (" << smallestTextName << ")\n";
}

}  // namespace
