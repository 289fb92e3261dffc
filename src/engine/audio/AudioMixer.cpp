#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/Log.h"

namespace engine {

namespace {
constexpr double kSampleRate = AudioClip::kSampleRate;
constexpr float kMaxOfflineSeconds = 600;

// std::max(0, NaN) is 0: a broken value silences or holds a voice, never corrupts the mix.
float NonNegative(float value) {
    return std::max(0.0f, value);
}

// Moves a play position on by step samples through a clip of length samples; false when a
// one-shot has run out.
bool MoveOn(double& position, double step, std::size_t length, bool loop) {
    position += step;
    if (position < static_cast<double>(length)) return true;
    if (!loop) return false;
    // The remainder keeps the fraction, so a loop doesn't slip in time: with length 100, 99.5 plus
    // a step of 3 goes to 2.5. It also copes with a step longer than the clip, as 250 lands on 50.
    position = std::fmod(position, static_cast<double>(length));
    return true;
}
}  // namespace

AudioMixer::AudioMixer(int voiceCount) : voices_(static_cast<std::size_t>(std::max(1, voiceCount))) {}

// The callback uses voices_ and mutex_ through a raw pointer to this mixer, so the device has to
// close before those members are destroyed.
AudioMixer::~AudioMixer() {
    CloseDevice();
}

AudioMixer& AudioMixer::Default() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioMixer::OpenDevice() {
    if (device_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no sound system (") + SDL_GetError() + "), playing silent");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &AudioMixer::OnAudioThread;
    wanted.userdata = this;
    // No allowed changes: SDL converts our mono float stream to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        Log::Info(std::string("audio: no sound device (") + SDL_GetError() + "), playing silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceSamplesMixed_ = 0;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// Must not be called with mutex_ held: closing waits for the callback, which may itself be waiting
// for that mutex.
void AudioMixer::CloseDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // returns once the audio thread has left the callback
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::LockDevice() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void AudioMixer::UnlockDevice() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, VoiceSettings settings, VoiceLink link) {
    if (!clip || clip->sampleCount() == 0) return {};
    std::lock_guard lock(mutex_);
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.playing; });
    if (free == voices_.end()) return {};
    free->clip.swap(clip);  // the slot's old clip leaves with the parameter, after the lock
    free->settings = {NonNegative(settings.volume), NonNegative(settings.pitch), settings.loop};
    free->link = link;
    free->position = 0;
    free->playing = true;
    // A slot's first playback is generation 1 and its next is 2, so an id holding 1 stops matching
    // as soon as the slot is reused.
    ++free->generation;
    return {static_cast<std::uint32_t>(free - voices_.begin()), free->generation};
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->playing = false;
}

bool AudioMixer::isPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v && v->playing;
}

void AudioMixer::Advance(float seconds) {
    const double samples = NonNegative(seconds) * kSampleRate;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        // This skip also guards the link pointers below: a stopped voice's owner may be gone, as
        // AudioSource stops its voice in its destructor.
        if (!v.playing) continue;
        if (v.link.volume) v.settings.volume = NonNegative(*v.link.volume);
        if (v.link.pitch) v.settings.pitch = NonNegative(*v.link.pitch);
        if (device_ == 0) {
            v.playing =
                MoveOn(v.position, samples * v.settings.pitch, v.clip->sampleCount(), v.settings.loop);
        }
    }
}

std::vector<float> AudioMixer::RenderOffline(float seconds) {
    const float clamped = std::min(kMaxOfflineSeconds, NonNegative(seconds));
    std::vector<float> out(static_cast<std::size_t>(std::lround(clamped * kSampleRate)));
    std::lock_guard lock(mutex_);
    MixLocked(out.data(), out.size());
    return out;
}

void AudioMixer::OnAudioThread(void* mixer, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<AudioMixer*>(mixer);
    std::lock_guard lock(self.mutex_);
    const std::size_t samples = static_cast<std::size_t>(bytes) / sizeof(float);
    self.MixLocked(reinterpret_cast<float*>(stream), samples);
    self.deviceSamplesMixed_ += samples;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
    // std::as_const selects the const overload; without it this function would call itself without
    // end.
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
    if (voice.index >= voices_.size()) return nullptr;
    const Voice& v = voices_[voice.index];
    return v.generation == voice.generation ? &v : nullptr;
}

void AudioMixer::MixLocked(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        const std::vector<float>& s = v.clip->samples();
        for (std::size_t i = 0; i < frames && v.playing; ++i) {
            const auto at = static_cast<std::size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(at));
            const float next = at + 1 < s.size() ? s[at + 1] : (v.settings.loop ? s[0] : 0.0f);
            out[i] += (s[at] + (next - s[at]) * frac) * v.settings.volume;
            v.playing = MoveOn(v.position, v.settings.pitch, s.size(), v.settings.loop);
        }
    }
    Limit(out, frames);
}

// Sounds stacking past full scale (three title buttons appearing at once, a crowd of hits) would
// be cut flat, which is heard as a crack. Instead the whole mix is turned down at once to just
// under full scale and comes back up over kLimiterRelease. Below the ceiling nothing changes.
void AudioMixer::Limit(float* out, std::size_t frames) {
    static const float release =
        std::exp(-1.0f / (kLimiterRelease * static_cast<float>(AudioClip::kSampleRate)));
    for (std::size_t i = 0; i < frames; ++i) {
        limiterLevel_ = std::max(std::fabs(out[i]), limiterLevel_ * release);
        if (limiterLevel_ > kLimiterCeiling) out[i] *= kLimiterCeiling / limiterLevel_;
    }
}

}  // namespace engine
