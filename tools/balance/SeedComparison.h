#pragma once
// Two set-ups played on the same seeds, seed by seed: on how many seeds the one did better than the
// other, and how likely at least that many wins would be if neither were better (the one-sided
// sign test: every seed a fair coin, ties left out). Survival moves by minutes from seed to seed;
// this says whether a talent's gain is more than that.
//
//   SeedComparison c = SeedComparison::Of(talentBySeed, freshBySeed);
//   if (c.Clear()) ...   // c.wins 19, c.losses 6, c.pValue 0.007

#include <map>

struct SeedComparison {
    int wins = 0, losses = 0, ties = 0;  // over the seeds both set-ups have
    double pValue = 1;                   // of this many wins or more by chance

    static constexpr double kClearBelow = 0.05;

    static SeedComparison Of(const std::map<long, double>& better, const std::map<long, double>& than);
    bool Clear() const { return pValue < kClearBelow; }
};
