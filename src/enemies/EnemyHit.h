#pragma once
// What a weapon's hit on an enemy brings besides its damage (Enemy::Hit), kept apart from the
// enemy so that the weapons' headers need no more than this.
//
//   enemy.Hit(damage, KnockBackRoll{knockBackProbability, knockBackPower});
//   enemy.Hit(damage, KnockBackRoll{...}, HitRemoval::ByTheWeapon);   // the weapon removes it later

// The push a hit may bring: `power` world units away from the hero when a `chance` percent roll
// comes up.
struct KnockBackRoll {
    float chance;
    float power;
};

// When a fatal hit removes the enemy: at once, or later by the weapon itself, which then removes
// everything it killed in one go (the death hand, after its pass over its list).
enum class HitRemoval { AtOnce, ByTheWeapon };
