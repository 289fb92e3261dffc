#include "pickups/Gem.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/ExpManager.h"
#include "pickups/PickupEvents.h"
#include "presentation/SoundManager.h"

void Gem::Start() {
    GameManager::Inst->gemList.push_back(this);
}

void Gem::PayOut(GameManager& game) {
    SoundManager::Inst->PlaySERandomPitch(SEClip::GetGem);
    ExpManager::Inst->GainExp(exp);
    CallHook(PickupEvents::gemCollected);
    ++game.pickupTally.gems;
    std::erase_if(game.gemList, [this](const engine::Ref<Gem>& entry) { return entry == this; });
}

// The caller walks the gem list, so the gem leaves its entry behind; it reads empty once the gem
// is gone, and the list is emptied when the field is cleared.
void Gem::ChangeGemToCoin() {
    engine::SceneObject& self = sceneObject();
    if (self.isPendingRemoval()) return;
    if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    const GameManager& game = *GameManager::Inst;
    if (const engine::SceneObject* coin = game.coinObj.get()) {
        engine::SceneObject& made =
            engine::Instantiate(*coin, self.position(), self.localRotation(), game.dropItemField.get());
        if (auto* animator = made.GetComponent<engine::Animator>()) animator->SetTrigger("Change");
    }
    engine::Destroy(self);
}
