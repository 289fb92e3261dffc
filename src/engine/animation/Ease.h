#pragma once
// Easing curves: how a tween's progress from 0 to 1 maps onto its value.
//
//   float k = engine::Evaluate(engine::Ease::OutBack, 0.5f);
//   engine::Ease ease = engine::ParseEase("InOutSine").value_or(engine::kDefaultEase);
//
// Every curve starts at 0 and ends at 1; Back and Elastic overshoot in between. A tween without an
// ease of its own uses kDefaultEase (OutQuad: quick start, soft landing).

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at t in [0, 1].
float Evaluate(Ease ease, float t);

// The curve of that name ("OutQuad", exactly as in the enum), or nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
