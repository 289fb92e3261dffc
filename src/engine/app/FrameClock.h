#pragma once
// Real time for the window loop: the seconds between frames, and a short rest when a frame was
// quicker than the shortest frame allowed (a display without vsync would otherwise spin).
//
//   engine::FrameClock clock;
//   float dt = clock.Tick();   // seconds since the previous Tick
//   ...frame...
//   clock.RestUntil(1.0 / 144.0);

#include <cstdint>

namespace engine {

class FrameClock {
public:
    FrameClock();
    float Tick();
    // Waits until at least `shortestFrame` seconds have passed since the last Tick.
    void RestUntil(double shortestFrame) const;

private:
    double Since(std::uint64_t ticks) const;

    std::uint64_t last_;
    double ticksPerSecond_;
};

}  // namespace engine
