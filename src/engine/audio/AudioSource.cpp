#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClock.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : CloneableAs(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mixer_(other.mixer_) {}

// The voice reads this source's volume and pitch while it plays, so it must end with the source.
AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Awake() {
    scene().System<AudioClock>().Drive(*mixer_);
}

void AudioSource::Play() {
    mixer_->Stop(voice_);
    voice_ = mixer_->Play(clip, {volume, pitch, loop}, {&volume, &pitch});
}

void AudioSource::Stop() {
    mixer_->Stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    return mixer_->isPlaying(voice_);
}

}  // namespace engine
