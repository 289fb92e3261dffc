#pragma once

// The local advertising simulator the game's advert control talks to. One global instance,
// AdSdk::Instance(); tests may make their own and pass it to InterstitialAd/RewardedAd::Create.
//
//   AdSdk::Instance().Initialize([] {});          // once, before adverts are loaded
//   AdSdk::Instance().Update(unscaledDt);          // every frame, from the engine's frame loop
//
// Every notification (initialisation done, loaded, failed, reward, closed) is delivered from Update,
// never from inside Initialize, Load, Show or Close. Adverts loaded before initialisation has finished
// wait for it. Advert timing runs on unscaled time, so a paused game does not hold adverts up.
//
// Modes, set from the scene or the command line ("fill", "fail:CODE", "silent", see ParseMode):
// Fill answers every load with "loaded" after the fill delay, Fail answers with "failed to load" and
// the code after the same delay, Silent never answers.
//
// The advert on screen is exposed for the UI to draw a full-screen card with a countdown and a close
// button: IsShowing, IsRewarded, ShowRemaining, CanClose, and Close for the button.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ads/AdNoticeQueue.h"
#include "engine/ads/AdScreen.h"

namespace engine {

class Advert;

enum class AdMode { Fill, Fail, Silent };

struct AdModeSetting {
    AdMode mode;
    int failCode;  // reported by Fail mode

    bool operator==(const AdModeSetting&) const = default;
};

class AdSdk {
public:
    static constexpr float kDefaultFillDelay = 0.5f;
    static constexpr float kDefaultShowLength = 5.f;
    static constexpr int kDefaultFailCode = 3;

    static AdSdk& Instance();

    // "fill", "silent" or "fail:CODE" with CODE a whole integer; anything else gives nothing.
    static std::optional<AdModeSetting> ParseMode(std::string_view text);

    AdSdk() = default;
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    // Initialisation completes on the next Update, which then calls `onComplete` (may be empty).
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return initialized_; }

    // Decides how loads are answered from now on. `failCode` is reported in Fail mode.
    void SetMode(AdMode mode, int failCode = kDefaultFailCode) { mode_ = {mode, failCode}; }
    void SetFillDelay(float seconds);
    void SetShowLength(float seconds);

    void Update(float unscaledDt);

    bool IsShowing() const { return screen_.IsShowing(); }
    bool IsRewarded() const { return screen_.IsRewarded(); }
    float ShowRemaining() const { return screen_.ShowRemaining(); }
    bool CanClose() const { return screen_.CanClose(); }
    void Close() { screen_.Close(); }

private:
    friend class Advert;

    void RequestLoad(std::weak_ptr<Advert> ad);
    bool RequestShow(std::weak_ptr<Advert> ad, bool rewarded);
    void Answer(std::weak_ptr<Advert> ad);
    void FinishInitialization();

    bool initializing_ = false;
    bool initialized_ = false;
    std::vector<std::function<void()>> onInitialized_;
    std::vector<std::weak_ptr<Advert>> awaitingInitialization_;

    AdModeSetting mode_{AdMode::Fill, kDefaultFailCode};
    float fillDelay_ = kDefaultFillDelay;
    float showLength_ = kDefaultShowLength;

    AdNoticeQueue notices_;
    AdScreen screen_{notices_};
};

}  // namespace engine
