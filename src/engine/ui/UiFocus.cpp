/*
 * Keeps one button or slider as the target of keys and pads and moves it according to what is on
 * screen. Find rebuilds widgets_ from the UI tree; Focused looks the remembered component up in
 * that list, and when it is not there Current picks a Replacement and records it through FocusOn.
 * Steer and Tap turn directions into Act, which nudges a slider or calls Go. Widget pointers point
 * into widgets_, so they last only until the next Find and must be fetched again after Current.
 */
#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr std::size_t kHistory = 16;
// A press could land on a widget at one of these fractions of its rectangle: its centre or near a
// corner (a full-screen panel around a window shows only at its edges).
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.04f, 0.04f}, {0.96f, 0.04f}, {0.04f, 0.96f}, {0.96f, 0.96f}};

Vec2 Centre(const RectF& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The screen bounds of a widget's rectangle (output pixels, y down).
RectF ScreenBounds(const RectTransform& rt) {
    // Local space has y up and the screen y down, so the local bottom-left corner does not map to
    // the smallest y. Taking the minimum and the absolute difference gives a proper rectangle
    // either way.
    RectF local = rt.rect();
    Vec2 a = rt.LocalToScreen({local.x, local.y});
    Vec2 b = rt.LocalToScreen({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// How far two spans [a0, a1] and [b0, b1] lie apart; 0 when they overlap.
float Gap(float a0, float a1, float b0, float b1) {
    // For [0, 10] and [25, 40] the terms are 0, 15 and -40, so the gap is 15.
    return std::max({0.0f, b0 - a1, a0 - b1});
}

// Top first, then left: where a reader starts.
float ReadingPlace(const RectF& r) {
    // Sideways distance counts half: a widget at x 300, y 100 scores 250 and comes after one at x
    // 0, y 200, which scores 200.
    return r.y + r.x / 2;
}

}  // namespace

void UiFocus::SetIndicator(RectTransform* indicator, float padding) {
    indicator_ = indicator;
    padding_ = padding;
    PlaceIndicator();
}

void UiFocus::Find() {
    const std::vector<Canvas*>& canvases = ui_.Layout();
    std::vector<UiGraphic*> graphics;
    widgets_.clear();
    int order = 0;
    for (const Canvas* canvas : canvases) {
        UiSystem::GraphicsOf(*canvas, graphics);
        for (UiGraphic* g : graphics) {
            ++order;
            // The handler is cast across to its Component side. A graphic without a handler gives
            // null here, both casts below then give null as well, and it is skipped.
            auto* component = dynamic_cast<Component*>(ui_.HandlerFor(*g));
            auto* button = dynamic_cast<UiButton*>(component);
            auto* slider = dynamic_cast<UiSlider*>(component);
            bool wanted = (button && button->interactable && (button->navigable || button->cancels)) ||
                          (slider && slider->interactable && slider->navigable);
            if (!wanted) continue;
            auto known = std::find_if(widgets_.begin(), widgets_.end(),
                                      [&](const Widget& w) { return w.component == component; });
            if (known != widgets_.end()) {
                // A widget with several graphics, such as an image and a label, is listed once and
                // takes the order of its last one.
                known->order = order;
                continue;
            }
            const auto* rt = component->sceneObject().GetComponent<RectTransform>();
            if (!rt) continue;
            widgets_.push_back({component, button, slider, ScreenBounds(*rt), order, canvas});
        }
    }
    // Only what a press could reach: a window's panel hides what lies behind it.
    std::erase_if(widgets_, [&](const Widget& w) {
        // The hit is compared by handler, not by graphic, so a probe landing on a button's own
        // label still counts as reaching the button. One probe that gets through is enough to keep
        // the widget.
        return std::none_of(std::begin(kProbes), std::end(kProbes), [&](Vec2 f) {
            UiGraphic* hit =
                ui_.Hit(canvases, {w.bounds.x + f.x * w.bounds.w, w.bounds.y + f.y * w.bounds.h});
            return hit && dynamic_cast<Component*>(ui_.HandlerFor(*hit)) == w.component;
        });
    });
}

// Searches the list of the last Find without refreshing it. A cancelling button that is not
// navigable is listed for Back, but cannot hold the focus.
const UiFocus::Widget* UiFocus::Focused() const {
    const Component* focused = focused_.get();
    if (!focused) return nullptr;
    for (const Widget& w : widgets_)
        if (w.component == focused && (!w.button || w.button->navigable)) return &w;
    return nullptr;
}

const UiFocus::Widget* UiFocus::Replacement() const {
    std::vector<const Widget*> candidates;
    for (const Widget& w : widgets_)
        if (!w.button || w.button->navigable) candidates.push_back(&w);
    if (candidates.empty()) return nullptr;
    auto first = [](const std::vector<const Widget*>& among) {
        return *std::min_element(among.begin(), among.end(), [](const Widget* a, const Widget* b) {
            return ReadingPlace(a->bounds) < ReadingPlace(b->bounds);
        });
    };

    // Only widgets drawn later than the lost one can belong to the window over it. If there are
    // none, the choice falls through to the topmost canvas.
    if (Covered()) {
        std::vector<const Widget*> above;
        for (const Widget* w : candidates)
            if (w->order > lastOrder_) above.push_back(w);
        if (!above.empty()) return first(above);
    } else {
        // Back where it was before the window that closed.
        for (auto h = history_.rbegin(); h != history_.rend(); ++h) {
            for (const Widget* w : candidates)
                if (w->component == h->get()) return w;
        }
        // Hidden while its screen stays: the nearest one left there.
        std::vector<const Widget*> same;
        // lastCanvas_ is only compared, never followed, because that canvas may be gone by now.
        for (const Widget* w : candidates)
            if (w->canvas == lastCanvas_) same.push_back(w);
        if (!same.empty()) {
            const Vec2 from = Centre(lastBounds_);
            return *std::min_element(same.begin(), same.end(), [&](const Widget* a, const Widget* b) {
                return SqrLength(Centre(a->bounds) - from) < SqrLength(Centre(b->bounds) - from);
            });
        }
    }
    // A new screen: its topmost canvas.
    const Widget* top =
        *std::max_element(candidates.begin(), candidates.end(),
                          [](const Widget* a, const Widget* b) { return a->order < b->order; });
    std::vector<const Widget*> onTop;
    for (const Widget* w : candidates)
        if (w->canvas == top->canvas) onTop.push_back(w);
    return first(onTop);
}

// Does not test reach itself: it relies on the caller having found the focused widget absent from
// the last Find. A widget that is gone, disabled or not interactable is not covered, and so is not
// remembered for a return.
bool UiFocus::Covered() const {
    Component* lost = focused_.get();
    auto* button = dynamic_cast<UiButton*>(lost);
    auto* slider = dynamic_cast<UiSlider*>(lost);
    return lost && lost->isActiveAndEnabled() &&
           ((button && button->interactable) || (slider && slider->interactable));
}

Component* UiFocus::Current() {
    Find();
    const Widget* focused = Focused();
    if (!focused) {
        // A window opened over it: it takes the focus back when the window closes.
        if (Component* covered = Covered() ? focused_.get() : nullptr) {
            // Dead entries and an earlier entry for the same widget go first, so it stands once,
            // as the latest. Past kHistory entries the oldest is dropped.
            std::erase_if(history_, [&](const Ref<Component>& h) { return !h || h.get() == covered; });
            history_.push_back(covered);
            if (history_.size() > kHistory) history_.erase(history_.begin());
        }
        focused = Replacement();
        if (focused)
            std::erase_if(history_, [&](const Ref<Component>& h) { return h.get() == focused->component; });
    }
    // Runs even when the focus stays put, so that the bounds, canvas and order used by Replacement
    // are those of the latest Find.
    FocusOn(focused);
    return focused ? focused->component : nullptr;
}

void UiFocus::FocusOn(const Widget* widget) {
    focused_ = widget ? widget->component : nullptr;
    // With nothing to focus, the last place is kept, and a later Replacement can still start from
    // it.
    if (!widget) return;
    lastBounds_ = widget->bounds;
    lastCanvas_ = widget->canvas;
    lastOrder_ = widget->order;
}

void UiFocus::Go(Move move) {
    const Widget* from = Focused();
    if (!from) return;
    // Directions are in output pixels with y down, so Up is negative here, while MoveFor reads its
    // input with y up.
    const Vec2 dir = move == Move::Left    ? Vec2{-1, 0}
                     : move == Move::Right ? Vec2{1, 0}
                     : move == Move::Up    ? Vec2{0, -1}
                                           : Vec2{0, 1};
    const Vec2 c = Centre(from->bounds);
    const Widget* best = nullptr;
    float bestScore = 0;
    for (const Widget& w : widgets_) {
        if (&w == from || (w.button && !w.button->navigable)) continue;
        // Only what lies wholly beyond the focus's centre in that direction.
        const RectF& r = w.bounds;
        const float nearEdge = dir.x > 0   ? r.x - c.x
                               : dir.x < 0 ? c.x - (r.x + r.w)
                               : dir.y > 0 ? r.y - c.y
                                           : c.y - (r.y + r.h);
        if (nearEdge < 0) continue;
        const Vec2 d = Centre(r) - c;
        const float along = d.x * dir.x + d.y * dir.y;
        // Sideways distance between the two rectangles (0 when they share a row or column), so a
        // grid moves straight and a wide button under a row is reached from each of them.
        const RectF& a = from->bounds;
        const RectF& b = w.bounds;
        const float across =
            dir.x != 0 ? Gap(a.y, a.y + a.h, b.y, b.y + b.h) : Gap(a.x, a.x + a.w, b.x, b.x + b.w);
        // Among equals, the one most in line with the focus's centre.
        const float offLine = std::fabs(dir.x != 0 ? d.y : d.x);
        // The lowest score wins, and a sideways gap costs three times its length. A widget 200
        // ahead in the same row scores 200; one 120 ahead with a gap of 30 and its centre 60 off
        // line scores 120 + 90 + 6 = 216 and loses.
        const float score = along + 3 * across + offLine / 10;
        if (!best || score < bestScore) {
            best = &w;
            bestScore = score;
        }
    }
    if (best) FocusOn(best);
}

void UiFocus::Show() {
    visible_ = true;
    Follow();
}

std::optional<UiFocus::Move> UiFocus::MoveFor(Vec2 direction, float threshold) {
    // Only the stronger axis is tested, and a tie goes to left or right: (0.6, 0.6) is Right.
    const bool acrossWins = std::fabs(direction.x) >= std::fabs(direction.y);
    if (acrossWins && std::fabs(direction.x) > threshold) return direction.x > 0 ? Move::Right : Move::Left;
    if (!acrossWins && std::fabs(direction.y) > threshold) return direction.y > 0 ? Move::Up : Move::Down;
    return std::nullopt;
}

void UiFocus::Steer(Vec2 held, float unscaledDt) {
    // The threshold is lower while a direction is held, so a stick wavering around kSteerOn does
    // not set off a fresh move each time. A lean of 0.4 keeps a move going but does not start one.
    const std::optional<Move> now = MoveFor(held, held_ ? kSteerOff : kSteerOn);
    if (now != held_) {
        held_ = now;
        untilRepeat_ = kRepeatDelay;
        if (held_) Act(*held_);
        return;
    }
    if (!held_) return;
    untilRepeat_ -= unscaledDt;
    if (untilRepeat_ > 0) return;
    // Adding the interval instead of setting it carries the overshoot over. With calls of 0.15 s
    // the delay runs 0.4, 0.25, 0.1, -0.05; the move fires and 0.09 remains. One call makes at
    // most one move, however long it lasted.
    untilRepeat_ += kRepeatInterval;
    Act(*held_);
}

void UiFocus::Tap(Vec2 direction) {
    // Recording the direction as held keeps a Steer with the same direction from moving a second
    // time; it only counts down to the repeat.
    held_ = MoveFor(direction, 0);
    untilRepeat_ = kRepeatDelay;
    if (held_) Act(*held_);
}

void UiFocus::Act(Move move) {
    if (!visible_) {
        Show();
        return;
    }
    // Refreshes widgets_ and settles the focus first, since Go and the slider test work on that
    // list.
    Current();
    const Widget* focused = Focused();
    UiSlider* slider = focused ? focused->slider : nullptr;
    const bool across = move == Move::Left || move == Move::Right;
    // A slider takes only moves along its own axis; the other axis leaves it for a neighbour.
    if (slider && slider->horizontal() == across) {
        slider->Nudge(move == Move::Right || move == Move::Up ? 1 : -1);
    } else {
        Go(move);
    }
    PlaceIndicator();
}

bool UiFocus::Submit() {
    // While hidden, the first press only reveals the focus, so the user does not press a button
    // they could not see marked.
    if (!visible_) {
        Show();
        return focused_.get() != nullptr;
    }
    Current();
    const Widget* focused = Focused();
    return focused && focused->button && focused->button->Click();
}

bool UiFocus::Back() {
    // Unlike Submit, this presses at once even while the focus is hidden, and does not need the
    // button to be focused or navigable.
    Find();
    const Widget* top = nullptr;
    for (const Widget& w : widgets_)
        if (w.button && w.button->cancels && (!top || w.order > top->order)) top = &w;
    if (!top) return false;
    visible_ = true;
    top->button->Click();
    return true;
}

void UiFocus::Follow() {
    // While hidden the focus is left as it was; Show comes through here and finds a replacement if
    // needed. Placing still runs, which is what switches the mark off after Hide.
    if (visible_) Current();
    PlaceIndicator();
}

void UiFocus::PlaceIndicator() {
    RectTransform* indicator = indicator_.get();
    if (!indicator) return;
    const Widget* focused = visible_ ? Focused() : nullptr;
    SceneObject& object = indicator->sceneObject();
    if (object.activeSelf() != (focused != nullptr)) object.SetActive(focused != nullptr);
    const Canvas* canvas = indicator->canvas();
    if (!focused || !canvas) return;
    const RectF& b = focused->bounds;
    const Vec2 topLeft = canvas->ScreenToCanvas({b.x, b.y});
    const Vec2 bottomRight = canvas->ScreenToCanvas({b.x + b.w, b.y + b.h});
    // With point anchors and the pivot in the middle, sizeDelta is the mark's whole size and the
    // anchored position is its centre. A widget 200 by 60 canvas units with padding 12 gets a mark
    // of 224 by 84.
    indicator->anchorMin = indicator->anchorMax = indicator->pivot = {0.5f, 0.5f};
    indicator->sizeDelta = {std::fabs(bottomRight.x - topLeft.x) + 2 * padding_,
                            std::fabs(bottomRight.y - topLeft.y) + 2 * padding_};
    indicator->SetAnchoredPosition((topLeft + bottomRight) * 0.5f);
}

}  // namespace engine
