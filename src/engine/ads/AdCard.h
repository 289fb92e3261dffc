#pragma once
// The advert simulator's full-screen card, drawn over everything while an advert shows: a dark
// backdrop that takes every press, a line saying what is showing, the countdown, and the close
// button once the advert allows it.
//
//   engine::AdCard::Build(scene);      // before FinishLoading; watches AdSdk::Instance()
//
// A rewarded advert says that watching to the end earns the reward; closing it early forfeits it.
// When the countdown has run out, a plain Close button stands in its place.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class AdSdk;
class Scene;
class SceneObject;
class UiText;

class AdCard : public Cloneable<AdCard> {
public:
    // The canvas sort order: above every game canvas.
    static constexpr int kSortOrder = 1000;

    static AdCard& Build(Scene& scene, AdSdk* sdk = nullptr);

    // The countdown's words for this many seconds left ("5", rounded up).
    static std::string CountdownText(float secondsLeft);
    // The line over the countdown.
    static std::string HeadlineText(bool rewarded, bool finished);

protected:
    void Update() override;

private:
    AdSdk& sdk() const;
    static SceneObject& CloseButton(Scene& scene, const char* name, SceneObject& card, AdCard& view, Vec2 anchor,
                                    Vec2 size, Vec2 position, const char* label, float fontSize, Color face);
    static void Show(SceneObject* object, bool shown);

    AdSdk* sdk_ = nullptr;  // null: the global simulator
    Ref<SceneObject> card;
    Ref<SceneObject> closeButton;     // the small cross, while the advert runs
    Ref<SceneObject> finishedButton;  // the plain Close, once it has run its course
    Ref<UiText> headline;
    Ref<UiText> countdown;
};

}  // namespace engine
