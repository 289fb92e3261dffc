/*
 * Evaluates colour and alpha as two separate key tracks. SetKeys sorts both by time, which Sample
 * relies on to find the pair of keys around t.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The value of sorted keys at t: the nearest key outside their span, linear between two.
template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Read read) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return read(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        // Keys at 0.2 and 0.6 with t = 0.3 blend by 0.1 / 0.4 = 0.25. Two keys at the same time
        // make a hard step: t exactly there reads the first, anything later starts from the
        // second.
        return span > 0 ? Lerp(read(a), read(b), (t - a.time) / span) : read(b);
    }
    return read(keys.back());
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys of equal time keep the order given, which sets the direction of a step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = t >= 0 ? std::min(t, 1.0f) : 0.0f;  // also catches NaN
    Color c = Sample(colorKeys_, t, Color::White(), [](const GradientColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour track produced.
    c.a = Sample(alphaKeys_, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace engine
