/*
 * Builds the run's screens as separate canvases whose sort orders decide what covers what, and
 * gives the game manager the objects it will show and hide. BuildHud makes the HUD canvas with the
 * joystick first, then has BuildGameOver and BuildStartPanel add theirs. Only the canvas and the
 * joystick are returned, because other builders need them; the rest is reached through the game
 * manager.
 */
#include "assembly/HudBuilder.h"

#include <string>

#include "core/GameManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/VerticalAnimation.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// A higher number is drawn over a lower one: floating texts at 40 stay visible over the game-over
// window at 30, and the start panel at 100 covers them all. The gaps leave room for canvases in
// between.
constexpr int kHudSortOrder = 10;
constexpr int kGameOverSortOrder = 30;
constexpr int kMostForwardSortOrder = 40;
constexpr int kStartSortOrder = 100;

// The 9-slice window art: 8 sprite pixels of rim on every side.
constexpr engine::UiImage::Border kPanelBorder{8, 8, 8, 8};

void BuildGameOver(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                   GameManager& game) {
    engine::SceneObject& canvas =
        UiBuilder::Canvas(scene, "GameOverCanvas", kGameOverSortOrder).sceneObject();
    // With no sprite the image is a plain sheet of colour over the whole canvas. It is also the
    // root of the game-over screen: the window art, the title and the button are its children.
    engine::UiImage& veil = UiBuilder::Image(scene, "GameOver", canvas, UiRect::Fill(), nullptr);
    veil.color = SceneJson::GetColor(data, "veilColor");
    engine::SceneObject& window = veil.sceneObject();
    UiBuilder::Sliced(scene, "GameOverWindow", window, UiRect::Read(Section(data, "window")),
                      sprites.Find("panel"), kPanelBorder, SceneJson::Get<float>(data, "borderScale"));

    const json& title = Section(data, "title");
    engine::UiText& label =
        UiBuilder::Text(scene, "GameOverTitle", window, UiRect::Read(title),
                        SceneJson::Get<std::string>(title, "text"), SceneJson::Get<float>(title, "fontSize"));
    label.bold = true;
    label.color = SceneJson::GetColor(title, "color");
    auto& bob = label.sceneObject().AddComponent<VerticalAnimation>();
    bob.moveY = SceneJson::Get<float>(title, "bobY");
    bob.duration = SceneJson::Get<float>(title, "bobDuration");
    bob.ease = SceneJson::GetEase(title, "bobEase");

    const json& button = Section(data, "button");
    engine::UiButton& next = UiBuilder::Button(
        scene, "gameOverButton", window, UiRect::Read(button), sprites.Find("button"),
        SceneJson::Get<std::string>(button, "label"), SceneJson::Get<float>(button, "fontSize"));
    // The manager is looked up when the button is pressed, so the listener holds no reference to
    // the one passed in here.
    next.onClick.AddListener([] { GameManager::Inst->GameOverButton(); });

    game.gameOver = &window;
    // The button is handed over apart from the window because it appears later than the window
    // does.
    game.gameOverButton = &next.sceneObject();
    game.showGameOverButtonTime = SceneJson::Get<float>(data, "showGameOverButtonTime");
    // Switching off the veil hides everything built under it in one step.
    window.SetActive(false);
}

void BuildStartPanel(engine::Scene& scene, const json& data, GameManager& game) {
    engine::Canvas& canvas = UiBuilder::Canvas(scene, "StartCanvas", kStartSortOrder);
    engine::UiImage& panel =
        UiBuilder::Image(scene, "StartPanel", canvas.sceneObject(), UiRect::Fill(), nullptr);
    panel.color = SceneJson::GetColor(data, "color");
    // Unlike the game-over window, this panel is left active, so it covers the screen from the
    // start.
    game.startPanel = &panel.sceneObject();
}

}  // namespace

Hud BuildHud(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
             GameManager& gameManager) {
    engine::SceneObject& canvas = UiBuilder::Canvas(scene, "HudCanvas", kHudSortOrder).sceneObject();
    engine::FloatingJoystick& joystick =
        UiBuilder::Joystick(scene, canvas, sprites, UiBuilder::JoystickLook::Read(Section(data, "joystick")));
    BuildGameOver(scene, Section(data, "gameOver"), sprites, gameManager);
    gameManager.mostForwardCanvas =
        &UiBuilder::Canvas(scene, "MostForwardCanvas", kMostForwardSortOrder).sceneObject();
    BuildStartPanel(scene, Section(data, "startPanel"), gameManager);
    // Both members refer to objects the scene owns, so the Hud must not be used after the scene is
    // gone.
    return {canvas, joystick};
}
