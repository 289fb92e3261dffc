#pragma once
// A floating damage number: digit sprites in a row that rise one after another from the right,
// fade out and then remove the whole number. Every hit clones the number's template and plays it:
//
//   auto& number = scene.Instantiate(*GameManager::Inst->damageText, anchor.position(),
//                                    enemy.localRotation(), GameManager::Inst->damageTextField.get());
//   number.GetComponent<DamageText>()->PlayDamageTextAnimation(damage);
//
// The template carries the ten digit templates (entry d shows the digit d), the parent the digits
// are made under, and the timings. The fade is counted in real time, so a pause does not hold it.
//
// Numbers never run into one another: a new number that would touch the path of one still shown
// beside it (under the same parent, the damage-text field) starts just above that path instead,
// so two hits never read as one longer number. A tower of numbers holds six at most: a new one
// that would have to climb over six is not shown.

#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class DamageText : public engine::Cloneable<DamageText> {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> numImgList;  // digit templates 0..9
    engine::Ref<engine::SceneObject> parents;                     // the digits are made under it
    std::vector<engine::Ref<engine::SceneObject>>
        numObjectList;  // this number's digits, most significant first

    float up{};               // how far each digit rises, world units
    float upTime{};           // duration of a digit's rise
    float timeLag{};          // wait before each digit's rise, digit after digit
    float fadeDelay{};        // from a digit's rise to the fade it starts, real time
    float fadeTime{};         // duration of the fade to transparent
    float destroyWaitTime{};  // extra wait before the number removes itself

    // Shows `damage` (truncated toward zero) and starts the rise, fade and removal.
    void PlayDamageTextAnimation(float damage);

    // The decimal digit of `source` at position `digit` (1 = units).
    static int GetDigitValue(std::int64_t source, int digit);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void GenerateNumberImageObject(float damage);
    void AutoLayoutHorizon();
    // The box (world units, y up) the digits cover from where they are made to where their rise ends.
    engine::RectF Path() const;
    bool MoveClearOfOthers();
    engine::Routine PlayAnimation();
    void Animation(engine::SceneObject& digit);
    void FadeAll();
    void DestroyDamageText();

    engine::RectF path_{};  // Path() where the number was placed; empty before (and in the template)
};
