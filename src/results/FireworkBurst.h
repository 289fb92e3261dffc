#pragma once
// One firework over the result window: the burst opens from a small spark to its full size while
// it fades out, then starts again, for as long as it is shown. Each burst of the effect waits its
// own delay first, unseen, so they go off one after another.

#include "engine/animation/Tween.h"
#include "engine/scene/Behaviour.h"

class FireworkBurst : public engine::Cloneable<FireworkBurst> {
public:
    float duration{};    // one burst, seconds
    float delay{};       // before the first burst, seconds
    float startScale{};  // the spark's size, as a fraction of the full burst

protected:
    void OnEnable() override;
    void OnDisable() override { burst.Kill(); }

private:
    // Sets the look at `progress` through one burst, 0 the spark, 1 the burst gone.
    void Show(float progress);

    engine::Tween burst;
    float progress = 0;
};
