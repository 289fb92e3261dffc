#pragma once

// What the interstitial and rewarded adverts share: a unit id, load / is-loaded / show / destroy, and
// the loaded, failed-to-load and closed handlers. Create one through InterstitialAd::Create or
// RewardedAd::Create, set its handlers, then Load it. Every handler runs from AdSdk::Update on the
// main thread, once per event, and never after Destroy() or after the last owner lets go.
// An advert is shown once: after Show() it is no longer loaded, and a new object is needed.

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdNoticeQueue.h"

namespace engine {

class AdRequest;
class AdSdk;

class Advert : public std::enable_shared_from_this<Advert> {
public:
    std::function<void()> OnAdLoaded;
    std::function<void(int code)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;

    virtual ~Advert() = default;
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    const std::string& UnitId() const { return unitId_; }

    // Starts loading; the outcome arrives through the handlers. Ignored unless the advert is neither
    // loading, loaded, shown nor destroyed (so it may be retried after a failure).
    void Load(const AdRequest& request);
    bool IsLoaded() const { return state_ == State::Loaded; }

    // Puts a loaded advert on screen. Returns false, logs a warning and changes nothing when the
    // advert is not loaded or another advert is already on screen.
    bool Show();

    // Releases the advert: nothing queued for it is delivered and it can no longer be used.
    void Destroy() { state_ = State::Destroyed; }
    bool IsDestroyed() const { return state_ == State::Destroyed; }

protected:
    Advert(std::string unitId, AdSdk& sdk, bool rewarded);

    // Calls a copy of `handler`, so a handler that reassigns itself or replaces this advert is safe.
    template <typename... Args>
    static void Notify(std::function<void(Args...)> handler, Args... args) {
        if (handler) handler(args...);
    }

private:
    friend class AdNoticeQueue;

    enum class State { Idle, Loading, Loaded, Shown, Destroyed };

    void Receive(AdNotice notice, int code);
    virtual void ReceiveReward() {}

    std::string unitId_;
    AdSdk& sdk_;
    bool rewarded_;
    State state_ = State::Idle;
};

}  // namespace engine
