/*
 * Holds at most one card and turns its elapsed time and its closing into queued notices. Queries
 * go through Current, so a card whose advert is gone counts as not showing at once, even before
 * Update clears it or Show replaces it.
 */
#include "engine/ads/AdScreen.h"

#include <algorithm>

#include "engine/ads/AdNoticeQueue.h"
#include "engine/ads/Advert.h"

namespace engine {

bool AdScreen::Show(std::weak_ptr<Advert> ad, bool rewarded, float length) {
    if (IsShowing()) return false;
    card_ = Card{std::move(ad), rewarded, std::max(0.f, length), 0.f, false};
    return true;
}

void AdScreen::Update(float unscaledDt) {
    if (!IsShowing()) {
        card_.reset();
        return;
    }
    card_->elapsed += std::max(0.f, unscaledDt);
    // elapsed stays past length while the card is up, so rewardGranted limits the reward to one
    // notice.
    if (card_->rewarded && !card_->rewardGranted && card_->elapsed >= card_->length) {
        card_->rewardGranted = true;
        notices_.Post(card_->ad, AdNotice::EarnedReward);
    }
}

bool AdScreen::IsRewarded() const {
    const Card* card = Current();
    return card != nullptr && card->rewarded;
}

float AdScreen::ShowRemaining() const {
    const Card* card = Current();
    return card == nullptr ? 0.f : std::max(0.f, card->length - card->elapsed);
}

bool AdScreen::CanClose() const {
    const Card* card = Current();
    if (card == nullptr) return false;
    // An interstitial of 5 seconds can be closed after 1, one of 0.5 seconds after 0.5.
    return card->rewarded || card->elapsed >= kInterstitialMinimumTime || card->elapsed >= card->length;
}

void AdScreen::Close() {
    if (!CanClose()) return;
    // Posted before the reset, because the card holds the advert reference the notice needs.
    notices_.Post(card_->ad, AdNotice::Closed);
    card_.reset();
}

const AdScreen::Card* AdScreen::Current() const {
    if (!card_) return nullptr;
    const auto ad = card_->ad.lock();
    return ad && !ad->IsDestroyed() ? &*card_ : nullptr;
}

}  // namespace engine
