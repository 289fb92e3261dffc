/*
 * Turns the three sliders into sound volumes and a camera depth, and runs the settings window as a
 * pause during play. The Change methods copy slider values out; Update then applies the depth to
 * the camera each frame, answers the pause command and shows or hides the pause button. No open or
 * paused flag is stored: the state is read from whether the window and the title canvas are
 * active, and from the run and hero flags.
 */
#include "meta/SettingsManager.h"

#include <algorithm>
#include <cmath>

#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "core/RunSteps.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"

namespace {

void PlaySE(SEClip clip) {
    if (SoundManager::Inst) SoundManager::Inst->PlaySE(clip);
}

void SetSprite(const engine::Ref<engine::UiImage>& image, const engine::Sprite& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

void SettingsManager::Init() {
    ChangeSEVolume();
    ChangeBGMVolume();
    ChangeCameraPosition();
}

void SettingsManager::ChangeSEVolume() {
    // Without a slider or a sound manager the volume keeps its value.
    if (seSlider && SoundManager::Inst) SoundManager::Inst->seVolume = seSlider->value();
}

void SettingsManager::ChangeBGMVolume() {
    if (bgmSlider && SoundManager::Inst) SoundManager::Inst->bgmVolume = bgmSlider->value();
}

void SettingsManager::ChangeCameraPosition() {
    if (!cameraSlider) return;
    // The fraction is dropped towards zero, then the result is held between the two bounds. With
    // far at -20 and near at -10, a slider at -12.7 gives -12, one at -25 gives -20 and one at -3
    // gives -10.
    const auto v = static_cast<std::int32_t>(std::trunc(cameraSlider->value()));
    cameraPosition = std::min(nearCameraPos, std::max(farCameraPos, v));
}

void SettingsManager::Update() {
    // Closing works wherever the window is open, but opening goes through PauseRun, so on the
    // title this command opens nothing.
    if (engine::Input::GetCommandDown(engine::Command::Pause)) {
        if (isOpen())
            CloseSettings();
        else
            PauseRun();
    }
    // Comes after the command, so the button already matches a window opened or closed in this
    // frame.
    EX_SceneObject::SetActiveSelf(pauseButton.get(), RunUnderWay() && !isOpen());

    if (!GameManager::Inst || !GameManager::Inst->cameraMain) return;
    engine::SceneObject& camera = GameManager::Inst->cameraMain->sceneObject();
    const engine::Vec3 at = camera.position();
    // Only the depth is replaced; x and y stay, because during a run the camera travels with the
    // hero.
    camera.SetPosition({at.x, at.y, static_cast<float>(cameraPosition)});
}

bool SettingsManager::OnTitle() const {
    return titleCanvas && titleCanvas->activeSelf();
}

// A run has started, the title is not showing and the hero still stands: not the game-over
// window nor the results.
bool SettingsManager::RunUnderWay() const {
    if (OnTitle() || !GameManager::Inst || !GameManager::Inst->isGameStart) return false;
    const Player* hero = GameManager::Inst->player.get();
    // A hero that is not there counts as standing; only a dead one ends the run here.
    return !(hero && hero->isDead);
}

bool SettingsManager::isOpen() const {
    return settings && settings->activeSelf();
}

void SettingsManager::PauseRun() {
    if (RunUnderWay() && !isOpen()) OpenSettings();
}

void SettingsManager::OpenSettings() {
    // On the title there is no run to halt, so time keeps going.
    if (!OnTitle()) engine::Time::SetTimeScale(0);
    // Dresses the window before it is shown, since the look depends on where it opens.
    SettingsViewChanger();
    EX_SceneObject::SetActiveSelf(settings.get(), true);
    EX_SceneObject::SetActiveSelf(dontTouchPanel.get(), true);
    PlaySE(SEClip::TitleButtonEnabled);
}

void SettingsManager::CloseSettings() {
    // Time returns to 1 whatever the scale was before the window opened.
    engine::Time::SetTimeScale(1);
    EX_SceneObject::SetActiveSelf(settings.get(), false);
    EX_SceneObject::SetActiveSelf(dontTouchPanel.get(), false);
    PlaySE(SEClip::TitleButtonEnabled);
}

void SettingsManager::SettingsViewChanger() {
    const bool title = OnTitle();
    SetSprite(settingsBackground, title ? greenButton : blueWindow);
    for (const auto* handle : {&seHandle, &bgmHandle, &cameraHandle})
        SetSprite(*handle, title ? greenGemHandle : redGemHandle);
    SetSprite(okButton, title ? greenButton : blueButton);
}

// Lists each Ref of the class, so that a cloned manager points at the cloned objects; a new Ref
// field needs its line here. The sprites are not scene objects and stay as they are.
void SettingsManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(settings);
    map.Remap(dontTouchPanel);
    map.Remap(seSlider);
    map.Remap(bgmSlider);
    map.Remap(cameraSlider);
    map.Remap(titleCanvas);
    map.Remap(settingsBackground);
    map.Remap(seHandle);
    map.Remap(bgmHandle);
    map.Remap(cameraHandle);
    map.Remap(okButton);
    map.Remap(pauseButton);
}

void SettingsManager::ManagerAwake() {
    RunSteps::cameraOnHero = [] {
        const GameManager& game = *GameManager::Inst;
        engine::SceneObject& camera = game.cameraMain->sceneObject();
        engine::SceneObject& hero = game.player->sceneObject();
        camera.SetPosition({0, 0, static_cast<float>(SettingsManager::Inst->cameraPosition)});
        hero.SetPosition({0, 0, 0});
        // Attached only after both have been placed at x 0, y 0; from then on the camera moves
        // along with the hero.
        camera.SetParent(&hero, true);
    };
}
