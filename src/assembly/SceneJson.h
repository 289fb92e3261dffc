#pragma once
// Reading the scene's data files (assets/scene/*.json) without letting a content error stop the
// game: a file that cannot be read gives an empty object, a missing or mistyped value gives the
// type's zero; both are logged as warnings.
//
//   nlohmann::json title = SceneJson::Load(assetsDir / "scene" / "title.json");
//   float delay = SceneJson::Get<float>(title["titleButton"], "duration");
//   engine::Ease ease = SceneJson::GetEase(title["logo"], "ease");
//
//   int sources = SceneJson::GetCount(sound, "ordinarySources", 64);
//
// Vectors are [x, y] arrays, colours "#rrggbb" or "#rrggbbaa" strings, eases the curve's name.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Ease.h"
#include "engine/scene/Log.h"
#include "engine/scene/Math.h"

namespace SceneJson {

nlohmann::json Load(const std::filesystem::path& path);

// The object under `key`, or an empty object when there is none (reading on gives warnings).
const nlohmann::json& Section(const nlohmann::json& object, const std::string& key);

namespace detail {

template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {};

// Whether every number in `value` (every element, for a list) fits in T: a number outside T's
// range would come out as garbage, or not be a number of T at all.
template <class T>
bool Fits(const nlohmann::json& value) {
    if constexpr (IsList<T>::value) {
        if (!value.is_array()) return true;  // the wrong type, reported as such
        for (const nlohmann::json& element : value) {
            if (!Fits<typename T::value_type>(element)) return false;
        }
        return true;
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) return std::in_range<T>(value.get<std::uint64_t>());
            if (value.is_number_integer()) return std::in_range<T>(value.get<std::int64_t>());
        }
        if (!value.is_number_float()) return true;  // any whole number of the file fits a float
        // Long double holds every bound of these types exactly; an integer takes the whole part.
        const auto number = static_cast<long double>(value.get<double>());
        const auto lowest = static_cast<long double>(std::numeric_limits<T>::lowest());
        const auto highest = static_cast<long double>(std::numeric_limits<T>::max());
        if constexpr (std::is_integral_v<T>) return number > lowest - 1 && number < highest + 1;
        return number >= lowest && number <= highest;
    } else {
        return true;
    }
}

}  // namespace detail

template <class T>
T Get(const nlohmann::json& object, const std::string& key) {
    auto it = object.find(key);
    if (it == object.end()) {
        engine::Log::Warning("scene data: missing \"" + key + "\"");
        return T{};
    }
    if (!detail::Fits<T>(*it)) {
        engine::Log::Warning("scene data: \"" + key + "\" is out of range");
        return T{};
    }
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warning("scene data: \"" + key + "\" has the wrong type");
        return T{};
    }
}

// A number of things the scene makes (pool sources, timers, decorations per tile): a whole number
// from 0 to `most`. Any other value warns and gives 0, so a typo cannot make millions of objects.
int GetCount(const nlohmann::json& object, const std::string& key, int most);

engine::Vec2 GetVec2(const nlohmann::json& object, const std::string& key);
engine::Color GetColor(const nlohmann::json& object, const std::string& key);
engine::Ease GetEase(const nlohmann::json& object, const std::string& key);

}  // namespace SceneJson
