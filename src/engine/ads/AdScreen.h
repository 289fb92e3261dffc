#pragma once

// The full-screen advert card: which advert is on screen, its countdown and its close button.
// AdSdk owns one and forwards the questions the UI asks (is one showing, seconds left, may it close).
// A rewarded advert earns its reward when the countdown runs out; the player may close it earlier and
// forfeit the reward. An interstitial can be closed once it has been up for a moment, or when the
// countdown ends.

#include <memory>
#include <optional>

namespace engine {

class Advert;
class AdNoticeQueue;

class AdScreen {
public:
    // An interstitial's close button stays hidden this long, unless the countdown is shorter.
    static constexpr float kInterstitialMinimumTime = 1.f;

    explicit AdScreen(AdNoticeQueue& notices) : notices_(notices) {}

    // Puts `ad` on screen for `length` seconds. Fails while another advert is showing.
    bool Show(std::weak_ptr<Advert> ad, bool rewarded, float length);

    // Runs the countdown by `unscaledDt` seconds and posts the reward when a rewarded advert is done.
    void Update(float unscaledDt);

    bool IsShowing() const { return Current() != nullptr; }
    bool IsRewarded() const;
    float ShowRemaining() const;
    bool CanClose() const;

    // The player pressed the close button: the card goes away and the advert's closed notice is posted.
    // Ignored while the close button is not available.
    void Close();

private:
    struct Card {
        std::weak_ptr<Advert> ad;
        bool rewarded;
        float length;
        float elapsed;
        bool rewardGranted;
    };

    // The card on screen, or nothing when its advert has been destroyed or released meanwhile.
    const Card* Current() const;

    AdNoticeQueue& notices_;
    std::optional<Card> card_;
};

}  // namespace engine
