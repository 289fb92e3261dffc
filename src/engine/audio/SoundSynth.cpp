/*
 * Render pulls the parameters into range, then builds the clip sample by sample: glide, arpeggio
 * and vibrato set the pitch, the Oscillator supplies tone and noise, and Envelope shapes the
 * level.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {
// std::max(lo, NaN) is lo, so a NaN from the data falls to the low end.
template <class T>
T InRange(T value, T lo, T hi) {
    return std::min(hi, std::max(lo, value));
}

// Level of the attack / sustain / decay envelope at time t.
float Envelope(float t, float attack, float sustain, float decay) {
    if (t < attack) return t / attack;
    if (t < attack + sustain) return 1.0f;
    return decay > 0 ? std::max(0.0f, 1.0f - (t - attack - sustain) / decay) : 0.0f;
}
}  // namespace

std::shared_ptr<const AudioClip> SoundSynth::Render(const std::string& name, const SynthParams& params) {
    const float attack = InRange(params.attack, 0.0f, kMaxSeconds);
    // Each time is limited to what the earlier ones leave: attack 6 and sustain 5 become 6 and 4,
    // with no decay.
    const float sustain = InRange(params.sustain, 0.0f, kMaxSeconds - attack);
    const float decay = InRange(params.decay, 0.0f, kMaxSeconds - attack - sustain);
    const float total = attack + sustain + decay;
    const double startPitch = InRange(params.startPitch, 1.0f, 20000.0f);
    const double endPitch = InRange(params.endPitch, 1.0f, 20000.0f);
    const float noiseMix = InRange(params.noiseMix, 0.0f, 1.0f);
    const float volume = InRange(params.volume, 0.0f, 1.0f);

    std::vector<float> samples(static_cast<std::size_t>(std::lround(total * AudioClip::kSampleRate)));
    Oscillator osc(params.wave, params.duty, params.seed);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / AudioClip::kSampleRate;
        // Equal times give equal pitch ratios, so 200 to 800 Hz passes 400 halfway. A total of 0
        // leaves no samples, so it never divides here.
        double hz = startPitch * std::pow(endPitch / startPitch, t / total);
        if (params.arpeggioTime > 0 && t >= params.arpeggioTime) hz *= params.arpeggioRatio;
        hz *= 1.0 + params.vibratoDepth * std::sin(2.0 * std::numbers::pi * params.vibratoSpeed * t);
        // A vibrato depth above 1 can push hz below zero; the clamp then holds the phase still.
        const float tone = osc.Next(InRange(hz, 0.0, 20000.0));
        // Noise is drawn even when noiseMix is 0, and Wave::Noise takes its levels from the same
        // generator, so skipping the draw would change that wave.
        const float mixed = tone * (1.0f - noiseMix) + osc.WhiteNoise() * noiseMix;
        samples[i] = mixed * Envelope(t, attack, sustain, decay) * volume;
    }
    return std::make_shared<const AudioClip>(name, std::move(samples));
}

}  // namespace engine
