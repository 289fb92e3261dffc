// The menu animations: swinging arrows, bobbing labels, the pulsing result hero and the title
// canvas choosing how it scales.
#include <gtest/gtest.h>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "presentation/AllowAnimation.h"
#include "presentation/AspectKeeper.h"
#include "presentation/ResultHero.h"
#include "presentation/VerticalAnimation.h"

namespace {

constexpr float kFrame = 0.1f;

void Frames(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i)
        scene.Frame(kFrame);
}

// One test serves both animations: the member pointers pick the axis that moves and the field
// holding its distance. Ten frames make the one-second swing, and linear easing keeps position
// proportional to time, so each expected value can be worked out by hand.
template <class Animation>
void ExpectSwingRestartsFromWhereItStood(float engine::Vec3::*axis, float Animation::*travel) {
    engine::Scene scene;
    engine::SceneObject& arrow = scene.CreateObject("arrow");
    auto& animation = arrow.AddComponent<Animation>();
    animation.*travel = 10;
    animation.duration = 1;
    animation.ease = engine::Ease::Linear;
    scene.FinishLoading();

    Frames(scene, 10);
    EXPECT_NEAR(arrow.position().*axis, 10, 1e-3f);  // one travel out
    Frames(scene, 5);
    EXPECT_NEAR(arrow.position().*axis, 5, 1e-3f);  // halfway back

    arrow.SetActive(false);
    // The arrow stood at 5 on its way back; two more frames at 1 unit each take it to 3, where the
    // next swing starts.
    Frames(scene, 2);  // the swing runs on while hidden
    EXPECT_NEAR(arrow.position().*axis, 3, 1e-3f);
    // Showing it again must drop the old swing and take the present position as the start: a
    // restart from the original 0 would peak at 10, not 13.
    arrow.SetActive(true);  // a new swing from here: 3 to 13
    Frames(scene, 10);
    EXPECT_NEAR(arrow.position().*axis, 13, 1e-3f);
    // The way back ends at 3, the new start, not at the place the arrow had when the scene loaded.
    Frames(scene, 10);
    EXPECT_NEAR(arrow.position().*axis, 3, 1e-3f);
}

TEST(MenuAnimation, ArrowSwingsSidewaysAndRestartsFromWhereItStoodWhenShownAgain) {
    ExpectSwingRestartsFromWhereItStood<AllowAnimation>(&engine::Vec3::x, &AllowAnimation::moveX);
}

TEST(MenuAnimation, LabelBobsVerticallyAndRestartsFromWhereItStoodWhenShownAgain) {
    ExpectSwingRestartsFromWhereItStood<VerticalAnimation>(&engine::Vec3::y, &VerticalAnimation::moveY);
}

TEST(MenuAnimation, ResultHeroPulsesOnePercentAndBack) {
    engine::Scene scene;
    engine::SceneObject& hero = scene.CreateObject("hero");
    hero.AddComponent<ResultHero>();
    scene.FinishLoading();
    Frames(scene, 5);  // it starts at the first activation and moves in that same frame
    EXPECT_NEAR(hero.localScale().x, 1.01f, 1e-5f);
    EXPECT_NEAR(hero.localScale().y, 1.01f, 1e-5f);
    // Depth does not follow the one percent: it halves at the peak while x and y grow to 1.01.
    EXPECT_NEAR(hero.localScale().z, 0.5f, 1e-5f);
    Frames(scene, 5);
    EXPECT_NEAR(hero.localScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(hero.localScale().z, 1.0f, 1e-5f);
}

TEST(MenuAnimation, TitleCanvasScalesWithWidthBelowSixteenNinthsElseWithHeight) {
    struct Case {
        float width, height;
        float match;
    };
    // Width over height is 0.5625, 1, 1.78 and 2.22. The third is sixteen ninths itself and
    // already counts as the height side, so it pins the boundary.
    const Case cases[] = {{1080, 1920, 0}, {1000, 1000, 0}, {1920, 1080, 1}, {2400, 1080, 1}};
    for (const Case& c : cases) {
        engine::Scene scene;
        scene.System<engine::UiSystem>().SetViewport({0, 0, c.width, c.height});
        engine::SceneObject& title = scene.CreateObject("TitleCanvas");
        auto& canvas = title.AddComponent<engine::Canvas>();
        // Neither 0 nor 1, so either expected result shows that the keeper wrote it.
        canvas.scaler.matchWidthOrHeight = 0.5f;
        auto& keeper = title.AddComponent<AspectKeeper>();
        keeper.titleCanvas = &title.AddComponent<engine::RectTransform>();
        keeper.titleCanvasScaler = &canvas;
        scene.FinishLoading();
        Frames(scene, 1);

        EXPECT_FLOAT_EQ(keeper.currentAspect, c.width / c.height);
        EXPECT_EQ(canvas.scaler.matchWidthOrHeight, c.match) << c.width << " x " << c.height;
    }
}

// A scene may leave the keeper's references unset, and a window may report no height for a moment.
TEST(MenuAnimation, TitleCanvasKeeperWithoutItsReferencesOrASizeLeavesTheCanvasAlone) {
    struct Case {
        const char* what;
        bool rect, scaler;
        float height;
        int warnings;
    };
    // A missing reference of either kind gives the same single warning; a height of zero is passed
    // over without one.
    const Case cases[] = {{"no canvas rectangle", false, true, 1920, 1},
                          {"no scaler", true, false, 1920, 1},
                          {"no height", true, true, 0, 0}};
    for (const Case& c : cases) {
        // Declared before the scene, so it is already listening during loading and is destroyed
        // after the scene.
        engine::LogCapture log;
        engine::Scene scene;
        scene.System<engine::UiSystem>().SetViewport({0, 0, 1080, c.height});
        engine::SceneObject& title = scene.CreateObject("TitleCanvas");
        auto& canvas = title.AddComponent<engine::Canvas>();
        canvas.scaler.matchWidthOrHeight = 0.5f;
        auto& rect = title.AddComponent<engine::RectTransform>();
        auto& keeper = title.AddComponent<AspectKeeper>();
        // Both components exist on the object in each case; what varies is whether the keeper has
        // been given them.
        if (c.rect) keeper.titleCanvas = &rect;
        if (c.scaler) keeper.titleCanvasScaler = &canvas;
        scene.FinishLoading();
        Frames(scene, 1);
        keeper.AspectInit();  // a second look logs nothing more

        EXPECT_EQ(canvas.scaler.matchWidthOrHeight, 0.5f) << c.what;
        // No ratio is stored, which for a height of 0 would have meant dividing by it.
        EXPECT_EQ(keeper.currentAspect, 0.0f) << c.what;
        EXPECT_EQ(log.Count("AspectKeeper on 'TitleCanvas' has no title canvas to measure"), c.warnings)
            << c.what;
    }
}

}  // namespace
