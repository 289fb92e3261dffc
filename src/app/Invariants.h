#pragma once
// What must hold after every frame, however the game is played: the purse is never negative, no
// talent goes above its maximum, a run's coins are in the purse from the hero's fall on, and on
// each result screen the advert bonus is paid at most once and never lost to an advert that failed
// or never came. The monkey and replays check them.
//
//   Invariants invariants;
//   if (std::optional<std::string> broken = invariants.Check()) stop(*broken);

#include <cstddef>
#include <optional>
#include <string>

class Invariants {
public:
    // What broke, said plainly; nothing when all holds.
    std::optional<std::string> Check();

private:
    std::optional<std::string> CheckRunEnd();

    // The end of a run being watched, from the game-over panel to the title.
    bool watching_ = false;
    float purseBefore_ = 0;  // the purse after the last frame of play or of the title
    float purseAtFall_ = 0;
    int coins_ = 0;               // the run's coins, the gift of a first result included
    int multiplier_ = 1;          // the bonus multiplier drawn for it
    bool advertShown_ = false;    // a rewarded advert came on screen
    std::size_t runsBefore_ = 0;  // finished runs when it opened
};
