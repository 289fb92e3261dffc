#pragma once
// Builds the result screen from assets/scene/result.json:
//
//   BuildResult(scene, resultJson, sprites, *resultManager);
//
// "ResultCanvas" holds, hidden until the result opens: the window "ResultWindow" with the run's
// time, level, kills and gems, the credited coins counting up, the advert button "adButton"
// (ResultManager::OnlickADButton) with its glow and fireworks behind it, the title button
// "gotoTitleButton" (ResultManager::DoneButton), and "ResultPanel", which takes every press until
// the bonus is offered; at the top right, the run's coins counting down. The flying coin template,
// its two flight points and the lottery rows come along. Sets every scene field of ResultManager.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SpriteLibrary;
}  // namespace engine

class ResultManager;

void BuildResult(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
                 ResultManager& result);
