#pragma once
// Builds the mark of the keys' and pads' focus from assets/scene/focus.json: "FocusCanvas", above
// every other canvas (the advert card too), with its pulsing "FocusFrame".
//
//   BuildFocus(scene, focusJson, *sprites);

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SpriteLibrary;
}  // namespace engine

void BuildFocus(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites);
