#pragma once
// Chooses once, when the title first shows, whether its canvas scales with the screen's width
// (any screen narrower than 16:9 wide, which every portrait phone is) or with its height. With
// either reference unset it logs once and leaves the canvas as it is; so it does with a canvas of
// no size.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class AspectKeeper : public engine::Cloneable<AspectKeeper> {
public:
    engine::Ref<engine::RectTransform> titleCanvas;  // the canvas rectangle that is measured
    engine::Ref<engine::Canvas> titleCanvasScaler;   // whose scaler is set
    float currentAspect{};                           // width / height as measured

    void AspectInit();

protected:
    void Start() override { AspectInit(); }

private:
    bool warned_ = false;
};
