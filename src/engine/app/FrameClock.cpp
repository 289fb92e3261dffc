/*
 * Times frames with SDL's performance counter. Tick moves last_ and RestUntil only reads it, so
 * time spent resting counts towards the next Tick.
 */
#include "engine/app/FrameClock.h"

#include <SDL.h>

namespace engine {

FrameClock::FrameClock()
    : last_(SDL_GetPerformanceCounter()),
      ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FrameClock::Since(std::uint64_t ticks) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - ticks) / ticksPerSecond_;
}

float FrameClock::Tick() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    // Subtracting as integers first keeps small differences exact however large the counter has
    // grown.
    auto dt = static_cast<float>(static_cast<double>(now - last_) / ticksPerSecond_);
    last_ = now;
    return dt;
}

void FrameClock::RestUntil(double shortestFrame) const {
    double spent = Since(last_);
    if (spent < shortestFrame) SDL_Delay(static_cast<Uint32>((shortestFrame - spent) * 1000));
}

}  // namespace engine
