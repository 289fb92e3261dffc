#pragma once
// The window system's events of one frame, handed out where they belong: the app events (quit,
// focus, background), the input axes, and the UI's pointer routing once the splash card is over
// (a press during the splash skips it instead). Keys that the app itself answers are reported.
// When the window loses focus every key, pad direction and pointer press is let go (the joystick
// with it), since their releases will not come here.
//
//   engine::AppKeys keys = engine::EventPump::Drain(ui);
//   if (keys.toggleFullscreen) window.ToggleFullscreen();
//
// A recorder listens to what the pump hands out (SetListener): every event except the presses
// that go on to the UI, which it hears at the UI itself (UiSystem::SetPointerListener); a press
// that skips the splash is heard here; events that change nothing in the game are not told. A
// replay or the monkey feeds events through Dispatch, the path Drain takes for each event.

#include <functional>

#include "engine/app/WindowEvent.h"

namespace engine {

class UiSystem;

struct AppKeys {
    bool toggleFullscreen = false;  // F11
    bool screenshot = false;        // F12
    bool toggleStats = false;       // F3
    int digit = 0;                  // 1 to 9 when that key was pressed (the last one); 0: none
};

class EventPump {
public:
    static AppKeys Drain(UiSystem& ui);
    // The events of a window that shows a replay: the game hears none of them (it hears the
    // recorded ones); only a quit and the app's keys count.
    static AppKeys DrainWatching();
    // Hands out one event as Drain does.
    static void Dispatch(const WindowEvent& event, UiSystem& ui, AppKeys& keys);
    // Empty: nobody listens.
    static void SetListener(std::function<void(const WindowEvent&)> listener);
};

}  // namespace engine
