/*
 * Bobs a crate with an endless tween built in Start, while Update times its call and plays it only
 * with the hero in range.
 */
#include "pickups/AirDrop.h"

#include "core/GameManager.h"
#include "core/Util.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"

void AirDrop::Start() {
    engine::SceneObject& crate = sceneObject();
    // Relative moves of equal size up and down bring each loop back to its starting height.
    engine::MakeSequence()
        .AppendInterval(interval)
        .Append(engine::DoMoveY(crate, upDown, duration).SetRelative().SetEase(easeUP))
        .AppendInterval(interval)
        .Append(engine::DoMoveY(crate, -upDown, duration).SetRelative().SetEase(easeDown))
        .SetLoops(-1)
        .SetLink(crate);
}

void AirDrop::Update() {
    soundTimer += engine::Time::deltaTime();
    if (!(soundTimer > soundInterval)) return;
    const Player* hero = GameManager::Inst ? GameManager::Inst->player.get() : nullptr;
    if (!hero || !Util::ContactCalc(hero->sceneObject().position(), sceneObject().position(), kCallDistance))
        return;
    SoundManager::Inst->PlayAirDropSound(SEClip::AirDrop);
    // Reset only after a call, so a crate whose interval has run out calls as soon as the hero
    // comes near.
    soundTimer = 0;
}
