/*
 * Turns JSON content into engine values and answers bad content with a warning and a usable
 * fallback. The vector, colour, count and ease readers go through Get, which deals with missing
 * and mistyped values, and then check the form of what it returned.
 */
#include "assembly/SceneJson.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace SceneJson {

// Parsing runs without exceptions, so a syntax error comes back as a discarded value, and comments
// in the file are allowed. A file whose top level is a list or a plain value is refused as well.
nlohmann::json Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    nlohmann::json data = nlohmann::json::parse(in, nullptr, false, true);
    if (!in || data.is_discarded() || !data.is_object()) {
        engine::Log::Warning("scene data: cannot read " + path.string());
        return nlohmann::json::object();
    }
    return data;
}

// Returns a reference into `object`, which must outlive it; the shared empty object is static, so
// that fallback stays valid.
const nlohmann::json& Section(const nlohmann::json& object, const std::string& key) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = object.find(key);
    return it == object.end() ? empty : *it;
}

// With `most` at 64, 64 passes, while 65 and -1 warn and give 0.
int GetCount(const nlohmann::json& object, const std::string& key, int most) {
    const int count = Get<int>(object, key);
    if (count >= 0 && count <= most) return count;
    engine::Log::Warning("scene data: \"" + key + "\" must be a count from 0 to " + std::to_string(most));
    return 0;
}

engine::Vec2 GetVec2(const nlohmann::json& object, const std::string& key) {
    auto pair = Get<std::vector<float>>(object, key);
    if (pair.size() != 2) {
        // An empty list is also what Get returns after its own warning, so it is not reported
        // twice.
        if (!pair.empty()) engine::Log::Warning("scene data: \"" + key + "\" is not an [x, y] pair");
        return {};
    }
    return {pair[0], pair[1]};
}

engine::Color GetColor(const nlohmann::json& object, const std::string& key) {
    auto text = Get<std::string>(object, key);
    const bool withAlpha = text.size() == 9;
    if (text.empty() || text[0] != '#' || (text.size() != 7 && !withAlpha)) {
        engine::Log::Warning("scene data: \"" + key + "\" is not a #rrggbb colour");
        return engine::Color::White();
    }
    // "#ff000080" reads as 0xff000080: shifting out the low byte leaves the colour 0xff0000, and
    // the low byte 0x80 gives an alpha of 128/255, about 0.5.
    unsigned long bits = std::strtoul(text.c_str() + 1, nullptr, 16);
    unsigned rgb = static_cast<unsigned>(withAlpha ? bits >> 8 : bits);
    float alpha = withAlpha ? static_cast<float>(bits & 0xff) / 255.0f : 1.0f;
    return engine::Color::Rgb(rgb, alpha);
}

// An unknown name falls back to the engine's default curve.
engine::Ease GetEase(const nlohmann::json& object, const std::string& key) {
    auto name = Get<std::string>(object, key);
    if (auto ease = engine::ParseEase(name)) return *ease;
    engine::Log::Warning("scene data: \"" + key + "\" names no easing curve");
    return engine::kDefaultEase;
}

}  // namespace SceneJson
