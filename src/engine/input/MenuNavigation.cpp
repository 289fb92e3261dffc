/*
 * Turns one frame of input into calls on the UI's focus: direction first, then Submit and Back,
 * then Follow. A command is marked used only when the focus call returns true, so otherwise it
 * stays readable for the rest of the frame.
 */
#include "engine/input/MenuNavigation.h"

#include "engine/input/Input.h"
#include "engine/scene/Math.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void MenuNavigation::Step(UiSystem& ui, float unscaledDt) {
    UiFocus& focus = ui.focus();
    const Vec2 tapped{static_cast<float>(Input::GetCommandDown(Command::Right)) -
                          static_cast<float>(Input::GetCommandDown(Command::Left)),
                      static_cast<float>(Input::GetCommandDown(Command::Up)) -
                          static_cast<float>(Input::GetCommandDown(Command::Down))};
    // Taps go first because a key released within the frame already reads 0 on the held axis.
    // Opposite taps cancel out and fall through to Steer.
    if (tapped.x != 0 || tapped.y != 0)
        focus.Tap(tapped);
    else
        focus.Steer({Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")}, unscaledDt);
    if (Input::GetCommandDown(Command::Submit) && focus.Submit()) Input::UseCommand(Command::Submit);
    if (Input::GetCommandDown(Command::Back) && focus.Back()) Input::UseCommand(Command::Back);
    focus.Follow();
}

}  // namespace engine
