#include "app/AutoplayBot.h"

#include <cmath>

#include "engine/ads/AdSdk.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/scene/PortableMath.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSystem.h"

namespace {
constexpr float kSecondsBetweenPresses = 0.6f;
// How often the bot looks over the screen for its next button and for the stick: searching the
// scene every frame would cost a crowded run more than the bot's play is worth.
constexpr float kSecondsBetweenLooks = 0.25f;
constexpr float kStickReach = 0.8f;  // how far out the bot holds the knob, over its radius
constexpr float kPi = 3.14159265f;

bool IsSelfOrAncestor(const engine::SceneObject& candidate, const engine::SceneObject* object) {
    for (; object; object = object->parent())
        if (object == &candidate) return true;
    return false;
}

// A point of the rectangle, as fractions of it from its lower-left corner.
engine::Vec2 ScreenPoint(const engine::RectTransform& rect, engine::Vec2 fraction) {
    engine::RectF r = rect.rect();
    return rect.LocalToScreen({r.x + r.w * fraction.x, r.y + r.h * fraction.y});
}
}  // namespace

std::vector<AutoplayBot::ScriptStep> AutoplayBot::LoopScript(const std::string& character,
                                                             std::uint64_t seed) {
    std::string pick = character;
    if (pick.empty()) pick = (seed % 2 == 0) ? "battle-priest" : "shaman";
    const char* box = pick == "shaman" ? "ShamanBox" : "BattlePriestBox";
    return {{"OpenCharacterSelect"}, {box}, {"GameStartButton"}, {"gameOverButton"}, {"adButton", true},
            {"gotoTitleButton"}};
}

std::optional<AutoplayBot::Profile> AutoplayBot::ParseProfile(const std::string& name) {
    if (name == "idle") return Profile::Idle;
    if (name == "casual") return Profile::Casual;
    if (name == "skilled") return Profile::Skilled;
    return std::nullopt;
}

AutoplayBot::AutoplayBot(std::uint64_t seed, std::vector<ScriptStep> script)
    : random_(seed ^ 0x9e3779b97f4a7c15ull), script_(std::move(script)), casual_(seed) {}

void AutoplayBot::Step(engine::Scene& scene, float dt) {
    pressCooldown_ -= dt;
    lookTimer_ -= dt;
    if (lookTimer_ <= 0) {
        lookTimer_ = kSecondsBetweenLooks;
        if (pressCooldown_ <= 0 && (CloseFinishedAdvert(scene) || PressNextButton(scene))) {
            pressCooldown_ = kSecondsBetweenPresses;
            return;
        }
        std::vector<engine::FloatingJoystick*> sticks = scene.FindActive<engine::FloatingJoystick>();
        stick_ = sticks.empty() ? nullptr : sticks.front();
    }
    engine::FloatingJoystick* stick = stick_.get();
    if (profile_ == Profile::Idle || !stick || !stick->isActiveAndEnabled()) {
        Release(scene);
        return;
    }
    Steer(scene, *stick, dt);
}

// Taps the next button of the script where it is drawn, if a tap there reaches it (it is shown
// and nothing covers it).
bool AutoplayBot::PressNextButton(engine::Scene& scene) {
    // Shopping for talents on the title comes before the script.
    const std::string shopping = shopping_.NextButton();
    if (!shopping.empty()) {
        engine::UiButton* button = FindPressable(scene, shopping);
        if (!button) return false;
        Press(scene, *button);
        return true;
    }
    if (script_.empty()) return false;
    const ScriptStep& step = script_[next_];
    engine::UiButton* button = FindPressable(scene, step.button);
    if (step.offer) {
        const std::string& after = script_[(next_ + 1) % script_.size()].button;
        if (button) takeOffer_ = !takeOffer_;
        if (!button || !takeOffer_) {
            // Let go: the offer is passed over now if it shows, or once the next step can be pressed.
            if (!button && !FindPressable(scene, after)) return false;
            next_ = (next_ + 1) % script_.size();
            return false;
        }
    }
    if (!button) return false;
    Press(scene, *button);
    next_ = (next_ + 1) % script_.size();
    return true;
}

// An advert on screen is watched until its countdown has run out, then closed.
bool AutoplayBot::CloseFinishedAdvert(engine::Scene& scene) {
    const engine::AdSdk& ads = engine::AdSdk::Instance();
    if (!ads.IsShowing() || ads.ShowRemaining() > 0) return false;
    engine::UiButton* close = FindPressable(scene, "AdFinishedButton");
    if (!close) return false;
    Press(scene, *close);
    return true;
}

engine::UiButton* AutoplayBot::FindPressable(engine::Scene& scene, const std::string& name) const {
    for (engine::UiButton* button : scene.FindActive<engine::UiButton>()) {
        if (button->sceneObject().name != name || !button->interactable) continue;
        auto* rect = button->sceneObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        engine::UiGraphic* hit = scene.System<engine::UiSystem>().Raycast(ScreenPoint(*rect, {0.5f, 0.5f}));
        if (hit && IsSelfOrAncestor(button->sceneObject(), &hit->sceneObject())) return button;
    }
    return nullptr;
}

void AutoplayBot::Press(engine::Scene& scene, engine::UiButton& button) {
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    engine::Vec2 point =
        ScreenPoint(*button.sceneObject().GetComponent<engine::RectTransform>(), {0.5f, 0.5f});
    Release(scene);
    ui.PointerDown(point);
    ui.PointerUp(point);
    ++presses_;
}

// Holds the stick and pushes it the way the profile steers.
void AutoplayBot::Steer(engine::Scene& scene, engine::FloatingJoystick& stick, float dt) {
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    auto* area = stick.sceneObject().GetComponent<engine::RectTransform>();
    if (!area) return;
    if (!steering_) {
        // Low on the screen, where a thumb rests, so the stick does not cover the hero.
        pressPoint_ = ScreenPoint(*area, {0.5f, 0.2f});
        if (ui.Raycast(pressPoint_) == nullptr) return;
        ui.PointerDown(pressPoint_);
        steering_ = true;
    }
    if (profile_ == Profile::Casual)
        heading_ = casual_.Heading(scene, dt);
    else
        StrollAndDodge(scene, dt);
    float radius = 0;
    if (engine::RectTransform* background = stick.background.get())
        radius = background->size().x / 2 * stick.handleRange;
    float reach = radius * kStickReach;
    // Canvas units to output pixels, y up to y down.
    engine::Vec2 offset =
        area->LocalToScreen({engine::Cos(heading_) * reach, engine::Sin(heading_) * reach}) -
        area->LocalToScreen({0, 0});
    ui.PointerDrag(pressPoint_ + offset);
}

// Turns slowly this way and that, and follows the steering's wish whenever it has one.
void AutoplayBot::StrollAndDodge(engine::Scene& scene, float dt) {
    turnTimer_ -= dt;
    if (turnTimer_ <= 0) {
        std::uniform_real_distribution<float> turn(-2.0f, 2.0f), hold(0.8f, 2.5f);
        turnRate_ = turn(random_);
        turnTimer_ = hold(random_);
    }
    heading_ = std::fmod(heading_ + turnRate_ * dt, 2 * kPi);
    if (auto wish = inRun_.Wish(scene, dt)) heading_ = engine::Atan2(wish->y, wish->x);
}

void AutoplayBot::Release(engine::Scene& scene) {
    if (!steering_) return;
    scene.System<engine::UiSystem>().PointerUp(pressPoint_);
    steering_ = false;
}
