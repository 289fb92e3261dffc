#pragma once
// A supply crate floating on the field: it bobs up and down for as long as it exists, and calls
// out with its sound, at most once per soundInterval, while the hero is within 12 units.
//
//   One bob: pause, rise by upDown, pause, sink by upDown; 2 x interval + 2 x duration seconds.

#include "engine/animation/Ease.h"
#include "engine/scene/Behaviour.h"

class AirDrop : public engine::Cloneable<AirDrop> {
public:
    // --- Set with the template ---
    float upDown{};         // height of one bob
    float duration{};       // seconds of one rise, and of one descent
    engine::Ease easeUP{};  // easing of the rise
    engine::Ease easeDown{};
    float interval{};       // pause before each rise and each descent
    float soundInterval{};  // least time between two calls

    // The hero is heard strictly closer than this.
    static constexpr float kCallDistance = 12.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float soundTimer = 0;  // time since the last call
};
