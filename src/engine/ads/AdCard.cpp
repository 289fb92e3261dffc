#include "engine/ads/AdCard.h"

#include <cmath>

#include "engine/ads/AdSdk.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

RectTransform& Stretch(SceneObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return rect;
}

RectTransform& Place(SceneObject& object, Vec2 anchor, Vec2 size, Vec2 position) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

UiText& Label(SceneObject& object, float size, Color color) {
    auto& text = object.AddComponent<UiText>();
    text.fontSize = size;
    text.color = color;
    text.outline = true;
    return text;
}

}  // namespace

AdCard& AdCard::Build(Scene& scene, AdSdk* sdk) {
    SceneObject& root = scene.CreateObject("AdCanvas");
    root.AddComponent<Canvas>().sortOrder = kSortOrder;
    root.AddComponent<RectTransform>();
    auto& view = root.AddComponent<AdCard>();
    view.sdk_ = sdk;

    SceneObject& card = scene.CreateObject("AdCard", &root);
    Stretch(card);
    card.AddComponent<UiImage>().color = Color::Rgb(0x0d0a14, 0.96f);  // takes every press
    view.card = card;

    SceneObject& headline = scene.CreateObject("AdHeadline", &card);
    Place(headline, {0.5f, 0.5f}, {960, 240}, {0, 160});
    view.headline = Label(headline, 64, Color::Rgb(0xf4f0e6));

    SceneObject& countdown = scene.CreateObject("AdCountdown", &card);
    Place(countdown, {0.5f, 0.5f}, {400, 200}, {0, -80});
    Label(countdown, 120, Color::Rgb(0xffdf6b));
    view.countdown = countdown.GetComponent<UiText>();

    SceneObject& close = scene.CreateObject("AdCloseButton", &card);
    Place(close, {1, 1}, {140, 140}, {-100, -100});
    close.AddComponent<UiImage>().color = Color::Rgb(0x6e6f80);
    auto& closeButton = close.AddComponent<UiButton>();
    closeButton.onClick.AddListener([&view] { view.sdk().Close(); });
    closeButton.cancels = true;
    SceneObject& cross = scene.CreateObject("AdCloseLabel", &close);
    Stretch(cross);
    Label(cross, 72, Color::Rgb(0xf4f0e6)).text = "X";
    view.closeButton = close;

    card.SetActive(false);
    return view;
}

std::string AdCard::CountdownText(float secondsLeft) {
    return std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f))));
}

AdSdk& AdCard::sdk() const {
    return sdk_ ? *sdk_ : AdSdk::Instance();
}

void AdCard::Update() {
    SceneObject* shown = card.get();
    if (!shown) return;
    const AdSdk& ads = sdk();
    bool showing = ads.IsShowing();
    if (shown->activeSelf() != showing) shown->SetActive(showing);
    if (!showing) return;
    if (UiText* text = headline.get())
        text->text = ads.IsRewarded() ? "Advert\nWatch to the end to earn the reward" : "Advert";
    if (UiText* text = countdown.get()) text->text = CountdownText(ads.ShowRemaining());
    if (SceneObject* close = closeButton.get(); close && close->activeSelf() != ads.CanClose())
        close->SetActive(ads.CanClose());
}

}  // namespace engine
