/*
 * Keeps a button and its confirmation panel in step with the run and the pause window, and ends
 * the run through the player when the choice is confirmed.
 */
#include "meta/GiveUpDialog.h"

#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "enemies/TimeManager.h"
#include "meta/SettingsManager.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"

namespace {

void PlaySE(SEClip clip) {
    if (SoundManager::Inst) SoundManager::Inst->PlaySE(clip);
}

}  // namespace

// Each link is tested before the next is used, so a scene without these managers or without a hero
// counts as no run.
bool GiveUpDialog::RunUnderWay() {
    const GameManager* game = GameManager::Inst.get();
    const Player* hero = game ? game->player.get() : nullptr;
    return hero && !hero->isDead && TimeManager::Inst && TimeManager::Inst->isGamePlaying;
}

void GiveUpDialog::Update() {
    const bool running = RunUnderWay();
    const bool paused = SettingsManager::Inst && SettingsManager::Inst->isOpen();
    EX_SceneObject::SetActiveSelf(giveUpButton.get(), running);
    // The confirmation goes with the pause window, however that closes.
    if (!paused || !running) EX_SceneObject::SetActiveSelf(confirmPanel.get(), false);
}

void GiveUpDialog::AskToGiveUp() {
    if (!RunUnderWay()) return;
    PlaySE(SEClip::TitleButtonEnabled);
    EX_SceneObject::SetActiveSelf(confirmPanel.get(), true);
}

void GiveUpDialog::KeepPlaying() {
    PlaySE(SEClip::TitleButtonEnabled);
    EX_SceneObject::SetActiveSelf(confirmPanel.get(), false);
}

void GiveUpDialog::GiveUp() {
    // The panel closes even if the run ended while the question was open; only the steps below
    // need a run.
    EX_SceneObject::SetActiveSelf(confirmPanel.get(), false);
    if (!RunUnderWay()) return;
    if (SettingsManager::Inst && SettingsManager::Inst->isOpen()) SettingsManager::Inst->CloseSettings();
    // RunUnderWay has just shown that GameManager::Inst and its player are set, so neither is
    // tested again.
    GameManager::Inst->player->GiveUp();
}

void GiveUpDialog::RemapReferences(const engine::CloneMap& map) {
    map.Remap(giveUpButton);
    map.Remap(confirmPanel);
}
