/*
 * Builds the canvas for a full-screen advert and keeps it in step with the advert simulator. Build
 * makes the objects once and leaves the card hidden. From then on Update asks the simulator what
 * is showing and sets the card, the words and the buttons from the answers, so no advert state is
 * kept here. Both buttons only ask the simulator to close; the card disappears when a later Update
 * sees that nothing is showing.
 */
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

// The anchors span the whole parent and sizeDelta adds nothing, so the object takes its parent's
// size.
RectTransform& Stretch(SceneObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return rect;
}

// With both anchors on one point, sizeDelta is the object's full size rather than a margin added
// to the parent's.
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

SceneObject& AdCard::CloseButton(Scene& scene, const char* name, SceneObject& card, AdCard& view, Vec2 anchor,
                                 Vec2 size, Vec2 position, const char* label, float fontSize, Color face) {
    SceneObject& button = scene.CreateObject(name, &card);
    Place(button, anchor, size, position);
    button.AddComponent<UiImage>().color = face;
    auto& closer = button.AddComponent<UiButton>();
    // Captures the view by reference, so the view must outlive the button; both sit under the same
    // canvas root. The simulator is looked up at the press.
    closer.onClick.AddListener([&view] { view.sdk().Close(); });
    closer.cancels = true;  // Esc and the pad's B close the advert too
    SceneObject& text = scene.CreateObject(std::string(name) + "Label", &button);
    Stretch(text);
    Label(text, fontSize, Color::Rgb(0xf4f0e6)).text = label;
    return button;
}

AdCard& AdCard::Build(Scene& scene, AdSdk* sdk) {
    SceneObject& root = scene.CreateObject("AdCanvas");
    root.AddComponent<Canvas>().sortOrder = kSortOrder;
    root.AddComponent<RectTransform>();
    // The view sits on the root, not on the card that it switches on and off.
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

    view.closeButton = &CloseButton(scene, "AdCloseButton", card, view, {1, 1}, {140, 140}, {-100, -100}, "X",
                                    72, Color::Rgb(0x6e6f80));
    // Once the advert has run its course, a plain button where the countdown stood.
    view.finishedButton = &CloseButton(scene, "AdFinishedButton", card, view, {0.5f, 0.5f}, {520, 180},
                                       {0, -80}, "Close", 80, Color::Rgb(0x3f7fd6));

    card.SetActive(false);
    return view;
}

std::string AdCard::CountdownText(float secondsLeft) {
    // Clamping first keeps a negative rest at "0". Rounding up turns 4.2 into "5" and 0.3 into
    // "1", so "0" appears only when no time is left.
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
    const bool finished = ads.ShowRemaining() <= 0;
    if (UiText* text = headline.get()) text->text = HeadlineText(ads.IsRewarded(), finished);
    if (UiText* text = countdown.get()) text->text = CountdownText(ads.ShowRemaining());
    // The countdown and the plain button share one spot, so finished picks one of them. The cross
    // also needs !finished, or it would stay beside the plain button while CanClose holds.
    Show(countdown ? &countdown->sceneObject() : nullptr, !finished);
    Show(closeButton.get(), ads.CanClose() && !finished);
    Show(finishedButton.get(), finished);
}

std::string AdCard::HeadlineText(bool rewarded, bool finished) {
    if (!rewarded) return "Advert";
    return finished ? "Advert\nReward earned" : "Advert\nWatch to the end to earn the reward";
}

void AdCard::Show(SceneObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace engine
