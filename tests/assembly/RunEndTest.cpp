// The end of a run in the shipped scene with a real save folder: giving up from the pause (with
// its confirmation) ends the run as a death does, and the run's coins are in the save from the
// game-over panel on, so a kill (nothing written after that moment), the background or a quit
// there or on the result screen loses none and credits none twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "engine/ui/UiText.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiSystem.h"
#include "meta/SaveManager.h"
#include "meta/SettingsManager.h"
#include "player/Player.h"
#include "results/ResultManager.h"
#include "assembly/GameScene.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFirstResultGift = 10;

struct Folder : TempFolder {
    Folder() : TempFolder("run-end-test") {}
    // What a relaunch after a kill would read: the file as it is now.
    float CoinsOnDisk() const {
        engine::SaveStore store(path);
        store.Load();
        return store.GetFloat("Coin", -1);
    }
};

// The game on a save folder, past the title's intro.
struct Game {
    engine::Scene scene;

    explicit Game(const fs::path& folder) {
        BuildGameScene(scene, GAME_ASSET_DIR);
        for (const auto& object : scene.objects())
            if (auto* save = object->GetComponent<SaveManager>())
                save->store = std::make_shared<engine::SaveStore>(folder);
        scene.FinishLoading();
        Frames(600);
    }
    ~Game() { engine::Time::SetTimeScale(1); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    bool Click(const std::string& name) {
        const bool clicked = scene.System<engine::UiSystem>().ClickButton(name);
        Frames(1);
        return clicked;
    }
    bool Shown(const std::string& name) const {
        for (const auto& object : scene.objects())
            if (object->name == name) return object->activeInHierarchy();
        return false;
    }

    // A run with the shaman in which the hero picks up `coins` coins, then paused and given up.
    void GiveUpARunWith(int coins) {
        ASSERT_TRUE(Click("OpenCharacterSelect"));
        ASSERT_TRUE(Click("ShamanBox"));
        ASSERT_TRUE(Click("GameStartButton"));
        Frames(60);
        for (int i = 0; i < coins; ++i)
            ResultManager::Inst->GetCoinCount();
        ASSERT_TRUE(Click("PauseButton"));
        ASSERT_TRUE(Click("GiveUpButton"));
        ASSERT_TRUE(Click("GiveUpConfirmButton"));
    }
};

TEST(RunEnd, GivingUpAsksFirstThenEndsTheRunAsADeathDoes) {
    Folder folder;
    Game game(folder.path);
    EXPECT_TRUE(game.Click("OpenSettings"));
    EXPECT_FALSE(game.Shown("GiveUpButton")) << "Give up offered on the title";
    EXPECT_TRUE(game.Click("OkButton"));

    ASSERT_TRUE(game.Click("OpenCharacterSelect"));
    ASSERT_TRUE(game.Click("ShamanBox"));
    ASSERT_TRUE(game.Click("GameStartButton"));
    game.Frames(60);
    ASSERT_TRUE(game.Click("PauseButton"));
    ASSERT_TRUE(game.Click("GiveUpButton"));
    EXPECT_TRUE(game.Shown("GiveUpConfirm"));
    // Thinking better of it: the run stays paused, then goes on.
    ASSERT_TRUE(game.Click("KeepPlayingButton"));
    EXPECT_FALSE(game.Shown("GiveUpConfirm"));
    EXPECT_TRUE(SettingsManager::Inst->isOpen());
    // Esc or the pad's B on the question keeps playing; the pause window stays.
    ASSERT_TRUE(game.Click("GiveUpButton"));
    game.scene.System<engine::UiSystem>().focus().Back();
    game.Frames(1);
    EXPECT_FALSE(game.Shown("GiveUpConfirm"));
    EXPECT_TRUE(SettingsManager::Inst->isOpen());
    ASSERT_TRUE(game.Click("GiveUpButton"));
    EXPECT_TRUE(game.Click("OkButton"));  // the pause closes with its confirmation
    EXPECT_FALSE(game.Shown("GiveUpConfirm"));
    EXPECT_FALSE(GameManager::Inst->player->isDead);

    ASSERT_TRUE(game.Click("PauseButton"));
    ASSERT_TRUE(game.Click("GiveUpButton"));
    ASSERT_TRUE(game.Click("GiveUpConfirmButton"));
    EXPECT_TRUE(GameManager::Inst->player->isDead);
    EXPECT_FALSE(SettingsManager::Inst->isOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(game.Shown("GameOver"));
    game.Frames(180);
    ASSERT_TRUE(game.Click("gameOverButton"));
    game.Frames(600);
    EXPECT_TRUE(game.Shown("adButton")) << "the first result's advert offer";
    ASSERT_TRUE(game.Click("gotoTitleButton"));
    ASSERT_EQ(ResultManager::Inst->statistics.finishedRuns.size(), 1u);
    EXPECT_FLOAT_EQ(GameManager::Inst->purse.coins(), kFirstResultGift);
}

TEST(RunEnd, TheRunsCoinsAreSavedFromTheGameOverPanelOn) {
    const float due = kFirstResultGift + 7;
    enum class Leave { Kill, Background, Quit };
    for (const bool onResult : {false, true}) {
        for (const Leave leave : {Leave::Kill, Leave::Background, Leave::Quit}) {
            SCOPED_TRACE(std::string(onResult ? "result screen, " : "game-over panel, ") +
                         (leave == Leave::Kill ? "kill" : leave == Leave::Background ? "background" : "quit"));
            Folder folder;
            {
                Game game(folder.path);
                game.GiveUpARunWith(7);
                ASSERT_TRUE(game.Shown("GameOver"));
                if (onResult) {
                    game.Frames(180);
                    ASSERT_TRUE(game.Click("gameOverButton"));
                    game.Frames(30);
                    ASSERT_TRUE(game.Shown("ResultVeil"));
                }
                EXPECT_FLOAT_EQ(GameManager::Inst->purse.coins(), due);
                if (leave == Leave::Background) SaveManager::Inst->OnApplicationPause();
                if (leave == Leave::Quit) SaveManager::Inst->OnApplicationQuit();
                EXPECT_FLOAT_EQ(folder.CoinsOnDisk(), due);
            }
            Game relaunched(folder.path);
            EXPECT_FLOAT_EQ(GameManager::Inst->purse.coins(), due);
            EXPECT_EQ(GameManager::Inst->coinText->text, std::to_string(static_cast<int>(due)));
            EXPECT_TRUE(ResultManager::Inst->screen.isFirstPlay) << "the gift would come twice";
        }
    }
}

}  // namespace
