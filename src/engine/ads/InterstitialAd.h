#pragma once

// A full-screen advert shown between screens. Typical use:
//   auto ad = InterstitialAd::Create(unitId);
//   ad->OnAdFailedToLoad = [](int code) { ... };
//   ad->OnAdClosed = [] { ... };
//   ad->Load(AdRequest::Builder().Build());
//   ...later: if (ad->IsLoaded()) ad->Show();

#include <memory>
#include <string>

#include "engine/ads/AdSdk.h"
#include "engine/ads/Advert.h"

namespace engine {

class InterstitialAd final : public Advert {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string unitId, AdSdk& sdk = AdSdk::Instance()) {
        return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unitId), sdk));
    }

private:
    InterstitialAd(std::string unitId, AdSdk& sdk) : Advert(std::move(unitId), sdk, false) {}
};

}  // namespace engine
