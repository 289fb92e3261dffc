/*
 * Advances a clock once per frame and answers time queries from whichever clock is active: the
 * active scene's, or one fallback shared by the process when no scene is active.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

void Clock::BeginFrame(float unscaledDt) {
    ++frameCount;
    // A negative frame time becomes 0 and a long one is cut: at the default limit 0.5 s counts as
    // 1/3 s, in unscaledTime too.
    unscaledDeltaTime = std::clamp(unscaledDt, 0.0f, maxDeltaTime);
    deltaTime = unscaledDeltaTime * std::max(timeScale, 0.0f);
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
}

namespace {
Clock& ActiveClock() {
    static Clock fallback;
    Scene* scene = Scene::Active();
    return scene ? scene->clock() : fallback;
}
}  // namespace

float Time::deltaTime() {
    return ActiveClock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return ActiveClock().unscaledDeltaTime;
}
float Time::timeScale() {
    return ActiveClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    ActiveClock().timeScale = scale;
}
double Time::time() {
    return ActiveClock().time;
}
double Time::unscaledTime() {
    return ActiveClock().unscaledTime;
}
std::uint64_t Time::frameCount() {
    return ActiveClock().frameCount;
}

}  // namespace engine
