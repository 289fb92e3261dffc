/*
 * Polls the game each frame for the actions the hints ask for, latches a flag for each one seen,
 * and shows the hints whose flag is still clear.
 */
#include "meta/NewcomerHints.h"

#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "enemies/TimeManager.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "results/ResultManager.h"

namespace {

// The hero is out on the field, alive, with the run's clock going.
const Player* HeroInRun() {
    const Player* hero = GameManager::Inst ? GameManager::Inst->player.get() : nullptr;
    if (!hero || !hero->sceneObject().activeInHierarchy() || hero->isDead) return nullptr;
    return TimeManager::Inst && TimeManager::Inst->isGamePlaying ? hero : nullptr;
}

bool CharacterWindowOpen() {
    const PlayerManager* manager = PlayerManager::Inst.get();
    return manager && manager->characterSelectWindow && manager->characterSelectWindow->activeInHierarchy();
}

}  // namespace

std::vector<int> NewcomerHints::DoneList() const {
    std::vector<int> list;
    for (const bool flag : done)
        list.push_back(flag ? 1 : 0);
    return list;
}

// Entries past the known hints are ignored and any nonzero value counts as done: {1} marks Move
// done and clears Attack and Tap.
void NewcomerHints::LoadDoneList(const std::vector<int>& list) {
    for (std::size_t i = 0; i < done.size(); ++i)
        done[i] = i < list.size() && list[i] != 0;
}

// The flags are updated before the hints are shown, so a hint disappears in the same frame its
// action is noticed.
void NewcomerHints::Update() {
    const Player* hero = HeroInRun();
    if (hero) {
        const engine::Vec2 input = hero->MoveInput();
        if (input.x != 0 || input.y != 0) Done(Hint::Move);
        if (ResultManager::Inst && ResultManager::Inst->statistics.enemyCount > 0) Done(Hint::Attack);
    }
    if (CharacterWindowOpen()) Done(Hint::Tap);

    Show(Hint::Move, hero != nullptr);
    Show(Hint::Attack, hero != nullptr);
    Show(Hint::Tap, true);  // it hangs in the title's button group, shown with the buttons
}

// A set flag overrides `now`, so callers pass only whether the moment suits the hint.
void NewcomerHints::Show(Hint hint, bool now) {
    EX_SceneObject::SetActiveSelf(hints[Index(hint)].get(), now && !IsDone(hint));
}
