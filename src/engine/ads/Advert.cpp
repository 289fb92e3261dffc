/*
 * Moves an advert through its states: Load takes Idle to Loading, a notice makes it Loaded or
 * returns it to Idle, and Show takes Loaded to Shown. Requests carry weak pointers, so a pending
 * one does not keep the advert alive.
 */
#include "engine/ads/Advert.h"

#include "engine/ads/AdSdk.h"
#include "engine/scene/Log.h"

namespace engine {

Advert::Advert(std::string unitId, AdSdk& sdk, bool rewarded)
    : unitId_(std::move(unitId)), sdk_(sdk), rewarded_(rewarded) {}

void Advert::Load(const AdRequest& /*request*/) {
    if (state_ != State::Idle) return;
    state_ = State::Loading;
    sdk_.RequestLoad(weak_from_this());
}

bool Advert::Show() {
    if (state_ != State::Loaded) {
        Log::Warning("advert " + unitId_ + " is not loaded; nothing to show");
        return false;
    }
    if (!sdk_.RequestShow(weak_from_this(), rewarded_)) {
        Log::Warning("advert " + unitId_ + " not shown: another advert is on screen");
        return false;
    }
    // Set only once the screen has accepted, so a refused advert stays Loaded and can be shown
    // later.
    state_ = State::Shown;
    return true;
}

void Advert::Receive(AdNotice notice, int code) {
    switch (notice) {
        case AdNotice::Loaded:
            state_ = State::Loaded;
            Notify(OnAdLoaded);
            break;
        case AdNotice::FailedToLoad:
            // Idle comes before the handler, so OnAdFailedToLoad may itself call Load to retry.
            state_ = State::Idle;
            Notify(OnAdFailedToLoad, code);
            break;
        case AdNotice::EarnedReward:
            ReceiveReward();
            break;
        case AdNotice::Closed:
            Notify(OnAdClosed);
            break;
    }
}

}  // namespace engine
