#include "presentation/AspectKeeper.h"

void AspectKeeper::AspectInit() {
    engine::Vec2 size = titleCanvas->size();
    float aspect = size.x / size.y;
    currentAspect = aspect;
    titleCanvasScaler->scaler.matchWidthOrHeight = aspect < 16.0f / 9.0f ? 0.0f : 1.0f;
}
