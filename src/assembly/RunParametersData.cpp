/*
 * Copies the run's tuning values from JSON into RunParameters. The "base" values go into the
 * default fields first and from there into the current ones, so the two layers start out equal;
 * the "fixed" values have a single field each.
 */
#include "assembly/RunParametersData.h"

#include <cstdint>

#include "core/RunParameters.h"
#include "assembly/SceneJson.h"

void ReadRunParameters(const nlohmann::json& data, RunParameters& p) {
    // When the key exists the conditional yields a copy of the section, otherwise an empty object;
    // the reference keeps either alive to the end of the function. A missing section therefore
    // gives a warning and a zero per field, not the field's former value.
    const nlohmann::json& base = data.contains("base") ? data["base"] : nlohmann::json::object();
    p.defaultPlayerMaxLevel = SceneJson::Get<std::int32_t>(base, "defaultPlayerMaxLevel");
    p.defaultMaxAttackPower = SceneJson::Get<float>(base, "defaultMaxAttackPower");
    p.defaultAttackSpeed = SceneJson::Get<float>(base, "defaultAttackSpeed");
    p.defaultMoveSpeed = SceneJson::Get<float>(base, "defaultMoveSpeed");
    p.defaultLife = SceneJson::Get<float>(base, "defaultLife");
    p.defaultNonItemDropRate = SceneJson::Get<float>(base, "defaultNonItemDropRate");
    p.defaultRich = SceneJson::Get<float>(base, "defaultRich");
    p.defaultPickUp = SceneJson::Get<float>(base, "defaultPickUp");
    p.defaultKnifeOneShot = SceneJson::Get<std::int32_t>(base, "defaultKnifeOneShot");
    p.defaultIncreaseBarrierTime = SceneJson::Get<float>(base, "defaultIncreaseBarrierTime");
    p.defaultShamanBarrier = SceneJson::Get<std::int32_t>(base, "defaultShamanBarrier");

    // Must follow the reads above, as it copies their results. A new default field needs a line in
    // both blocks, or its current value is left untouched.
    p.playerMaxLevel = p.defaultPlayerMaxLevel;
    p.maxAttackPower = p.defaultMaxAttackPower;
    p.attackSpeed = p.defaultAttackSpeed;
    p.moveSpeed = p.defaultMoveSpeed;
    p.life = p.defaultLife;
    p.nonItemDropRate = p.defaultNonItemDropRate;
    p.rich = p.defaultRich;
    p.pickUp = p.defaultPickUp;
    p.knifeOneShot = p.defaultKnifeOneShot;
    p.increaseBarrierTime = p.defaultIncreaseBarrierTime;
    p.shamanBarrier = p.defaultShamanBarrier;

    const nlohmann::json& fixed = data.contains("fixed") ? data["fixed"] : nlohmann::json::object();
    p.extensionInvincibleTime = SceneJson::Get<float>(fixed, "extensionInvincibleTime");
    p.enemyMoveSpeed = SceneJson::Get<float>(fixed, "enemyMoveSpeed");
    p.enemyAttackSpeed = SceneJson::Get<float>(fixed, "enemyAttackSpeed");
    p.nonDropChangeCoin = SceneJson::Get<float>(fixed, "nonDropChangeCoin");
    p.enemyOffScreenDestroyTime = SceneJson::Get<float>(fixed, "enemyOffScreenDestroyTime");
    p.escalationFromMinute = SceneJson::Get<std::int32_t>(fixed, "escalationFromMinute");
    p.escalationFactor = SceneJson::Get<float>(fixed, "escalationFactor");
}
