/*
 * Keeps a list of distinct mixers and steps each by the scene's unscaled frame time in FrameEnd.
 */
#include "engine/audio/AudioClock.h"

#include <algorithm>

namespace engine {

void AudioClock::Drive(AudioMixer& mixer) {
    if (std::find(mixers_.begin(), mixers_.end(), &mixer) == mixers_.end()) mixers_.push_back(&mixer);
}

void AudioClock::FrameEnd() {
    for (AudioMixer* mixer : mixers_)
        mixer->Advance(scene_.clock().unscaledDeltaTime);
}

}  // namespace engine
