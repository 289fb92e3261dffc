#pragma once
// Gives the sound manager its audio sources and its sound tables:
//
//   BuildSoundManager(scene, gameJson["sound"], soundManager, assetsDir / "audio" / "sounds.json");
//
// The sources are children of the manager's object: "SE0".. (the ordinary pool), "ImportantSE0"..
// (the important pool), "AirDropSE" and "BGM" (looping). Data: "ordinarySources" and
// "importantSources" (pool sizes), "seVolume", "bgmVolume", "pitchLow", "pitchHi".

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

class SoundManager;

void BuildSoundManager(engine::Scene& scene, const nlohmann::json& data, SoundManager& soundManager,
                       const std::filesystem::path& soundsFile);
