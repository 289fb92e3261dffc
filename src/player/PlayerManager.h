#pragma once
// The character classes and the character selection window.
//
//   PlayerManager::Inst->Init();                        // once: builds the two class objects
//   PlayerManager::Inst->OpenCharacterSelect();         // a title button
//   PlayerManager::Inst->OnClickPlayerSelectButton(1);  // a tap on the shaman's box
//   PlayerManager::Inst->SelectCharacterInit();         // run start: the class's barrier
//
// The chosen box pulses (a colour tween there and back); the start button shows only once a
// character has been chosen since the window was opened. The hero's animations follow the choice.

#include <memory>
#include <vector>

#include "framework/SingletonManager.h"
#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "player/CharacterName.h"
#include "player/IAttack.h"

class PlayerManager : public SingletonManager<PlayerManager> {
public:
    std::vector<std::shared_ptr<IAttack>> playerClassList;  // indexed by CharacterName
    engine::Ref<engine::Animator> playerAnimation;          // the hero's animator
    // One per character, indexed by CharacterName.
    std::vector<std::shared_ptr<const engine::AnimatorController>> animationControllerList;
    // The chosen character: whose Init and Attack run, and whose talent page the run takes.
    CharacterName currentPlayerClass = CharacterName::BattlePriest;
    engine::Ref<engine::SceneObject> characterSelectWindow;
    engine::Ref<engine::SceneObject> touchClosePanel;            // around the window; a tap closes it
    std::vector<engine::Ref<engine::UiImage>> characterBoxList;  // indexed by CharacterName
    engine::Ref<engine::SceneObject> gameStartButton;
    engine::Ref<engine::SceneObject> selectYourCharacterText;     // shown while nothing is chosen
    bool isCharacterSelect = false;                               // chosen since the window was last opened
    engine::Color defaultColor;                                   // a box not chosen
    engine::Color targetColor;  // added to the chosen box's colour at the far end of its pulse
    float duration{};           // one half of the pulse
    engine::Ease ease{};        // easing of the pulse

    void Init();
    void SelectCharacterInit();
    void CharacterSelect(CharacterName playerClass);
    void OpenCharacterSelect();
    void CloseCharacterWindow();
    void OnClickPlayerSelectButton(int choiseCharacterID);
    void CharacterSelectAnimation(CharacterName characterClass = CharacterName::BattlePriest);
    void StopAnimation(engine::UiImage& image);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;

private:
    void PlayerClassInit();

    engine::Tween tween;  // the running pulse
};
