#pragma once
// A sound on a scene object: a clip and how to play it, on a voice of the mixer.
//
//   auto& music = object.AddComponent<engine::AudioSource>();
//   music.clip = titleLoop;
//   music.loop = true;
//   music.Play();                 // always from the start
//   music.volume = 0.4f;          // reaches the playing sound at the mixer's next Advance
//   if (!effect.isPlaying()) ...  // free for the next sound effect
//
// A source plays one sound at a time; Play while playing starts over. Clip and loop take effect at
// the next Play; volume and pitch also change a sound already playing. When the mixer has no free
// voice, Play drops the sound and isPlaying stays false. A clone copies the settings, not the sound
// playing. Disabling or removing the source stops its sound.
//
// Sources use AudioMixer::Default() unless given a mixer (tests give their own). In a scene, the
// scene's AudioClock moves their sounds on each frame; a source outside a scene relies on whoever
// owns its mixer to call Advance.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public CloneableAs<AudioSource, Component> {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    explicit AudioSource(AudioMixer& mixer = AudioMixer::Default()) : mixer_(&mixer) {}
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void Play();
    void Stop();
    bool isPlaying() const;

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }

private:
    AudioMixer* mixer_;
    VoiceId voice_;
};

}  // namespace engine
