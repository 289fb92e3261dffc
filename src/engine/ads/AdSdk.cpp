/*
 * Turns a load request into at most one queued notice, chosen by the current mode, and passes show
 * requests to the screen. Loads made before initialisation are held as weak pointers and answered
 * in the first Update after Initialize; later ones are answered at once. No advert is called
 * directly from here: outcomes go through notices_, which Update advances last.
 */
#include "engine/ads/AdSdk.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace engine {

AdSdk& AdSdk::Instance() {
    static AdSdk sdk;
    return sdk;
}

std::optional<AdModeSetting> AdSdk::ParseMode(std::string_view text) {
    if (text == "fill") return AdModeSetting{AdMode::Fill, kDefaultFailCode};
    if (text == "silent") return AdModeSetting{AdMode::Silent, kDefaultFailCode};

    constexpr std::string_view kFailPrefix = "fail:";
    if (!text.starts_with(kFailPrefix)) return std::nullopt;
    const std::string_view digits = text.substr(kFailPrefix.size());
    int code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // from_chars stops at the first character it cannot use, so end must reach the end of the
    // text: "fail:12x" reads 12 and is still refused, while "fail:-7" gives -7. A number too large
    // for int sets error.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return AdModeSetting{AdMode::Fail, code};
}

void AdSdk::Initialize(std::function<void()> onComplete) {
    initializing_ = true;
    if (onComplete) onInitialized_.push_back(std::move(onComplete));
}

void AdSdk::SetFillDelay(float seconds) {
    fillDelay_ = std::max(0.f, seconds);
}

void AdSdk::SetShowLength(float seconds) {
    showLength_ = std::max(0.f, seconds);
}

void AdSdk::Update(float unscaledDt) {
    if (initializing_) FinishInitialization();
    screen_.Update(unscaledDt);
    notices_.Advance(unscaledDt);
}

void AdSdk::FinishInitialization() {
    initializing_ = false;
    initialized_ = true;
    // Held loads are answered under the mode set by now, not the one in force when Load was
    // called.
    for (auto& ad : std::exchange(awaitingInitialization_, {}))
        Answer(std::move(ad));
    // The member is emptied before the loop, so a callback that calls Initialize adds to a fresh
    // list and waits for the next Update.
    for (const auto& onComplete : std::exchange(onInitialized_, {}))
        onComplete();
}

void AdSdk::RequestLoad(std::weak_ptr<Advert> ad) {
    if (initialized_) {
        Answer(std::move(ad));
    } else {
        awaitingInitialization_.push_back(std::move(ad));
    }
}

bool AdSdk::RequestShow(std::weak_ptr<Advert> ad, bool rewarded) {
    return screen_.Show(std::move(ad), rewarded, showLength_);
}

void AdSdk::Answer(std::weak_ptr<Advert> ad) {
    switch (mode_.mode) {
        case AdMode::Fill:
            notices_.Post(std::move(ad), AdNotice::Loaded, fillDelay_);
            break;
        case AdMode::Fail:
            notices_.Post(std::move(ad), AdNotice::FailedToLoad, fillDelay_, mode_.failCode);
            break;
        case AdMode::Silent:
            // Nothing is queued, so the advert stays in Loading and further Load calls on it are
            // ignored.
            break;
    }
}

}  // namespace engine
