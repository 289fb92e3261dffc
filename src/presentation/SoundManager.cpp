/*
 * Effects and music take separate paths here. The three pooled entry points differ only in the
 * pool and pitch they hand to PlayPooled, which finds the key's rows and gives each an idle
 * source. The air drop and the music bypass the pools, each having one source of its own. An
 * effect's volume is fixed as it starts, while Update rewrites the music's volume each frame.
 */
#include "presentation/SoundManager.h"

#include <string>

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"

namespace {
// Made once, so that logging a missing sound builds no string during play.
const std::string kNoSoundFile = "SoundFileが設定されていません";
}  // namespace

void SoundManager::PlaySE(SEClip name) {
    PlayPooled(name, SEAudioSourceList, Pitch::One);
}

void SoundManager::PlaySERandomPitch(SEClip name) {
    PlayPooled(name, SEAudioSourceList, Pitch::Random);
}

void SoundManager::PlayImportantSE(SEClip name) {
    PlayPooled(name, importantAudioSourceList, Pitch::One);
}

// The walk does not stop at the first match, so two rows under one key each look for a source of
// their own. A matching row without a sound ends it, and later rows of that key stay silent.
void SoundManager::PlayPooled(SEClip name, const SourceList& pool, Pitch pitch) {
    for (const SEClipData& row : seClipList) {
        if (row.key != name) continue;
        if (!row.soundFile) {
            engine::Log::Warning(kNoSoundFile);
            return;
        }
        // Drawn whether or not a source is free: which sources still sound follows the sound
        // device's own clock, and the game's random draws must not.
        const float tuned = pitch == Pitch::Random ? engine::Random::Range(pitchLow, pitchHi) : 1.0f;
        engine::AudioSource* source = SearchAvailableAudioSource(pool);
        if (!source) continue;  // every source busy: this row's sound is dropped
        source->volume = seVolume;
        // Set on every play because a pooled source keeps its last pitch; otherwise a random pitch
        // would carry over into a later PlaySE.
        source->pitch = tuned;
        source->clip = row.soundFile;
        source->Play();
    }
}

void SoundManager::PlayAirDropSound(SEClip name) {
    for (const SEClipData& row : seClipList) {
        if (!row.soundFile) {
            engine::Log::Warning(kNoSoundFile);
            return;
        }
        if (row.key != name) continue;
        engine::AudioSource* source = airDropSource.get();
        if (!source) continue;
        source->volume = seVolume;
        source->clip = row.soundFile;
        source->Play();
    }
}

void SoundManager::PlayBGM(BGMClip name) {
    for (const BGMClipData& row : bgmClipList) {
        if (row.key != name) continue;
        if (!row.soundFile) {
            engine::Log::Info(kNoSoundFile);
            return;
        }
        engine::AudioSource* source = BGMAudioSource.get();
        if (!source) continue;
        // Both tests matter: after StopBGM the clip may still be the same, and the track must then
        // start again.
        if (source->clip == row.soundFile && source->isPlaying()) return;
        source->clip = row.soundFile;
        source->loop = true;
        source->Play();
    }
}

void SoundManager::StopBGM() {
    if (engine::AudioSource* source = BGMAudioSource.get()) source->Stop();
}

engine::AudioSource* SoundManager::SearchAvailableAudioSource(const SourceList& sources) {
    for (const engine::Ref<engine::AudioSource>& source : sources) {
        if (source && !source->isPlaying()) return source.get();
    }
    return nullptr;
}

void SoundManager::Update() {
    if (engine::AudioSource* source = BGMAudioSource.get()) source->volume = bgmVolume;
}

// The clip tables need no remapping, since their rows hold shared clips and not handles into the
// scene.
void SoundManager::RemapReferences(const engine::CloneMap& map) {
    for (SourceList* pool : {&SEAudioSourceList, &importantAudioSourceList}) {
        for (engine::Ref<engine::AudioSource>& source : *pool)
            map.Remap(source);
    }
    map.Remap(BGMAudioSource);
    map.Remap(airDropSource);
}
