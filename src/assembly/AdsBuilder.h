#pragma once
// Sets up the advert control from assets/scene/ads.json: the PC-mode and test-mode switches, the
// unit identifiers, the retry time, and the debug overlay "AdDebugCanvas" with its five test
// labels (shown in debug mode only).
//
//   BuildAds(scene, adsJson, *adManager);

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}  // namespace engine

class ADManager;

void BuildAds(engine::Scene& scene, const nlohmann::json& data, ADManager& ads);
