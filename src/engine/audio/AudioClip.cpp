/*
 * Takes over the name and samples by move and derives the length from the sample count: 22050
 * samples last 0.5 seconds.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(samples_.size()) / kSampleRate);
}

}  // namespace engine
