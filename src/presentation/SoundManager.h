#pragma once
// Plays every sound of the game, by name:
//
//   SoundManager::Inst->PlaySERandomPitch(SEClip::KnifeShot);  // frequent sounds, varied pitch
//   SoundManager::Inst->PlayImportantSE(SEClip::LevelUp);      // never crowded out by hits
//   SoundManager::Inst->PlayBGM(BGMClip::Battle01);            // keeps going if already playing
//
// Effects play on fixed pools of audio sources (children of the manager's object in the scene):
// the ordinary pool for frequent sounds, the important pool for the ones that must be heard, and
// one source for the air drop's call. The first source of a pool that is not playing takes the
// sound; when all are busy the sound is dropped. Callers get nothing back and need nothing.
//
// A key without a row plays nothing quietly; a row without a sound logs "SoundFileが設定されていません"
// and ends that call. Playback allocates nothing.

#include <vector>

#include "framework/SingletonManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "presentation/BGMClip.h"
#include "presentation/BGMClipData.h"
#include "presentation/SEClip.h"
#include "presentation/SEClipData.h"

class SoundManager : public SingletonManager<SoundManager> {
public:
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

    SourceList SEAudioSourceList;         // the ordinary effect pool
    SourceList importantAudioSourceList;  // level-ups, the hero's damage, results: never crowded out
    engine::Ref<engine::AudioSource> BGMAudioSource;
    // The volumes come from the settings' sliders and the pitch range from the scene.
    float seVolume = 0;  // given to each effect as it starts; effects already sounding keep theirs
    float pitchLow = 0;  // random-pitch playback draws from [pitchLow, pitchHi]
    float pitchHi = 0;
    float bgmVolume = 0;  // applied to the music every frame, so the slider is heard at once
    std::vector<SEClipData> seClipList;
    std::vector<BGMClipData> bgmClipList;
    engine::Ref<engine::AudioSource> airDropSource;

    void PlaySE(SEClip name);
    void PlaySERandomPitch(SEClip name);
    void PlayImportantSE(SEClip name);
    // On the air drop's own source, at that source's own pitch; a call already sounding starts
    // over. Here any row without a sound, whatever its key, ends the call.
    void PlayAirDropSound(SEClip name);
    // Loops the track on the music source; the same track already playing goes on unbroken.
    void PlayBGM(BGMClip name);
    void StopBGM();

    // The first source of the list that is not playing, or nullptr.
    static engine::AudioSource* SearchAvailableAudioSource(const SourceList& sources);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    enum class Pitch { One, Random };

    void PlayPooled(SEClip name, const SourceList& pool, Pitch pitch);
};
