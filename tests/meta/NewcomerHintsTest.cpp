// The newcomer's hints in the shipped scene: each shows until the player has done what it says,
// never again after that (through the save's "Hints"), and saves from before the hints load as
// before with every hint still to show.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "meta/NewcomerHints.h"
#include "meta/SaveManager.h"
#include "player/Player.h"
#include "results/ResultManager.h"
#include "support/TempFolder.h"
#include "assembly/GameScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped scene with its save in `folder`, run to the title's buttons.
struct Game {
    engine::Scene scene;
    engine::UiSystem& ui = scene.System<engine::UiSystem>();

    explicit Game(const TempFolder& folder) {
        BuildGameScene(scene, GAME_ASSET_DIR);
        scene.FinishLoading();
        SaveManager::Inst->store = std::make_shared<engine::SaveStore>(folder.path);
        Frames(600);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    const engine::SceneObject& Named(const std::string& name) const {
        for (const auto& o : scene.objects())
            if (o->name == name) return *o;
        throw std::runtime_error("no object named " + name);
    }
    bool Shown(const char* hint) const { return Named(hint).activeInHierarchy(); }
    void StartRun() {
        ASSERT_TRUE(ui.ClickButton("OpenCharacterSelect"));
        Frames(1);
        ASSERT_TRUE(ui.ClickButton("ShamanBox"));
        Frames(1);
        ASSERT_TRUE(ui.ClickButton("GameStartButton"));
        Frames(30);
    }
    // The centre of an object on the screen, in output pixels.
    engine::Vec2 ScreenCentre(const char* name) const {
        const auto& rect = *Named(name).GetComponent<engine::RectTransform>();
        const engine::RectF r = rect.rect();
        return rect.LocalToScreen({r.x + r.w / 2, r.y + r.h / 2});
    }
};

TEST(NewcomerHints, EachHintShowsUntilDoneAndNeverAgainAfterARestart) {
    TempFolder folder("meta-test");
    {
        Game game(folder);
        EXPECT_TRUE(game.Shown("TapHint"));
        EXPECT_FALSE(game.Shown("MoveHint"));  // not on the title
        game.StartRun();
        EXPECT_FALSE(game.Shown("TapHint"));
        EXPECT_TRUE(game.Shown("MoveHint"));
        EXPECT_TRUE(game.Shown("AttackHint"));

        // A drag that starts on the hint itself steers the hero: the hint takes no presses.
        Player& hero = *GameManager::Inst->player;
        const engine::Vec3 before = hero.sceneObject().position();
        const engine::Vec2 press = game.ScreenCentre("MoveHint");
        game.ui.PointerDown(press);
        game.ui.PointerDrag(press + engine::Vec2{60, 0});
        game.Frames(20);
        game.ui.PointerUp(press + engine::Vec2{60, 0});
        EXPECT_GT(hero.sceneObject().position().x - before.x, 1);
        game.Frames(1);
        EXPECT_FALSE(game.Shown("MoveHint"));

        // The shaman's hands fell the first enemy on their own.
        for (int frame = 0; frame < 60 * 30 && ResultManager::Inst->statistics.enemyCount == 0; ++frame)
            game.Frames(1);
        ASSERT_GT(ResultManager::Inst->statistics.enemyCount, 0);
        game.Frames(1);
        EXPECT_FALSE(game.Shown("AttackHint"));
        SaveManager::Inst->Save(SaveKind::Quit);
    }
    Game again(folder);
    EXPECT_FALSE(again.Shown("TapHint"));
    again.StartRun();
    EXPECT_FALSE(again.Shown("MoveHint"));
    EXPECT_FALSE(again.Shown("AttackHint"));
}

// What the save's "Hints" holds, and what a file without it (from before the hints) reads as.
TEST(NewcomerHints, TheSaveKeepsTheDoneHintsAndOlderFilesLoadAsBeforeWithEveryHintToShow) {
    struct Case {
        const char* hints;  // the member in the file, or "" for none
        std::vector<bool> done;
    };
    const Case cases[] = {
        {"", {false, false, false}},                          // an older save
        {R"(, "Hints": [1, 0, 1])", {true, false, true}},
        {R"(, "Hints": [1])", {true, false, false}},          // a list from before a hint was added
        {R"(, "Hints": true)", {false, false, false}},        // damaged: the hints show again
    };
    for (const Case& c : cases) {
        TempFolder folder("meta-test");
        folder.Write(std::string(R"({"Coin": 250.0, "FirstPlay": true, "TutorialCarlic": true)") + c.hints + "}");
        Game game(folder);
        EXPECT_FLOAT_EQ(GameManager::Inst->purse.coins(), 250) << c.hints;
        EXPECT_TRUE(ResultManager::Inst->screen.isFirstPlay) << c.hints;
        EXPECT_TRUE(SaveManager::Inst->isTutorialGarlic) << c.hints;
        for (int i = 0; i < kHintCount; ++i)
            EXPECT_EQ(NewcomerHints::Inst->IsDone(static_cast<Hint>(i)), c.done[static_cast<std::size_t>(i)])
                << c.hints << " hint " << i;
        EXPECT_EQ(game.Shown("TapHint"), !c.done[2]) << c.hints;

        NewcomerHints::Inst->Done(Hint::Attack);
        SaveManager::Inst->Save(SaveKind::Quit);
        engine::SaveStore saved(folder.path);
        saved.Load();
        EXPECT_EQ(saved.GetIntList("Hints", {}), (std::vector<int>{c.done[0] ? 1 : 0, 1, c.done[2] ? 1 : 0}))
            << c.hints;
    }
}

}  // namespace
