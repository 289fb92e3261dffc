/*
 * Next reads the wave at the current phase and only then advances it, so a pitch change bends the
 * wave without a jump in phase.
 */
#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

Oscillator::Oscillator(Wave wave, float duty, std::uint64_t seed)
    : wave_(wave), duty_(std::min(0.99f, std::max(0.01f, duty))), random_(seed) {
    // Gives the first noise cycle a level, since Next draws a new one only when the phase wraps.
    held_ = WhiteNoise();
}

float Oscillator::WhiteNoise() {
    return random_.Next01() * 2.0f - 1.0f;
}

float Oscillator::Next(double hz) {
    const float p = static_cast<float>(phase_);
    float value = 0;
    switch (wave_) {
        case Wave::Square:
            value = p < duty_ ? 1.0f : -1.0f;
            break;
        case Wave::Saw:
            value = 2.0f * p - 1.0f;
            break;
        case Wave::Triangle:
            value = 1.0f - 4.0f * std::abs(p - 0.5f);
            break;
        case Wave::Sine:
            value = std::sin(2.0f * std::numbers::pi_v<float> * p);
            break;
        case Wave::Noise:
            value = held_;
            break;
    }
    phase_ += hz / AudioClip::kSampleRate;
    if (phase_ >= 1.0) {
        // Subtracting the floor handles several cycles in one step: 2.3 becomes 0.3.
        phase_ -= std::floor(phase_);
        held_ = WhiteNoise();
    }
    return value;
}

}  // namespace engine
