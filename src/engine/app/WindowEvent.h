#pragma once
// One of the window's events that changes the game, as a plain value without the window system's
// types: a recorder keeps it, a replay or the monkey hands it back through EventPump::Dispatch.
//
//   engine::WindowEvent press = engine::WindowEvent::Key(engine::NamedKey::Escape, true);
//   engine::EventPump::Dispatch(press, ui, keys);
//
// Its three numbers are the window system's own codes, kept as numbers so that a recording reads
// the same on every build:
//   KeyDown, KeyUp       SCANCODE KEYCODE REPEAT (0 or 1)
//   PadAxis              PAD AXIS VALUE (-32768 to 32767)
//   PadDown, PadUp       PAD BUTTON STATE (1 pressed, 0 released)
//   PadRemoved           PAD 0 0
//   Window               WHAT-HAPPENED 0 0 (focus gained or lost, shown, ...)
//   the others           0 0 0
// Every other event of the window changes nothing in the game and has no WindowEvent.

#include <array>

#include "engine/input/Input.h"

namespace engine {

enum class WindowEventKind {
    KeyDown,
    KeyUp,
    PadAxis,
    PadDown,
    PadUp,
    PadRemoved,
    Window,
    WillBackground,
    DidBackground,
    WillForeground,
    DidForeground,
    Terminating,
    Quit,
    MouseDown,   // a press while the splash card shows, which skips it
    FingerDown,  // the same by touch
};
inline constexpr int kWindowEventKinds = static_cast<int>(WindowEventKind::FingerDown) + 1;

struct WindowEvent {
    WindowEventKind kind = WindowEventKind::Quit;
    std::array<long long, 3> fields{};

    // A key of the keyboard going down or up, as the window sends it (not a repeat).
    static WindowEvent Key(NamedKey key, bool down);
    // A button of the first pad going down or up.
    static WindowEvent PadButtonEvent(PadButton button, bool down);
    // The window gaining or losing the keyboard's focus.
    static WindowEvent Focus(bool focused);

    // Whether each number fits the window system's field it stands for, so that the event
    // handed back is the one that was kept.
    bool FieldsFit() const;
};

}  // namespace engine
