#pragma once
// The window system's events of one frame, handed out where they belong: the app events (quit,
// focus, background), the input axes, and the UI's pointer routing once the splash card is over
// (a press during the splash skips it instead). Keys that the app itself answers are reported.
// When the window loses focus every key, pad direction and pointer press is let go (the joystick
// with it), since their releases will not come here.
//
//   engine::AppKeys keys = engine::EventPump::Drain(ui);
//   if (keys.toggleFullscreen) window.ToggleFullscreen();

namespace engine {

class UiSystem;

struct AppKeys {
    bool toggleFullscreen = false;  // F11
    bool screenshot = false;        // F12
    bool toggleStats = false;       // F3
};

class EventPump {
public:
    static AppKeys Drain(UiSystem& ui);
};

}  // namespace engine
