#pragma once
// Moves a scene's sounds on at the end of each frame: the mixers its audio sources play on are
// advanced by the frame's unscaled time, so sounds keep their pace while the game is paused.
//
// Audio sources sign their mixer up when they awaken; nothing else needs to call Advance:
//
//   scene.System<engine::AudioClock>();   // made on first use, one per scene
//
// Every mixer driven here must outlive the scene.

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scene.h"

namespace engine {

class AudioClock : public SceneSystem {
public:
    explicit AudioClock(Scene& scene) : scene_(scene) {}

    // Advances the mixer once per frame from now on (signing up twice changes nothing).
    void Drive(AudioMixer& mixer);
    void FrameEnd() override;

private:
    Scene& scene_;
    std::vector<AudioMixer*> mixers_;  // usually just AudioMixer::Default()
};

}  // namespace engine
