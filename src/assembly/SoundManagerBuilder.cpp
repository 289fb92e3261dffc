/*
 * Gives the sound manager everything it plays with, in one pass: child objects that each carry one
 * AudioSource, the volume and pitch settings, and the clip tables loaded from the sounds file. The
 * sources are made through the scene, and the manager's lists and fields only point at them.
 */
#include "assembly/SoundManagerBuilder.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"
#include "assembly/SceneJson.h"
#include "assembly/SoundBank.h"

namespace {

// Effects that can sound at once, per pool; a few dozen already blur into noise.
constexpr int kMostSources = 256;

engine::AudioSource& Source(engine::Scene& scene, const std::string& name, SoundManager& manager) {
    return scene.CreateObject(name, &manager.sceneObject()).AddComponent<engine::AudioSource>();
}

// Appends to the pool without clearing it first. Size 3 with prefix "SE" adds SE0, SE1 and SE2;
// size 0 adds nothing.
void FillPool(engine::Scene& scene, const std::string& prefix, int size, SoundManager& manager,
              SoundManager::SourceList& pool) {
    for (int i = 0; i < size; ++i)
        pool.push_back(&Source(scene, prefix + std::to_string(i), manager));
}

}  // namespace

void BuildSoundManager(engine::Scene& scene, const nlohmann::json& data, SoundManager& soundManager,
                       const std::filesystem::path& soundsFile) {
    FillPool(scene, "SE", SceneJson::GetCount(data, "ordinarySources", kMostSources), soundManager,
             soundManager.SEAudioSourceList);
    FillPool(scene, "ImportantSE", SceneJson::GetCount(data, "importantSources", kMostSources), soundManager,
             soundManager.importantAudioSourceList);
    soundManager.airDropSource = &Source(scene, "AirDropSE", soundManager);
    engine::AudioSource& music = Source(scene, "BGM", soundManager);
    // Only the music source is told to loop; the pooled sources and the air-drop source keep the
    // component's default.
    music.loop = true;
    soundManager.BGMAudioSource = &music;

    soundManager.seVolume = SceneJson::Get<float>(data, "seVolume");
    soundManager.bgmVolume = SceneJson::Get<float>(data, "bgmVolume");
    soundManager.pitchLow = SceneJson::Get<float>(data, "pitchLow");
    soundManager.pitchHi = SceneJson::Get<float>(data, "pitchHi");

    const SoundBank bank = SoundBank::Load(soundsFile);
    soundManager.seClipList = bank.seClips();
    soundManager.bgmClipList = bank.bgmClips();
}
