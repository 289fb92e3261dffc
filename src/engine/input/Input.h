#pragma once
// Keyboard and gamepad input as the game reads it: two raw axes and a few "pressed this frame" keys.
//
//   float h = engine::Input::GetAxisRaw("Horizontal");   // in [-1, 1]; right is +1
//   float v = engine::Input::GetAxisRaw("Vertical");     // in [-1, 1]; up is +1
//   if (engine::Input::GetKeyDown(engine::NamedKey::F12)) ...  // went down since the last BeginFrame
//   if (engine::Input::GetButtonDown(engine::PadButton::Start)) ...
//
// The app loop feeds it, once per frame, before the scene's frame runs: BeginFrame, then the
// event pump hands each of the window's events to InputFeed::HandleEvent (engine/input/InputFeed.h).
//
// Each axis has these sources:
//   keys     arrow keys and W/A/S/D, by their place on the keyboard (so other layouts work the
//            same); a pair gives -1, 0 or +1, and both directions held give 0
//   pad      each game controller's d-pad (-1, 0, +1) and left stick; the stick has a round dead
//            zone of kStickDeadZone and is rescaled so that just past the dead zone reads small
//   virtual  SetVirtualAxis, for tests and the autoplay bot
// The source with the largest magnitude wins; on a tie the keys win, then the d-pad, the stick,
// the virtual axis. Unknown axis names read 0.
//
// The menus' commands, pressed this frame:
//   Submit   Enter, keypad Enter, Space; the pad's A
//   Back     Esc, the phone's back key; the pad's B and back (select) buttons
//   Pause    the pad's start; Esc and the back key too, unless the menus used them as Back
//   Left, Right, Up, Down   an arrow key or W/A/S/D (by place) went down, or the d-pad did: a tap
//            the menus must not miss even when it is let go within the frame
//
//   if (engine::Input::GetCommandDown(engine::Command::Pause)) ...
//
// Controllers are opened when SDL reports them added and closed when removed (or on Reset, which
// must therefore run before SDL_Quit). Tests need no SDL_Init: they build SDL_Event values by hand.

#include <string>

namespace engine {

// A movement key by its place on the keyboard.
enum class Key { Left, Right, Up, Down, A, D, W, S };

// A key by what it says (its symbol in the current layout), for the keys the game reads.
enum class NamedKey { Enter, KeypadEnter, Space, Escape, PhoneBack, F3, F11, F12 };

// A game controller's button, by its place in the standard layout, for the buttons the game reads.
enum class PadButton { A, B, Back, Start, DPadUp, DPadDown, DPadLeft, DPadRight };

// What a key or a pad button asks of the menus.
enum class Command { Submit, Back, Pause, Left, Right, Up, Down };

class Input {
public:
    static constexpr float kStickDeadZone = 0.2f;

    static float GetAxisRaw(const std::string& name);
    static bool GetKeyDown(NamedKey key);
    // A game controller button (any controller) that went down since the last BeginFrame.
    static bool GetButtonDown(PadButton button);
    static bool GetCommandDown(Command command);
    // The menus acted on this command: it reads as not pressed for the rest of the frame.
    static void UseCommand(Command command);

    static void SetKey(Key key, bool held);
    // Clamped to [-1, 1]; 0 releases it. Names other than the two axes are ignored.
    static void SetVirtualAxis(const std::string& name, float value);

    // Forgets the keys pressed during the last frame.
    static void BeginFrame();
    // Every key let go and every pad's stick and d-pad centred (the pads stay open): the window
    // lost focus, and the releases will go elsewhere.
    static void ReleaseHeld();
    // Everything released, every controller closed, no virtual input.
    static void Reset();
};

}  // namespace engine
