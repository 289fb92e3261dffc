/*
 * Answers from two flags that it changes as it answers, so ask once per run.
 */
#include "results/AdvertPacing.h"

bool AdvertPacing::InterstitialDue(int runMinutes) {
    if (isShowReward) {
        isShowReward = false;
        interstitialToggle = false;
        return false;
    }
    if (runMinutes > 0) return true;
    const bool due = interstitialToggle;
    interstitialToggle = !due;
    return due;
}
