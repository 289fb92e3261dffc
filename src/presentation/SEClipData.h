#pragma once
// One row of the sound-effect table: the sound that serves a key. A row may lack its sound; the
// sound manager then logs it when the key is asked for.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "presentation/SEClip.h"

struct SEClipData {
    std::string description;  // the designer's note, never read by the game
    SEClip key{};
    std::shared_ptr<const engine::AudioClip> soundFile;
};
