/*
 * Starts the intro's parts together, then either hurries them to their end or hands over to
 * GameManager for a run. The canvas is shown before the parts start, and the touch panel last.
 */
#include "core/TitleManager.h"

#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "core/GemAnimation.h"
#include "core/HeroAnimation.h"
#include "core/LogoAnimation.h"
#include "core/RunSteps.h"
#include "core/TitleButton.h"
#include "engine/scene/Log.h"
#include "presentation/SoundManager.h"

void TitleManager::OpenTitle() {
    EX_SceneObject::SetActiveSelf(titleCanvas.get(), true);
    titleButton->Init();
    gem->Animation();
    hero->Animation();
    logo->Animation();
    SoundManager::Inst->PlayBGM(BGMClip::Title);
    EX_SceneObject::SetActiveSelf(touchPanel.get(), true);
}

void TitleManager::GameStart() {
    // With no hook filled in the answer is false, so the run does not start.
    if (!AskHook(RunSteps::characterChosen, false)) return;
    SoundManager::Inst->PlaySE(SEClip::TitleButtonPush);
    EX_SceneObject::SetActiveSelf(titleCanvas.get(), false);
    GameManager::Inst->GameStart();
    CallHook(RunSteps::closeCharacterWindow);
}

void TitleManager::HurryStart() {
    if (!AskHook(RunSteps::firstResultPaid, false)) return;
    engine::Log::Info("hurryStart");
    // The gem is left alone, as its bob has no end to jump to.
    hero->CancelAnimation();
    logo->CancelAnimation();
    titleButton->CancelButtonWait();
    EX_SceneObject::SetActiveSelf(touchPanel.get(), false);
}

void TitleManager::DisableTouchPanel() {
    EX_SceneObject::SetActiveSelf(touchPanel.get(), false);
}
