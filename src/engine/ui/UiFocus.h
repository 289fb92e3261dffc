#pragma once
// The focus of keys and pads: which shown button or slider Enter (or the pad's A) presses, moved
// from widget to widget by the arrows, the d-pad or the stick.
//
//   engine::UiFocus& focus = scene.System<engine::UiSystem>().focus();
//   focus.SetIndicator(&frame, 12);  // the game's frame, laid over the focused widget
//   focus.Steer({1, 0}, dt);         // the held direction (x right, y up): a move, repeated while held
//   focus.Submit();                  // presses the focused button
//   focus.Back();                    // presses the topmost cancelling button (a window's close)
//   focus.Follow();                  // each frame: follows the screen, places the mark
//
// The widgets are found in the UI tree each time: active, enabled, interactable and navigable
// UiButtons and UiSliders that a press could reach (one of a few points across each lands on the
// widget itself, so a window's dim panel hides what lies behind it). A move goes to the nearest
// widget in that direction, the one most in line first; at the edge it stays. A held left or right
// nudges a focused slider that runs across instead.
//
// When the focused widget goes (its window closed, a window opened over it, it was hidden), the
// focus moves: into a window opened over it (its top-left widget); back to the widget that had it
// before the window that closed; to the nearest widget left in the same canvas; else to the
// top-left widget of the topmost canvas.
//
// The focus shows only while keys or a pad are in use: a pointer press hides it, and the next move,
// press or back shows it again (the first move only shows it where it is).

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Canvas;
class Component;
class RectTransform;
class UiButton;
class UiSlider;
class UiSystem;

class UiFocus {
public:
    // Before the first repeat of a held direction, and between repeats.
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.14f;
    // How far a stick must lean to move the focus, and back below which it counts as let go.
    static constexpr float kSteerOn = 0.5f;
    static constexpr float kSteerOff = 0.3f;

    explicit UiFocus(UiSystem& ui) : ui_(ui) {}

    // The game's mark for the focus: an object on a canvas of its own above the others, placed
    // and sized over the focused widget (`padding` canvas units beyond it all round) and active
    // only while the focus shows. Null: no mark.
    void SetIndicator(RectTransform* indicator, float padding);

    // The direction held this frame (x right, y up, each in [-1, 1]) and the real time it lasted.
    void Steer(Vec2 held, float unscaledDt);
    // A direction pressed this frame (a key or the d-pad went down): a move now, even if it was let
    // go within the frame or was held already; held on, it repeats through Steer.
    void Tap(Vec2 direction);
    // Presses the focused button; false if there is none (a focused slider takes no press).
    bool Submit();
    // Presses the topmost cancelling button a press could reach; false if there is none.
    bool Back();
    // A pointer was used: the focus stops showing.
    void Hide() { visible_ = false; }
    bool visible() const { return visible_; }

    // The focused widget (a UiButton or a UiSlider), found again if the last one went; null when
    // nothing can take the focus.
    Component* Current();
    // Follows the screen (a window opened or closed) and places the mark: once a frame, before the
    // scene's frame, so that a session and its headless replay focus alike.
    void Follow();

private:
    enum class Move { Left, Right, Up, Down };
    struct Widget {
        Component* component = nullptr;
        UiButton* button = nullptr;
        UiSlider* slider = nullptr;
        RectF bounds{};  // output pixels, y down
        int order = 0;   // draw order: later is on top
        const Canvas* canvas = nullptr;
    };

    static std::optional<Move> MoveFor(Vec2 direction, float threshold);
    // A move, or a step of the focused slider along it; the first only shows the focus.
    void Act(Move move);
    void Find();
    const Widget* Focused() const;
    const Widget* Replacement() const;
    // Moves from the focused widget of the last Find.
    void Go(Move move);
    void FocusOn(const Widget* widget);
    // The focused widget is still shown and usable, out of reach under a window opened over it.
    bool Covered() const;
    void Show();
    void PlaceIndicator();

    UiSystem& ui_;
    Ref<RectTransform> indicator_;
    float padding_ = 0;
    std::vector<Widget> widgets_;  // the last Find
    Ref<Component> focused_;       // may have gone since
    RectF lastBounds_{};           // where the focused widget last was
    const Canvas* lastCanvas_ = nullptr;
    int lastOrder_ = 0;
    std::vector<Ref<Component>> history_;  // widgets covered by windows while focused, the latest last
    bool visible_ = false;
    std::optional<Move> held_;
    float heldFor_ = 0;
    float untilRepeat_ = 0;
};

}  // namespace engine
