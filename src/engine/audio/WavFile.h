#pragma once
// Writes mono sound to a 16-bit PCM .wav file, for listening to the game's synthesised sounds
// outside the game:
//
//   engine::AudioMixer mixer;
//   mixer.Play(clip, {});
//   engine::WavFile::Write("levelup.wav", mixer.RenderOffline(clip->length()),
//   engine::AudioClip::kSampleRate);
//
// Samples are clipped to [-1, 1]. Returns false (and logs a warning) when the file cannot be written.

#include <span>
#include <string>

namespace engine {

class WavFile {
public:
    static bool Write(const std::string& path, std::span<const float> samples, int sampleRate);
};

}  // namespace engine
