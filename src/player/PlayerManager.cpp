/*
 * Runs the choice of character and supplies the run steps that depend on it. A tap on a box starts
 * that box's pulse, swaps the hero's animator controller and stores the choice; at run start the
 * stored choice picks the class object whose Init runs. ManagerAwake hands these steps to RunSteps
 * as callbacks, so they can be run without naming this class. Boxes, controllers and class objects
 * share one index, the character's enum value.
 */
#include "player/PlayerManager.h"

#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "core/RunSteps.h"
#include "engine/animation/TweenShortcuts.h"
#include "player/BattlePriest.h"
#include "player/Player.h"
#include "player/Shaman.h"
#include "presentation/SoundManager.h"

namespace {

void PlayButtonSound() {
    if (SoundManager::Inst) SoundManager::Inst->PlaySE(SEClip::TitleButtonEnabled);
}

std::size_t IndexOf(CharacterName character) {
    return static_cast<std::size_t>(character);
}

}  // namespace

void PlayerManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(playerAnimation);
    map.Remap(characterSelectWindow);
    map.Remap(touchClosePanel);
    for (auto& box : characterBoxList)
        map.Remap(box);
    map.Remap(gameStartButton);
    map.Remap(selectYourCharacterText);
}

void PlayerManager::Init() {
    PlayerClassInit();
}

void PlayerManager::PlayerClassInit() {
    // The push order must match the CharacterName values, because SelectCharacterInit uses the
    // value as an index.
    playerClassList.push_back(std::make_shared<BattlePriest>());
    playerClassList.push_back(std::make_shared<Shaman>());
}

void PlayerManager::SelectCharacterInit() {
    const std::size_t index = IndexOf(currentPlayerClass);
    // While the list is still empty, before Init has run, this does nothing.
    if (index < playerClassList.size()) playerClassList[index]->Init();
}

void PlayerManager::CharacterSelect(CharacterName playerClass) {
    currentPlayerClass = playerClass;
    const std::size_t index = IndexOf(playerClass);
    if (playerAnimation && index < animationControllerList.size())
        playerAnimation->SetController(animationControllerList[index]);
}

void PlayerManager::OpenCharacterSelect() {
    PlayButtonSound();
    EX_SceneObject::SetActiveSelf(characterSelectWindow.get(), true);
    EX_SceneObject::SetActiveSelf(touchClosePanel.get(), true);
    // Drops the earlier choice, so characterChosen answers false until a box is tapped;
    // currentPlayerClass keeps its value.
    isCharacterSelect = false;
    EX_SceneObject::SetActiveSelf(gameStartButton.get(), false);
    EX_SceneObject::SetActiveSelf(selectYourCharacterText.get(), true);
}

void PlayerManager::OnClickPlayerSelectButton(int choiseCharacterID) {
    // Boxes are bound with a character's value; anything else is not a character to choose.
    if (choiseCharacterID < 0 || choiseCharacterID > static_cast<int>(CharacterName::Shaman)) return;
    const auto character = static_cast<CharacterName>(choiseCharacterID);
    PlayButtonSound();
    CharacterSelectAnimation(character);
    CharacterSelect(character);
    isCharacterSelect = true;
    EX_SceneObject::SetActiveSelf(gameStartButton.get(), true);
    EX_SceneObject::SetActiveSelf(selectYourCharacterText.get(), false);
}

void PlayerManager::CharacterSelectAnimation(CharacterName characterClass) {
    for (std::size_t i = 0; i < characterBoxList.size(); ++i) {
        engine::UiImage* box = characterBoxList[i].get();
        // An unset box is skipped but keeps its slot, so the boxes after it still match their
        // characters.
        if (!box) continue;
        if (i != IndexOf(characterClass)) {
            // This resets only the colour; the one shared tween is killed when the loop reaches
            // the chosen box, within the same call.
            StopAnimation(*box);
            continue;
        }
        // The pulse starts from the colour the box shows now, so tapping the pulsing box again
        // carries on from wherever the pulse had got to.
        tween.Kill();
        tween = engine::DoColor(*box, targetColor, duration)
                    .SetRelative()
                    .SetEase(ease)
                    .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void PlayerManager::StopAnimation(engine::UiImage& image) {
    image.color = defaultColor;
}

void PlayerManager::CloseCharacterWindow() {
    PlayButtonSound();
    EX_SceneObject::SetActiveSelf(characterSelectWindow.get(), false);
    EX_SceneObject::SetActiveSelf(touchClosePanel.get(), false);
    // The pulse has to end before the colours are reset, or its next step would write over the
    // default colour.
    tween.Kill();
    for (const auto& box : characterBoxList) {
        if (box) StopAnimation(*box);
    }
    // From here characterChosen answers false, so a caller must ask it before closing the window;
    // the class to play stays in currentPlayerClass.
    isCharacterSelect = false;
}

void PlayerManager::ManagerAwake() {
    RunSteps::characterClasses = [] { PlayerManager::Inst->Init(); };
    RunSteps::character = [] { PlayerManager::Inst->SelectCharacterInit(); };
    RunSteps::hero = [] {
        Player& hero = *GameManager::Inst->player;
        hero.isDead = false;
        hero.Init();
        hero.RevivePlayer();
        // Inactive until the first run, since its frame tick needs what Init sets up.
        EX_SceneObject::SetActiveSelf(hero, true);
    };
    RunSteps::heroToStart = [] {
        const GameManager& game = *GameManager::Inst;
        game.player->sceneObject().SetPosition(game.gameStartPos->position());
    };
    RunSteps::characterChosen = [] { return PlayerManager::Inst->isCharacterSelect; };
    RunSteps::closeCharacterWindow = [] { PlayerManager::Inst->CloseCharacterWindow(); };
}
