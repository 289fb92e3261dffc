// The title screen as the shipped scene builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "results/ResultManager.h"
#include "assembly/GameScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

const engine::SceneObject& Named(const engine::Scene& scene, const std::string& name) {
    for (const auto& o : scene.objects()) {
        if (o->name == name) return *o;
    }
    throw std::runtime_error("no object named " + name);
}

// The object's rectangle in output pixels (y down): left, top, right, bottom.
struct ScreenBox {
    float left, top, right, bottom;
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

ScreenBox BoxOf(const engine::SceneObject& object) {
    const auto& rect = *object.GetComponent<engine::RectTransform>();
    const engine::RectF r = rect.rect();
    const engine::Vec2 a = rect.LocalToScreen({r.x, r.y});
    const engine::Vec2 b = rect.LocalToScreen({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TEST(TitleScene, TheSlidingLogoNeverCrossesThePurseAndThePurseShowsOnceItHasLanded) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    const engine::SceneObject& logo = Named(scene, "Logo");
    const engine::SceneObject& purse = Named(scene, "Purse");
    int framesWithBoth = 0;
    for (int frame = 0; frame < 240; ++frame) {
        scene.Frame(kFrame);
        if (!logo.activeInHierarchy() || !purse.activeInHierarchy()) continue;
        ++framesWithBoth;
        EXPECT_FALSE(BoxOf(logo).Overlaps(BoxOf(purse))) << "frame " << frame;
    }
    EXPECT_GT(framesWithBoth, 0) << "the purse never showed on the title";
    EXPECT_TRUE(purse.activeInHierarchy());
}

// A skipped intro puts the logo in its place at once, and the purse with it.
TEST(TitleScene, SkippingTheIntroShowsThePurseAtOnce) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    scene.Frame(kFrame);  // the save has been read
    // A run has reached its result screen: the intro may be skipped.
    ResultManager::Inst->screen.isFirstPlay = true;
    const engine::SceneObject& purse = Named(scene, "Purse");
    const engine::SceneObject& panel = Named(scene, "touchPanel");
    for (int frame = 0; frame < 600 && !panel.activeInHierarchy(); ++frame)
        scene.Frame(kFrame);
    ASSERT_TRUE(panel.activeInHierarchy());
    EXPECT_FALSE(purse.activeInHierarchy());
    ASSERT_TRUE(scene.System<engine::UiSystem>().ClickButton("touchPanel"));
    EXPECT_TRUE(purse.activeInHierarchy());
}

}  // namespace
