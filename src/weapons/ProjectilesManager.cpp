/*
 * Launches the hero's volleys from two growing pools and regrows the shield's charges on a timer.
 * A fire call starts a Volley routine, which asks Take for one projectile at a time, either an
 * inactive one or a new clone of the template, and waits a random gap after each. Projectiles
 * deactivate themselves, which is what frees them for Take. Init, run through RunSteps, sets the
 * volley size both weapons share.
 */
#include "weapons/ProjectilesManager.h"

#include "core/DebugManager.h"
#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "core/RunSteps.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "weapons/Barrier.h"
#include "weapons/BattlePriestAttack.h"
#include "weapons/DeathHand.h"
#include "weapons/Knife.h"
#include "weapons/WeaponHooks.h"

namespace {

engine::Vec3 PositionOf(const engine::Ref<engine::SceneObject>& anchor) {
    const engine::SceneObject* object = anchor.get();
    return object ? object->position() : engine::Vec3{};
}

// Every projectile of a volley but the first lands a little apart: dx, then dy, in [-r, r].
void Shift(engine::SceneObject& object, float r) {
    const float dx = engine::Random::Range(-r, r);
    const float dy = engine::Random::Range(-r, r);
    const engine::Vec3 p = object.localPosition();
    object.SetLocalPosition({p.x + dx, p.y + dy, p.z});
}

}  // namespace

void ProjectilesManager::Init() {
    // Only the handles are dropped here; the next volleys fill the lists with new clones.
    knifePoolList.clear();
    deathHandPoolList.clear();
    barrierTimer = 0;
    const DebugManager* debug = DebugManager::Inst.get();
    oneShotKnifes = debug && debug->isDebugMode ? debug->haveKnifes : GameManager::Inst->knifeOneShot;
    if (Barrier* shield = barrier.get()) shield->ChangeColor();
}

void ProjectilesManager::Update() {
    barrierTimer += engine::Time::deltaTime();
    IncreaseBarrierTimer();
}

void ProjectilesManager::IncreaseBarrierTimer() {
    const GameManager& game = *GameManager::Inst;
    // The timer runs on while these conditions fail, so a charge that came due meanwhile is given
    // as soon as they hold.
    if (!game.isGameStart || !game.player || AskHook(WeaponHooks::heroDown, false) ||
        !(barrierTimer > game.increaseBarrierTime))
        return;
    barrierTimer = 0;
    if (Barrier* shield = barrier.get()) shield->IncreaseBarrier();
}

void ProjectilesManager::SetBarrier(std::int32_t barrierCount) {
    isBarrier = barrierCount != 0;
    Barrier* shield = barrier.get();
    if (!shield) return;
    shield->InitDefaultBarrierCount(isBarrier ? barrierCount : 0);
    EX_SceneObject::SetActiveSelf(*shield, isBarrier);
}

void ProjectilesManager::KnifeFire() {
    StartRoutine(InstantiateKnife());
}

void ProjectilesManager::DeathHandFire() {
    StartRoutine(InstantiateDeathHandMultiple());
}

void ProjectilesManager::BattlePriestAttack() {
    // The leading :: is needed because inside this class the plain name means the method.
    const ::BattlePriestAttack* prototype = battlePriestAttack.get();
    if (!prototype) return;
    engine::SceneObject& made = engine::Instantiate(
        prototype->sceneObject(), PositionOf(GameManager::Inst->playerAnchor), sceneObject().localRotation());
    if (auto* attack = made.GetComponent<::BattlePriestAttack>())
        StartRoutine(attack->DestroyThisSceneObject());
}

engine::Routine ProjectilesManager::InstantiateKnife() {
    return Volley(knifePoolList, knife);
}

engine::Routine ProjectilesManager::InstantiateDeathHandMultiple() {
    return Volley(deathHandPoolList, deathHand);
}

// The pool is held by reference across the waits, so it has to outlive the routine; the prototype
// handle is copied into the routine.
template <class T>
engine::Routine ProjectilesManager::Volley(std::vector<engine::Ref<T>>& pool, engine::Ref<T> prototype) {
    // The volley's size is fixed when it begins; a level-up during it counts from the next one.
    const int count = oneShotKnifes;
    for (int i = 0; i < count; ++i) {
        // Looked up again each round, since the template may be gone after a wait; the volley then
        // ends early.
        const T* source = prototype.get();
        if (!source) co_return;
        T* projectile = Take(pool, *source);
        // The shift has to follow Take, because activation puts the projectile back on its anchor
        // and would undo the offset.
        if (i > 0 && projectile) Shift(projectile->sceneObject(), projectile->random);
        co_await engine::Wait(engine::Random::Range(source->shotTimeMin, source->shotTimeMax));
    }
}

template <class T>
T* ProjectilesManager::Take(std::vector<engine::Ref<T>>& pool, const T& prototype) {
    for (const engine::Ref<T>& entry : pool) {
        T* pooled = entry.get();
        if (!pooled || pooled->sceneObject().activeSelf()) continue;
        pooled->sceneObject().SetActive(true);
        return pooled;
    }
    const GameManager& game = *GameManager::Inst;
    // Death hands are created at the knife anchor too; their OnEnable moves them to the player
    // anchor.
    engine::SceneObject& made =
        engine::Instantiate(prototype.sceneObject(), PositionOf(game.knifeAnchor),
                            sceneObject().localRotation(), game.projectilesField.get());
    T* clone = made.GetComponent<T>();
    pool.emplace_back(clone);
    return clone;
}

void ProjectilesManager::ManagerAwake() {
    // The manager is looked up when the step runs, so the step holds no pointer to this instance.
    RunSteps::projectiles = [] { ProjectilesManager::Inst->Init(); };
}
