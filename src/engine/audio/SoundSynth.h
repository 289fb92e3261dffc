#pragma once
// Sound effects made from a handful of numbers, so a hit, a pickup and a level-up are told apart by
// ear without a single sample file:
//
//   engine::SynthParams coin;
//   coin.wave = engine::Wave::Square;
//   coin.startPitch = coin.endPitch = 988;
//   coin.arpeggioTime = 0.06f;   // the "bling": a jump up a fifth after 60 ms
//   coin.arpeggioRatio = 1.5f;
//   auto clip = engine::SoundSynth::Render("GetCoin", coin);
//
// The sound lasts attack + sustain + decay seconds. The pitch glides from startPitch to endPitch
// over the whole sound (evenly in musical steps), wobbles by the vibrato and jumps at the arpeggio
// time. Rendering is deterministic: the same parameters, seed included, give the same clip.
// Out-of-range values are pulled into range (times to 0..kMaxSeconds, pitches to 1..20000 Hz).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Oscillator.h"

namespace engine {

struct SynthParams {
    Wave wave = Wave::Square;
    float startPitch = 440;   // Hz at the start
    float endPitch = 440;     // Hz at the end
    float attack = 0.01f;     // seconds rising from silence to full level
    float sustain = 0.05f;    // seconds at full level
    float decay = 0.15f;      // seconds falling back to silence
    float duty = 0.5f;        // square only: fraction of each cycle spent high
    float vibratoDepth = 0;   // pitch wobble as a fraction of the pitch (0.05: +-5 %)
    float vibratoSpeed = 6;   // wobbles per second
    float noiseMix = 0;       // 0: the pure wave .. 1: only white noise
    float volume = 0.5f;      // peak level, 0..1
    float arpeggioTime = 0;   // seconds from the start to the pitch jump; 0: no jump
    float arpeggioRatio = 1;  // pitch factor after the jump (1.5: a fifth up, 2: an octave)
    std::uint64_t seed = 1;   // noise seed
};

class SoundSynth {
public:
    static constexpr float kMaxSeconds = 10;

    static std::shared_ptr<const AudioClip> Render(const std::string& name, const SynthParams& params);
};

}  // namespace engine
