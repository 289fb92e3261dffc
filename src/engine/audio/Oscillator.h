#pragma once
// The tone generator behind synthesised sound effects and music voices: one sample at a time at
// AudioClip::kSampleRate, with the pitch free to change from sample to sample.
//
//   engine::Oscillator osc(engine::Wave::Square, 0.25f, seed);
//   for (float& s : samples) s = osc.Next(440.0);
//
// Noise holds a fresh random level for each cycle of the pitch, so a noise note sounds low or
// high with its pitch (a thud, a hiss); WhiteNoise gives plain per-sample noise for mixing in.
// The same seed always gives the same noise.

#include <cstdint>

#include "engine/scene/Random.h"

namespace engine {

enum class Wave { Square, Saw, Triangle, Sine, Noise };

class Oscillator {
public:
    // duty: the fraction of each cycle a square wave spends high (clamped to 0.01..0.99).
    Oscillator(Wave wave, float duty, std::uint64_t seed);

    // The next sample in [-1, 1], then the phase moves on by one sample at hz.
    float Next(double hz);
    float WhiteNoise();

private:
    Wave wave_;
    float duty_;
    double phase_ = 0;  // position in the current cycle, [0, 1)
    float held_ = 0;    // the noise level of the current cycle
    SeededRandom random_;
};

}  // namespace engine
