#pragma once
// Drives the advertising service: the interstitial shown on the way back to the title and the
// rewarded advert that pays the result screen's bonus.

#include "core/SingletonManager.h"

class ADManager : public SingletonManager<ADManager> {
public:
    // Loads a fresh interstitial for the end of this run (filled in with the advert control).
    void RequestInterstitial() {}
    // Loads a fresh rewarded advert for the end of this run (filled in with the advert control).
    void RequestReward() {}

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
