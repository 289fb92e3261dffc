#pragma once
// Builds the game's one scene: every manager, the camera, the containers of spawned objects, the
// hero, the field and all the screens, with the tuned values of assets/scene/*.json.
//
//   engine::Scene scene;
//   scene.System<engine::UiSystem>().SetRenderer(renderer);   // before building, for the art
//   BuildGameScene(scene, GAME_ASSET_DIR);
//   scene.FinishLoading();
//
// Without a renderer (headless) the sprites have no texture and nothing draws, but the scene runs
// the same. The game opens on its start panel and goes to the title once the splash is over.

#include <string>

namespace engine {
class Scene;
}

void BuildGameScene(engine::Scene& scene, const std::string& assetsDir);
