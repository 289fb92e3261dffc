#pragma once
// The software mixer: a fixed set of voices, each playing one clip, mixed into one mono stream.
//
//   engine::AudioMixer& mixer = engine::AudioMixer::Default();
//   mixer.OpenDevice();                       // false with no sound device: the game runs silent
//   engine::VoiceId v = mixer.Play(clip, {.volume = 0.8f, .pitch = 1.2f});
//   ...
//   mixer.Advance(unscaledDeltaTime);         // once per frame (a scene's AudioClock does this)
//   if (!mixer.isPlaying(v)) ...              // ended, stopped, or never started
//
// With a device open, SDL's audio thread mixes and moves the voices on. Without one (headless runs,
// tests, machines with no sound) Advance moves them on by the frame's time instead, so a sound ends
// on the same frame either way and pools of sources fill and free alike.
//
// Pitch resamples (linear interpolation): pitch 2 plays an octave up in half the time. Volume
// scales the samples; a sum of the voices louder than kLimiterCeiling turns the whole mix down to
// it at once, and the level recovers over kLimiterRelease seconds, so the output never clips.
//
// A VoiceId names one playback, not the slot: once that sound has ended and the slot plays
// something else, the old id reads as not playing and Stop on it does nothing.
//
// Playing allocates nothing: the voice slots are made up front and the clip is shared. When every
// slot is busy, Play returns an id that is not playing and the sound is dropped.
//
// Threads: call everything from the main thread; the voices are shared with the audio thread under
// a mutex held only briefly. The mixer must outlive its sources; close the device before SDL_Quit.

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct VoiceId {
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;
};

struct VoiceSettings {
    float volume = 1;  // 0 and up
    float pitch = 1;   // playback speed; 0 holds the sound where it is
    bool loop = false;
};

// Values the mixer re-reads at each Advance while the voice plays, so the owner's settings reach a
// sound already playing (a music volume slider is heard at once). Either may be null. The owner
// keeps them alive until the voice ends or is stopped.
struct VoiceLink {
    const float* volume = nullptr;
    const float* pitch = nullptr;
};

class AudioMixer {
public:
    static constexpr int kDefaultVoiceCount = 32;
    static constexpr float kLimiterCeiling = 0.99f;
    static constexpr float kLimiterRelease = 0.08f;

    explicit AudioMixer(int voiceCount = kDefaultVoiceCount);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The game's mixer, which audio sources use unless given another.
    static AudioMixer& Default();

    // Starts SDL audio (its own subsystem) and opens the default output. On failure the mixer
    // stays silent, logs one info line and returns false.
    bool OpenDevice();
    void CloseDevice();
    bool isDeviceOpen() const { return device_ != 0; }
    // The samples the device has mixed since it opened, and a hold on its thread between two of
    // its buffers: a test steps the game in time with the sound it records.
    std::uint64_t deviceSamplesMixed() const { return deviceSamplesMixed_.load(); }
    void LockDevice();
    void UnlockDevice();

    // Starts the clip from its beginning on the first free voice. A null or empty clip, or no free
    // voice, plays nothing.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, VoiceSettings settings, VoiceLink link = {});
    void Stop(VoiceId voice);
    bool isPlaying(VoiceId voice) const;
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    // Once per frame, with unscaled frame time: applies linked settings and, without a device,
    // moves every playing voice on by seconds * pitch and ends the ones that run out.
    void Advance(float seconds);

    // Mixes the next seconds of sound without a device (moving the voices on), for tests and for
    // writing sounds to files with WavFile. Meant for a mixer with no device open.
    std::vector<float> RenderOffline(float seconds);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // kept after the end until the slot plays again,
                                                // so the audio thread never frees a clip
        VoiceSettings settings;
        VoiceLink link;
        double position = 0;  // in clip samples
        bool playing = false;
        std::uint32_t generation = 0;
    };

    static void OnAudioThread(void* mixer, std::uint8_t* stream, int bytes);
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    // Adds the playing voices into out and moves them on; mutex_ must be held.
    void MixLocked(float* out, std::size_t frames);
    void Limit(float* out, std::size_t frames);

    std::vector<Voice> voices_;
    mutable std::mutex mutex_;
    std::uint32_t device_ = 0;  // the SDL device id; 0 while silent
    std::atomic<std::uint64_t> deviceSamplesMixed_{0};
    float limiterLevel_ = 0;  // the mix's recent peak, falling off over kLimiterRelease
};

}  // namespace engine
