#include "app/ReplayPace.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kSpeeds[] = {1, 2, 4, 8};
// A slow display frame (the window dragged, the loading before the first frame) is not caught up
// on beyond this much real time: the replay slows down rather than jumping ahead in one picture.
constexpr double kMostBehind = 0.1;
}  // namespace

ReplayPace::ReplayPace(int speed) {
    if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) != std::end(kSpeeds)) speed_ = speed;
}

bool ReplayPace::ChooseSpeed(int key) {
    if (key < 1 || key > static_cast<int>(std::size(kSpeeds))) return false;
    speed_ = kSpeeds[key - 1];
    return true;
}

void ReplayPace::Pass(double realSeconds) {
    due_ = std::min(due_ + std::max(realSeconds, 0.0) * speed_, kMostBehind * speed_);
}

bool ReplayPace::Take(float step) {
    // A recorded frame longer than what is caught up on (a hitch, the load before the first
    // frame) plays once that much is due, else the replay would stop at it for good.
    const bool full = due_ >= kMostBehind * speed_;
    if (due_ < step && !full) return false;
    due_ = std::max(due_ - step, 0.0);
    return true;
}
