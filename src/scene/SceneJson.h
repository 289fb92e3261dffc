#pragma once
// Reading the scene's data files (assets/scene/*.json) without letting a content error stop the
// game: a file that cannot be read gives an empty object, a missing or mistyped value gives the
// type's zero; both are logged as warnings.
//
//   nlohmann::json title = SceneJson::Load(assetsDir / "scene" / "title.json");
//   float delay = SceneJson::Get<float>(title["titleButton"], "duration");
//   engine::Ease ease = SceneJson::GetEase(title["logo"], "ease");
//
// Vectors are [x, y] arrays, colours "#rrggbb" or "#rrggbbaa" strings, eases the curve's name.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Ease.h"
#include "engine/scene/Log.h"
#include "engine/scene/Math.h"

namespace SceneJson {

nlohmann::json Load(const std::filesystem::path& path);

// The object under `key`, or an empty object when there is none (reading on gives warnings).
const nlohmann::json& Section(const nlohmann::json& object, const std::string& key);

template <class T>
T Get(const nlohmann::json& object, const std::string& key) {
    auto it = object.find(key);
    if (it == object.end()) {
        engine::Log::Warning("scene data: missing \"" + key + "\"");
        return T{};
    }
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warning("scene data: \"" + key + "\" has the wrong type");
        return T{};
    }
}

engine::Vec2 GetVec2(const nlohmann::json& object, const std::string& key);
engine::Color GetColor(const nlohmann::json& object, const std::string& key);
engine::Ease GetEase(const nlohmann::json& object, const std::string& key);

}  // namespace SceneJson
