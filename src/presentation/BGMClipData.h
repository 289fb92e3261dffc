#pragma once
// One row of the music table: the loop that serves a key. A row may lack its sound; the sound
// manager then logs it when the key is asked for.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "presentation/BGMClip.h"

struct BGMClipData {
    std::string description;  // the designer's note, never read by the game
    BGMClip key{};
    std::shared_ptr<const engine::AudioClip> soundFile;
};
