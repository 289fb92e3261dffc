#pragma once
// Keys and pads through the menus: each frame, before the scene's frame, the held direction (the
// arrows, W/A/S/D, the d-pad, the left stick) moves the UI's focus, Submit presses the focused
// button and Back presses the topmost window's cancelling button (see Input and UiFocus); then the
// focus follows the screen and its mark is placed.
//
//   engine::MenuNavigation::Step(scene.System<engine::UiSystem>(), unscaledDt);
//   scene.Frame(dt);   // Back used here reads as no Pause: Esc that closed a window opens none
//
// In a run the same directions steer the hero: the battle screen has no navigable widget, so the
// focus takes nothing from it.

namespace engine {

class UiSystem;

class MenuNavigation {
public:
    static void Step(UiSystem& ui, float unscaledDt);
};

}  // namespace engine
