// The game's sound as a player hears it: a scripted minute (the title, then a shaman's run with the
// hero standing in the field) mixed by a real audio device, SDL's disk driver, which writes the
// mixed stream to a file. The game steps one device buffer of time per frame, so the file is the
// minute's sound. Checked: the music plays, a hit on an enemy, a gem picked up and a level-up are
// each heard, nothing clips, and each volume slider at 0 silences its part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/DebugManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "meta/SettingsManager.h"
#include "presentation/SoundManager.h"
#include "assembly/GameScene.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = engine::AudioClip::kSampleRate;
constexpr int kBuffer = 1024;  // the mixer's device buffer: one game frame each
constexpr float kStep = static_cast<float>(kBuffer) / kRate;
constexpr float kTitleSeconds = 10;

// One sound effect as it started: where in the stream, and how it was played.
struct Started {
    SEClip key{};
    std::uint64_t at = 0;
    std::shared_ptr<const engine::AudioClip> clip;  // kept past the scene
    float pitch = 1;
    float volume = 1;
};

struct Recorded {
    std::vector<float> mix;
    std::optional<std::uint64_t> musicAt;  // when the title music started
    std::vector<Started> effects;          // the first of each kind
};

std::optional<SEClip> KeyOf(const SoundManager& sound, const engine::AudioClip* clip) {
    for (const SEClipData& row : sound.seClipList)
        if (row.soundFile.get() == clip) return row.key;
    return std::nullopt;
}

// Notes each effect source that began a sound since the last frame, and the music's start.
class Listener {
public:
    void Poll(const SoundManager& sound, std::uint64_t now, Recorded& out) {
        for (const SoundManager::SourceList* pool :
             {&sound.SEAudioSourceList, &sound.importantAudioSourceList}) {
            for (const engine::Ref<engine::AudioSource>& source : *pool) {
                const bool playing = source && source->isPlaying();
                bool& was = playing_[source.get()];
                if (playing && !was) {
                    const std::optional<SEClip> key = KeyOf(sound, source->clip.get());
                    const bool seen = std::any_of(out.effects.begin(), out.effects.end(),
                                                  [&](const Started& s) { return key && s.key == *key; });
                    if (key && !seen)
                        out.effects.push_back({*key, now, source->clip, source->pitch, source->volume});
                }
                was = playing;
            }
        }
        if (!out.musicAt && sound.BGMAudioSource && sound.BGMAudioSource->isPlaying()) out.musicAt = now;
    }

private:
    std::map<const engine::AudioSource*, bool> playing_;
};

// In the run the hero walks a small square, two seconds a side, through the gems its kills drop.
void Steer(float seconds) {
    const int side = static_cast<int>((seconds - kTitleSeconds) / 2) % 4;
    const bool walking = seconds > kTitleSeconds + 1;
    engine::Input::SetVirtualAxis("Horizontal", walking && side == 0   ? 1.0f
                                                : walking && side == 2 ? -1.0f
                                                                       : 0.0f);
    engine::Input::SetVirtualAxis("Vertical", walking && side == 1   ? 1.0f
                                              : walking && side == 3 ? -1.0f
                                                                     : 0.0f);
}

std::vector<float> ReadFloats(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

// Plays the script for `seconds` of game time with the sliders at the given values.
Recorded Record(float seconds, float seSlider, float bgmSlider) {
    const fs::path file = fs::temp_directory_path() / ("sound-mix-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // A millisecond's rest after each buffer, so the game's frame can take the device's lock.
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    engine::AudioMixer& mixer = engine::AudioMixer::Default();
    Recorded out;
    {
        engine::Scene scene;
        BuildGameScene(scene, GAME_ASSET_DIR);
        scene.FinishLoading();
        // As a save would have them: the first frame's load keeps them and applies them.
        SettingsManager::Inst->seSlider->SetValue(seSlider);
        SettingsManager::Inst->bgmSlider->SetValue(bgmSlider);
        DebugManager::Inst->isNoDamage = true;  // the run lasts the whole minute
        if (!mixer.OpenDevice()) return out;

        Listener listener;
        const auto total = static_cast<std::uint64_t>(seconds * kRate);
        std::uint64_t game = 0;
        bool started = false;
        mixer.LockDevice();
        while (game < total) {
            // Game time catches up with the sound mixed so far, then the device mixes the next buffer.
            const std::uint64_t heard = mixer.deviceSamplesMixed();
            while (game <= heard && game < total) {
                Steer(static_cast<float>(game) / kRate);
                scene.Frame(kStep);
                game += kBuffer;
                listener.Poll(*SoundManager::Inst, mixer.deviceSamplesMixed(), out);
                if (!started && game >= static_cast<std::uint64_t>(kTitleSeconds * kRate)) {
                    auto& ui = scene.System<engine::UiSystem>();
                    started = ui.ClickButton("OpenCharacterSelect");
                    scene.Frame(kStep);
                    ui.ClickButton("ShamanBox");
                    scene.Frame(kStep);
                    ui.ClickButton("GameStartButton");
                }
            }
            mixer.UnlockDevice();
            while (mixer.deviceSamplesMixed() == heard)
                std::this_thread::yield();
            mixer.LockDevice();
        }
        mixer.UnlockDevice();
        mixer.CloseDevice();
        engine::Input::Reset();
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    out.mix = ReadFloats(file);
    fs::remove(file);
    return out;
}

// How much of the effect, played as it was, the stream holds where it started: the best
// least-squares gain within a few samples of that point (its volume when heard in full). The game
// plays it during a frame while the device waits, so it starts with the device's next buffer.
float GainIn(const std::vector<float>& mix, const Started& effect) {
    const std::vector<float>& clip = effect.clip->samples();
    std::vector<float> played;  // its first tenth of a second, resampled as the mixer does
    for (double at = 0; at + 1 < static_cast<double>(clip.size()) && played.size() < kRate / 10;
         at += effect.pitch) {
        const auto i = static_cast<std::size_t>(at);
        const auto f = static_cast<float>(at - static_cast<double>(i));
        played.push_back(clip[i] * (1 - f) + clip[i + 1] * f);
    }
    double energy = 0;
    for (float s : played)
        energy += double{s} * s;
    if (energy == 0) return 0;
    float best = 0;
    constexpr std::uint64_t kSlack = 8;
    const std::uint64_t from = effect.at > kSlack ? effect.at - kSlack : 0;
    for (std::uint64_t start = from; start <= effect.at + kSlack; ++start) {
        if (start + played.size() > mix.size()) break;
        double dot = 0;
        for (std::size_t i = 0; i < played.size(); ++i)
            dot += double{mix[start + i]} * played[i];
        best = std::max(best, static_cast<float>(dot / energy));
    }
    return best;
}

float Rms(const std::vector<float>& mix, std::uint64_t from, std::uint64_t count) {
    double sum = 0;
    std::uint64_t n = 0;
    for (std::uint64_t i = from; i < from + count && i < mix.size(); ++i, ++n)
        sum += double{mix[i]} * mix[i];
    return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

const Started* Find(const Recorded& r, SEClip key) {
    for (const Started& s : r.effects)
        if (s.key == key) return &s;
    return nullptr;
}

const SEClip kHeard[] = {SEClip::EnemyDamage, SEClip::GetGem, SEClip::LevelUp};

TEST(SoundMix, AMinuteOfPlaySoundsAsItShouldAndEachSliderAtZeroSilencesItsPart) {
    const Recorded normal = Record(60, 0.8f, 0.5f);
    // The whole minute was mixed (on a loaded machine the device may run a few buffers ahead while
    // the game waits for a core; the game then catches up before the device mixes again).
    ASSERT_GE(normal.mix.size(), static_cast<std::size_t>(60 * kRate - kBuffer));
    ASSERT_TRUE(normal.musicAt);

    // The title music plays for the first seconds, alone.
    EXPECT_GT(Rms(normal.mix, *normal.musicAt, kRate), 0.01f);
    for (SEClip key : kHeard) {
        const Started* effect = Find(normal, key);
        ASSERT_NE(effect, nullptr) << "never played: effect " << static_cast<int>(key);
        EXPECT_GT(GainIn(normal.mix, *effect), 0.5f * effect->volume)
            << "not heard: effect " << static_cast<int>(key) << " at " << effect->at;
    }
    // Nothing reaches full scale, where the sound would be cut flat.
    const float loudest = *std::max_element(normal.mix.begin(), normal.mix.end(),
                                            [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_LT(std::fabs(loudest), 0.995f) << "the mix clips";

    // Effects at 0: the same effects play and none is heard; the music still is.
    const Recorded quietEffects = Record(60, 0, 0.5f);
    EXPECT_GT(Rms(quietEffects.mix, quietEffects.musicAt.value_or(0), kRate), 0.01f);
    for (SEClip key : kHeard) {
        const Started* effect = Find(quietEffects, key);
        ASSERT_NE(effect, nullptr) << "never played: effect " << static_cast<int>(key);
        EXPECT_LT(std::fabs(GainIn(quietEffects.mix, *effect)), 0.1f)
            << "heard: effect " << static_cast<int>(key);
    }

    // Both at 0: nothing at all is heard, so the music slider silences the music.
    const Recorded silent = Record(6, 0, 0);
    ASSERT_GE(silent.mix.size(), static_cast<std::size_t>(6 * kRate - kBuffer));
    EXPECT_LT(Rms(silent.mix, 0, silent.mix.size()), 1e-5f);
}

}  // namespace
