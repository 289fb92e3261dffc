#pragma once
// The calls a lower folder declares and a folder above it fills in when it wakes (the hook headers:
// core/RunSteps.h, enemies/EnemyHooks.h, weapons/WeaponHooks.h, player/HeroHooks.h,
// pickups/PickupEvents.h, results/ResultHooks.h). One that nobody filled in (a scene without that
// manager, as in a test) does nothing, or gives the caller's answer for "nobody answers".
//
//   CallHook(EnemyHooks::hitHero, attack);
//   const int level = AskHook(EnemyHooks::heroLevel, 1);

#include <functional>
#include <type_traits>
#include <utility>

// Runs `hook` with `args` if it is filled in.
template <class... Params, class... Args>
void CallHook(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

// What `hook` answers to `args`, or `otherwise` while it is empty.
template <class R, class... Params, class... Args>
R AskHook(const std::function<R(Params...)>& hook, std::type_identity_t<R> otherwise, Args&&... args) {
    return hook ? hook(std::forward<Args>(args)...) : otherwise;
}
