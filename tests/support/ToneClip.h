#pragma once
// A steady tone at half level, for tests that play music and sounds without sound files.
//
//   sound->seClipList = {{"", SEClip::AirDrop, ToneClip("call", 0.5f)}};

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

inline std::shared_ptr<const engine::AudioClip> ToneClip(const std::string& name, float seconds) {
    return std::make_shared<const engine::AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate), 0.5f));
}
