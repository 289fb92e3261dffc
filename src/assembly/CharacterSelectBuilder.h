#pragma once
// Builds the character selection window from assets/scene/select.json:
//
//   BuildCharacterSelect(scene, selectJson, sprites, titleCanvas, *playerManager);
//
// Under `canvas` (the title canvas) it makes, hidden:
//   "CharacterTouchClosePanel"  full-screen panel; a tap on it closes the window
//   "CharacterSelectWindow"     the window, holding
//     "BattlePriestBox", "ShamanBox"   the character boxes (buttons; a tap chooses), each with its
//                                      picture, name and, under the box, its "...Role" line
//     "GameStartButton"                starts the run (TitleManager::GameStart)
//     "SelectYourCharacterText"        the prompt shown until a box is tapped
// and sets PlayerManager's window fields, box list, colours, pulse time and easing.
// The title's button that opens the window binds PlayerManager::OpenCharacterSelect itself.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class PlayerManager;

engine::SceneObject& BuildCharacterSelect(engine::Scene& scene, const nlohmann::json& data,
                                          const engine::SpriteLibrary& sprites, engine::SceneObject& canvas,
                                          PlayerManager& playerManager);
