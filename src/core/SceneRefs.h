#pragma once
// The scene objects the game controller hands to every part of the game: the camera, the hero and
// its anchor points, the templates cloned for every hit and coin, the game-over window, the top UI
// layer, and the four containers under which everything spawned during a run lives. The scene's
// build fills them in (src/assembly/); nothing in the game changes them afterwards.
//
//   engine::Instantiate(*game.coinObj, at, rotation, game.dropItemField.get());
//
// They are read as GameManager::Inst->player (GameManager derives from this part).

#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class SceneObject;
class UiText;
}  // namespace engine
class Player;

struct SceneRefs {
    engine::Ref<engine::Camera> cameraMain;          // follows the hero during a run
    engine::Ref<Player> player;                      // the hero
    engine::Ref<engine::SceneObject> gameStartPos;   // where the hero waits while the title shows
    engine::Ref<engine::SceneObject> playerAnchor;   // the hero's body centre: facing, knock-back, effects
    engine::Ref<engine::SceneObject> getItemAnchor;  // where pickups fly to
    engine::Ref<engine::SceneObject> knifeAnchor;    // where knives are launched
    engine::Ref<engine::SceneObject> damageText;     // the damage number template, cloned for every hit
    engine::Ref<engine::SceneObject> coinObj;        // the coin pickup template, dropped by enemies

    engine::Ref<engine::UiText> coinText;                // shows the purse
    engine::Ref<engine::SceneObject> gameOver;           // the game-over window
    engine::Ref<engine::SceneObject> gameOverButton;     // its button to the results
    engine::Ref<engine::SceneObject> mostForwardCanvas;  // the top UI layer, for floating texts
    engine::Ref<engine::SceneObject> startPanel;         // shown from launch until the splash is over

    // Parents of everything spawned during a run; clearing the field empties them.
    engine::Ref<engine::SceneObject> projectilesField;  // knives and death hands
    engine::Ref<engine::SceneObject> damageTextField;   // damage numbers
    engine::Ref<engine::SceneObject> dropItemField;     // pickups dropped by enemies
    engine::Ref<engine::SceneObject> enemyField;        // enemies and scheduled pickups
};
