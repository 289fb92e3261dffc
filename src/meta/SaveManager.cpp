/*
 * Moves the lasting values between the save store and the managers that own them. ManagerStart
 * loads once and then has the shop register its level lists; after that, Save collects the current
 * values from the same managers, so the only game value held here is the garlic flag. The pause
 * and quit handlers and the credit step set in ManagerAwake all lead to Save, which also keeps
 * count of failures. Load has to run first, because Save writes whatever the managers hold at that
 * moment.
 */
#include "meta/SaveManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/RunSteps.h"
#include "meta/NewcomerHints.h"
#include "meta/PowerUpManager.h"
#include "meta/SettingsManager.h"
#include "player/HeroHooks.h"
#include "results/ResultManager.h"

namespace {

// These strings are part of the save format: after a rename, existing saves answer with the
// default for that key.
const char* const kCoin = "Coin";
const char* const kPowerUp = "PowerUp";
const char* const kPowerUp2 = "PowerUp2";
const char* const kSESlider = "SESlider";
const char* const kBGMSlider = "BGMSlider";
const char* const kCameraSlider = "CameraSlider";
const char* const kFirstPlay = "FirstPlay";
// Must stay spelled exactly so; under another spelling the flag of an existing save would read as
// false.
const char* const kTutorialGarlic = "TutorialCarlic";
const char* const kHints = "Hints";

const char* KindName(SaveKind kind) {
    switch (kind) {
        case SaveKind::Purchase:
            return "purchase";
        case SaveKind::Credit:
            return "credit";
        case SaveKind::Background:
            return "background";
        case SaveKind::Quit:
            return "quit";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // about a kind left out.
    return "save";
}

// A missing slider counts as 0, both as Load's default and as the value Save writes.
float SliderValue(const engine::Ref<engine::UiSlider>& slider) {
    return slider ? slider->value() : 0.0f;
}

void SetSlider(const engine::Ref<engine::UiSlider>& slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

}  // namespace

void SaveManager::ManagerStart() {
    Load();
    PowerUpManager::Inst->ListListInit();
}

void SaveManager::Load() {
    // An empty store answers every key with its default: a first launch.
    const engine::SaveStore empty{{}};
    if (store) store->Load();
    // Without a store the rest still runs on defaults, so the levels are fitted and the sliders
    // applied either way.
    const engine::SaveStore& s = store ? *store : empty;
    GameManager& game = *GameManager::Inst;
    PowerUpManager& shop = *PowerUpManager::Inst;
    SettingsManager& settings = *SettingsManager::Inst;

    // No play leaves the purse below zero; a file that says so (hand-edited, damaged) opens empty.
    game.purse.Load(s.GetFloat(kCoin, 0));
    game.CoinTextUpdate();

    // Lists of another length or with levels past their talent's maximum are made to fit, so that
    // no talent reads past the end of its level list or of its price list.
    shop.powerUpLevelList =
        shop.FitLevels(s.GetIntList(kPowerUp, shop.powerUpLevelList), CharacterName::BattlePriest);
    // The shop's present list is the default, so a missing key keeps it, though it too passes
    // through FitLevels.
    shop.powerUpLevelList2 =
        shop.FitLevels(s.GetIntList(kPowerUp2, shop.powerUpLevelList2), CharacterName::Shaman);

    // The default is the slider's own position, so a missing key leaves it where it stands.
    SetSlider(settings.seSlider, s.GetFloat(kSESlider, SliderValue(settings.seSlider)));
    SetSlider(settings.bgmSlider, s.GetFloat(kBGMSlider, SliderValue(settings.bgmSlider)));
    SetSlider(settings.cameraSlider, s.GetFloat(kCameraSlider, SliderValue(settings.cameraSlider)));
    // Has to follow the three sliders: they were set without notification, so this call is what
    // carries their values to the volumes and the camera depth.
    settings.Init();

    ResultManager::Inst->screen.isFirstPlay = s.GetBool(kFirstPlay, false);
    isTutorialGarlic = s.GetBool(kTutorialGarlic, false);
    // A save from before the hints has no such key: its player sees them like a new one.
    if (NewcomerHints::Inst) NewcomerHints::Inst->LoadDoneList(s.GetIntList(kHints, {}));
}

// Each kind writes the full set of values; the kind only names the entry in the trace.
void SaveManager::Save(SaveKind kind) {
    if (!store) return;
    const PowerUpManager& shop = *PowerUpManager::Inst;
    const SettingsManager& settings = *SettingsManager::Inst;
    // A float holds whole numbers exactly up to 16,777,216.
    store->SetFloat(kCoin, static_cast<float>(GameManager::Inst->purse.coins()));
    store->SetIntList(kPowerUp, shop.powerUpLevelList);
    store->SetIntList(kPowerUp2, shop.powerUpLevelList2);
    store->SetFloat(kSESlider, SliderValue(settings.seSlider));
    store->SetFloat(kBGMSlider, SliderValue(settings.bgmSlider));
    store->SetFloat(kCameraSlider, SliderValue(settings.cameraSlider));
    store->SetBool(kFirstPlay, ResultManager::Inst->screen.isFirstPlay);
    store->SetBool(kTutorialGarlic, isTutorialGarlic);
    if (NewcomerHints::Inst) store->SetIntList(kHints, NewcomerHints::Inst->DoneList());
    const char* name = KindName(kind);
    // Begins once all values are in the store and before the write, so a begin line with no end
    // line marks a save that did not return.
    if (trace) trace->Begin(name, store->Line());
    const bool saved = store->Save();
    if (trace) trace->End(name, saved);
    if (saved) return;
    // Set before the callback, so that onFirstFailure can already read the reason.
    lastFailure_ = store->LastError();
    // The count is compared before it rises: only the step from 0 to 1 calls back. Later failures
    // just add to it, and a successful save does not reset it.
    if (failedSaves_++ == 0 && onFirstFailure) onFirstFailure();
}

void SaveManager::OnApplicationPause() {
    Save(SaveKind::Background);
    if (SettingsManager::Inst) SettingsManager::Inst->PauseRun();
}

void SaveManager::OnApplicationQuit() {
    Save(SaveKind::Quit);
}

void SaveManager::ManagerAwake() {
    // Changes the flag in memory only; it reaches the store with the next Save of any kind.
    HeroHooks::garlicTutorialDone = [] {
        if (SaveManager::Inst) SaveManager::Inst->isTutorialGarlic = true;
    };
    RunSteps::garlicTutorialDone = [] { return SaveManager::Inst->isTutorialGarlic; };
    RunSteps::saveCredit = [] {
        if (SaveManager::Inst) SaveManager::Inst->Save(SaveKind::Credit);
    };
}
