#pragma once
// Builds the title screen from assets/scene/title.json:
//
//   engine::SceneObject& title = BuildTitle(scene, titleJson, sprites, *titleManager, *gameManager);
//
// Makes the canvas "TitleCanvas" (hidden until the splash is over; it fits itself to the screen
// with AspectKeeper) holding, in draw order:
//   "TitleBackground"   a dimming veil over the field
//   "Logo"              slides in from above (LogoAnimation)
//   "TitleHero"         the hero picture, shrinking to size (HeroAnimation)
//   "GemAnchor"/"Gem"   the bobbing gem (GemAnimation)
//   "Purse"             the coin icon and the purse label "CoinText" (GameManager's coinText),
//                       shown once the logo has landed
//   "TitleButton"       the delayed group (TitleButton) with "ButtonGroup" (chimes when shown):
//       "OpenCharacterSelect", "OpenPowerUp", "OpenSettings"  the three title buttons
//   "touchPanel"        full-screen, shown during the intro; a tap calls HurryStart
// and sets every TitleManager field. Build the character window under it afterwards.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class GameManager;
class TitleManager;

engine::SceneObject& BuildTitle(engine::Scene& scene, const nlohmann::json& data,
                                const engine::SpriteLibrary& sprites, TitleManager& titleManager,
                                GameManager& gameManager);
