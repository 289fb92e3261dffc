#pragma once
// A colour gradient: colour keys and alpha keys along 0..1, blended linearly between keys.
//
//   engine::Gradient rainbow({{engine::Color::Rgb(0xff0000), 0}, {engine::Color::Rgb(0x0000ff), 1}},
//                            {{1, 0}, {0.5f, 1}});
//   engine::Color c = rainbow.Evaluate(0.25f);
//
// Evaluate clamps t to [0, 1] (NaN reads as 0). Before the first key and after the last, the
// nearest key holds. Without colour keys the colour is white; without alpha keys alpha is 1.
// A colour key's own alpha is ignored: alpha comes from the alpha keys.

#include <vector>

#include "engine/scene/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys = {});

    // Keys in any order; they are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
