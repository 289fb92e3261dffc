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
    if (due_ < step) return false;
    due_ -= step;
    return true;
}
