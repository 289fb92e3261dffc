#pragma once
// Game time as the behaviours see it during a frame.
//
//   timer += engine::Time::deltaTime();        // scaled: stands still while the time scale is 0
//   fade += engine::Time::unscaledDeltaTime(); // real frame time, pauses do not stop it
//   engine::Time::SetTimeScale(0);             // pause everything on scaled time
//
// The values belong to the active scene's clock (Scene::Active()).

#include <cstdint>

namespace engine {

struct Clock {
    float deltaTime = 0;          // scaled frame time
    float unscaledDeltaTime = 0;  // real frame time
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60.0f;  // physics step
    float maxDeltaTime = 1.0f / 3.0f;     // a longer frame is cut to this, so a stall does not jump
    int maxFixedStepsPerFrame = 8;        // cap on physics catch-up
    double time = 0;                      // scaled time since the scene started
    double unscaledTime = 0;
    double fixedAccumulator = 0;
    std::uint64_t frameCount = 0;  // frames begun: the number of the running (or last) frame

    void BeginFrame(float unscaledDt);
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static std::uint64_t frameCount();
};

}  // namespace engine
