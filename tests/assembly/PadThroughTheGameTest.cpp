// The whole game with a pad alone, no pointer at all: title, character choice, a run steered with
// the stick and paused with start, game over, the results and back to the title, then the shop's
// two pages and a talent bought, and every settings slider. The pad is SDL's own virtual
// controller, so its presses take the path a real pad's take (SDL's events, Input, the focus).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "core/TitleManager.h"
#include "engine/ads/AdCard.h"
#include "engine/ads/AdSdk.h"
#include "engine/app/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/MenuNavigation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "meta/PowerUpManager.h"
#include "meta/SettingsManager.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "results/ResultManager.h"
#include "assembly/GameScene.h"
#include "support/VirtualPad.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct PadGame {
    VirtualPad pad;
    engine::Scene scene;
    engine::UiSystem& ui = scene.System<engine::UiSystem>();

    PadGame() {
        engine::Input::Reset();
        BuildGameScene(scene, GAME_ASSET_DIR);
        engine::AdCard::Build(scene);
        scene.FinishLoading();
    }

    // One frame as the app runs it: SDL's events, the menus, the scene.
    void Frame() {
        engine::Input::BeginFrame();
        engine::EventPump::Drain(ui);
        engine::AdSdk::Instance().Update(kFrame);
        engine::MenuNavigation::Step(ui, kFrame);
        scene.Frame(kFrame);
        ui.Layout();
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            Frame();
    }
    void Press(SDL_GameControllerButton button) {
        pad.Button(button, true);
        Frame();
        pad.Button(button, false);
        Frame();
    }
    // Waits until `done` holds, up to `seconds` of play.
    template <class Done>
    bool Until(Done done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    std::string Focused() {
        engine::Component* c = ui.focus().Current();
        return c ? c->sceneObject().name : "";
    }
    static engine::Vec2 ScreenCentre(const engine::SceneObject& object) {
        const auto* rt = object.GetComponent<engine::RectTransform>();
        const engine::RectF r = rt->rect();
        return rt->LocalToScreen({r.x + r.w / 2, r.y + r.h / 2});
    }
    engine::SceneObject& Shown(const std::string& name) {
        for (const auto& o : scene.objects())
            if (o->name == name && o->activeInHierarchy()) return *o;
        throw std::runtime_error("nothing shown named " + name);
    }
    // Walks the focus to the widget with the d-pad, a step at a time towards it.
    void FocusOn(const std::string& name) {
        for (int step = 0; step < 12 && Focused() != name; ++step) {
            engine::Component* now = ui.focus().Current();
            ASSERT_NE(now, nullptr) << "no focus on the way to " << name;
            const engine::Vec2 d = ScreenCentre(Shown(name)) - ScreenCentre(now->sceneObject());
            Press(std::fabs(d.x) > std::fabs(d.y)
                      ? (d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                      : (d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP));
        }
        ASSERT_EQ(Focused(), name);
    }
    void PressOn(const std::string& name) {
        FocusOn(name);
        Press(SDL_CONTROLLER_BUTTON_A);
    }
};

TEST(PadThroughTheGame, TitleRunResultsAndABoughtTalentWithThePadAlone) {
    PadGame g;
    GameManager& game = *GameManager::Inst;
    game.defaultLife = 1;  // the first enemy to reach the hero ends the run
    ASSERT_TRUE(g.Until([] { return TitleManager::Inst->titleCanvas->activeSelf(); }, 5));
    g.Seconds(8);  // the intro

    g.Press(SDL_CONTROLLER_BUTTON_A);  // the first press shows the focus, on the title's first button
    EXPECT_EQ(g.Focused(), "OpenCharacterSelect");
    g.Press(SDL_CONTROLLER_BUTTON_A);
    PlayerManager& players = *PlayerManager::Inst;
    ASSERT_TRUE(players.characterSelectWindow->activeSelf());
    g.Press(SDL_CONTROLLER_BUTTON_B);  // back closes the character window
    EXPECT_FALSE(players.characterSelectWindow->activeSelf());
    EXPECT_EQ(g.Focused(), "OpenCharacterSelect");
    g.Press(SDL_CONTROLLER_BUTTON_A);
    g.PressOn("ShamanBox");
    g.PressOn("GameStartButton");
    ASSERT_TRUE(g.Until([&] { return game.player->sceneObject().activeInHierarchy(); }, 2));
    EXPECT_EQ(g.Focused(), "");  // the battle screen takes no focus: the stick is the hero's

    Player& hero = *game.player;
    const float startX = hero.sceneObject().position().x;
    g.pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    g.Seconds(0.5f);
    g.pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_GT(hero.sceneObject().position().x, startX + 1);

    SettingsManager& settings = *SettingsManager::Inst;
    g.Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(settings.isOpen());
    g.Press(SDL_CONTROLLER_BUTTON_B);  // back closes the pause
    EXPECT_FALSE(settings.isOpen());

    ASSERT_TRUE(g.Until([&] { return hero.isDead; }, 120));
    ASSERT_TRUE(g.Until([&] { return game.gameOverButton->activeInHierarchy(); }, 10));
    g.Press(SDL_CONTROLLER_BUTTON_START);  // no pause over the game-over window
    g.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(settings.isOpen());
    EXPECT_EQ(g.Focused(), "gameOverButton");
    g.Press(SDL_CONTROLLER_BUTTON_A);

    ResultManager& result = *ResultManager::Inst;
    ASSERT_TRUE(g.Until([&] { return result.screen.gotoTitleButton->activeInHierarchy(); }, 30));
    g.Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(settings.isOpen());
    g.PressOn("gotoTitleButton");
    // An interstitial advert may come first: B closes it once it may be closed.
    ASSERT_TRUE(g.Until(
        [&] {
            if (engine::AdSdk::Instance().CanClose()) g.Press(SDL_CONTROLLER_BUTTON_B);
            return TitleManager::Inst->titleCanvas->activeSelf() && !engine::AdSdk::Instance().IsShowing();
        },
        60));
    g.Seconds(8);

    game.purse.Set(5000);  // whatever the run earned, enough for any talent
    PowerUpManager& shop = *PowerUpManager::Inst;
    g.PressOn("OpenPowerUp");
    ASSERT_TRUE(shop.powerUpWindow->activeSelf());
    g.PressOn("NextButton");
    EXPECT_EQ(shop.currentCharacterName, CharacterName::Shaman);
    g.PressOn("PrevButton");
    EXPECT_EQ(shop.currentCharacterName, CharacterName::BattlePriest);
    g.PressOn("NextButton");
    g.PressOn("PowerUpBox1");
    const int talent = shop.currentPowerUpData.powerUpID;
    const int before = shop.powerUpLevelList2[static_cast<std::size_t>(talent)];
    g.PressOn("BuyButton");
    EXPECT_EQ(shop.powerUpLevelList2[static_cast<std::size_t>(talent)], before + 1);
    EXPECT_LT(game.purse.coins(), 5000);
    g.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(shop.powerUpWindow->activeSelf());
    EXPECT_EQ(g.Focused(), "OpenPowerUp");  // back where it left the title

    g.PressOn("OpenSettings");
    ASSERT_TRUE(settings.isOpen());
    for (const char* name : {"SESlider", "BGMSlider", "CameraSlider"}) {
        g.FocusOn(name);
        engine::UiSlider& slider = *g.Shown(name).GetComponent<engine::UiSlider>();
        const float value = slider.value();
        g.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        EXPECT_NE(slider.value(), value) << name;
    }
    g.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(settings.isOpen());
}

}  // namespace
