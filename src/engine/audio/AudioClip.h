#pragma once
// A sound held in memory: mono float samples in [-1, 1] at AudioClip::kSampleRate, never changed
// once made. Sources share a clip through a shared_ptr:
//
//   std::shared_ptr<const engine::AudioClip> clip =
//       std::make_shared<const engine::AudioClip>("beep", std::move(samples));
//   float seconds = clip->length();
//
// The game's sound effects come from SoundSynth and its music loops from MusicSequencer.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t sampleCount() const { return samples_.size(); }
    // Seconds at pitch 1.
    float length() const;

private:
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace engine
