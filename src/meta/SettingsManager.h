#pragma once
// The settings window: the effect and music volumes and the camera distance. It opens from the
// title and during play; opened during play it pauses the game (time scale 0) until it is closed.
// It wears one look on the title and another in play. Every frame it holds the camera at the
// chosen depth, so a slider change shows at once, even while the game is paused.
//
//   SettingsManager::Inst->OpenSettings();   // the title's Settings button, the pause button, Esc
//   SettingsManager::Inst->PauseRun();       // the app went to the background
//
// The pause command (a pad's start; Esc when no window took it to close) opens the window during a
// run and closes it when open; over the game-over window or the results it opens nothing.

#include <cstdint>

#include "framework/SingletonManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"

class SettingsManager : public SingletonManager<SettingsManager> {
public:
    engine::Ref<engine::SceneObject> settings;        // the window
    engine::Ref<engine::SceneObject> dontTouchPanel;  // keeps touches from what lies behind it
    // The camera's depth in world units; every run puts the camera there.
    std::int32_t cameraPosition{};
    std::int32_t nearCameraPos{};  // the nearest depth allowed (the upper bound)
    std::int32_t farCameraPos{};   // the farthest depth allowed (the lower bound)
    engine::Ref<engine::UiSlider> seSlider;
    engine::Ref<engine::UiSlider> bgmSlider;
    engine::Ref<engine::UiSlider> cameraSlider;
    engine::Ref<engine::SceneObject> titleCanvas;  // active on the title, inactive in play
    engine::Ref<engine::UiImage> settingsBackground;
    engine::Ref<engine::UiImage> seHandle;
    engine::Ref<engine::UiImage> bgmHandle;
    engine::Ref<engine::UiImage> cameraHandle;
    engine::Ref<engine::UiImage> okButton;
    engine::Sprite blueWindow;      // background in play
    engine::Sprite redGemHandle;    // handles in play
    engine::Sprite greenGemHandle;  // handles on the title
    engine::Sprite greenButton;     // background and close button on the title
    engine::Sprite blueButton;      // close button in play
    // The pause button of the battle screen: shown in play while the window is closed.
    engine::Ref<engine::SceneObject> pauseButton;

    void Init();
    void ChangeSEVolume();
    void ChangeBGMVolume();
    void ChangeCameraPosition();
    void OpenSettings();
    void CloseSettings();
    // Opens the window as a pause if a run is under way (the hero standing) and it is not open yet.
    void PauseRun();
    bool isOpen() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;
    void Update() override;

private:
    bool OnTitle() const;
    bool RunUnderWay() const;
    void SettingsViewChanger();
};
