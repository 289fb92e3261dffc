/*
 * Translates between SDL events and the plain WindowEvent value, in both directions. One table
 * pairs each kind with its SDL type: FromSdlEvent searches it by type and TypeOf, for ToSdlEvent,
 * by kind. The two switches mirror each other, so a field read in one must be written in the other
 * to survive the round trip. FieldsFit holds the ranges that ToSdlEvent's narrowing casts rely on,
 * and the factories build events without a real SDL event.
 */
#include "engine/app/WindowEvent.h"

#include <SDL_keyboard.h>

#include <cstdint>

#include "engine/app/SdlWindowEvent.h"
#include "engine/input/SdlInputCodes.h"

namespace engine {

namespace {
struct KindType {
    WindowEventKind kind;
    Uint32 type;
};

// A kind needs a row here to be converted either way. An SDL type without a row is dropped by
// FromSdlEvent. Kinds and types each appear once, so the order of rows doesn't matter.
constexpr KindType kTypes[] = {
    {WindowEventKind::KeyDown, SDL_KEYDOWN},
    {WindowEventKind::KeyUp, SDL_KEYUP},
    {WindowEventKind::PadAxis, SDL_CONTROLLERAXISMOTION},
    {WindowEventKind::PadDown, SDL_CONTROLLERBUTTONDOWN},
    {WindowEventKind::PadUp, SDL_CONTROLLERBUTTONUP},
    {WindowEventKind::PadRemoved, SDL_CONTROLLERDEVICEREMOVED},
    {WindowEventKind::Window, SDL_WINDOWEVENT},
    {WindowEventKind::WillBackground, SDL_APP_WILLENTERBACKGROUND},
    {WindowEventKind::DidBackground, SDL_APP_DIDENTERBACKGROUND},
    {WindowEventKind::WillForeground, SDL_APP_WILLENTERFOREGROUND},
    {WindowEventKind::DidForeground, SDL_APP_DIDENTERFOREGROUND},
    {WindowEventKind::Terminating, SDL_APP_TERMINATING},
    {WindowEventKind::Quit, SDL_QUIT},
    {WindowEventKind::MouseDown, SDL_MOUSEBUTTONDOWN},
    {WindowEventKind::FingerDown, SDL_FINGERDOWN},
};

Uint32 TypeOf(WindowEventKind kind) {
    for (const KindType& k : kTypes)
        if (k.kind == kind) return k.type;
    // Reached only for a kind without a row. No row has this type, so FromSdlEvent would turn such
    // an event into nullopt.
    return SDL_FIRSTEVENT;
}

// Both ends are included. The comparison is made in long long, before any narrowing could wrap a
// value into range.
bool Within(long long v, long long lo, long long hi) {
    return v >= lo && v <= hi;
}
}  // namespace

WindowEvent WindowEvent::Key(NamedKey key, bool down) {
    // The scancode is looked up from the keycode through SDL's current key map, so the pair
    // matches what that layout would send.
    const SDL_Keycode code = SdlKeycode(key);
    return {down ? WindowEventKind::KeyDown : WindowEventKind::KeyUp,
            {SDL_GetScancodeFromKey(code), code, 0}};
}

WindowEvent WindowEvent::PadButtonEvent(PadButton button, bool down) {
    return {down ? WindowEventKind::PadDown : WindowEventKind::PadUp, {0, SdlButton(button), down ? 1 : 0}};
}

WindowEvent WindowEvent::Focus(bool focused) {
    return {WindowEventKind::Window,
            {focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST, 0, 0}};
}

// Numbers a kind doesn't use must be zero, because ToSdlEvent doesn't write them and they would be
// lost. For example, a PadAxis value of 40000 is refused: cast to 16 bits it would come back as
// -25536.
bool WindowEvent::FieldsFit() const {
    const std::array<long long, 3>& f = fields;
    switch (kind) {
        case WindowEventKind::KeyDown:
        case WindowEventKind::KeyUp:
            return Within(f[0], 0, SDL_NUM_SCANCODES - 1) && Within(f[1], INT32_MIN, INT32_MAX) &&
                   Within(f[2], 0, 1);
        case WindowEventKind::PadAxis:
            return Within(f[0], INT32_MIN, INT32_MAX) && Within(f[1], 0, 255) && Within(f[2], -32768, 32767);
        case WindowEventKind::PadDown:
        case WindowEventKind::PadUp:
            return Within(f[0], INT32_MIN, INT32_MAX) && Within(f[1], 0, 255) && Within(f[2], 0, 1);
        case WindowEventKind::PadRemoved:
            return Within(f[0], INT32_MIN, INT32_MAX) && f[1] == 0 && f[2] == 0;
        case WindowEventKind::Window:
            return Within(f[0], 0, 255) && f[1] == 0 && f[2] == 0;
        default:
            return f[0] == 0 && f[1] == 0 && f[2] == 0;
    }
}

// Gives nullopt for a type outside the table. Only the numbers listed per kind are kept;
// timestamps, window ids and press positions are not.
std::optional<WindowEvent> FromSdlEvent(const SDL_Event& e) {
    for (const KindType& k : kTypes) {
        if (k.type != e.type) continue;
        WindowEvent event{k.kind, {}};
        switch (k.kind) {
            case WindowEventKind::KeyDown:
            case WindowEventKind::KeyUp:
                event.fields = {e.key.keysym.scancode, e.key.keysym.sym, e.key.repeat};
                break;
            case WindowEventKind::PadAxis:
                event.fields = {e.caxis.which, e.caxis.axis, e.caxis.value};
                break;
            case WindowEventKind::PadDown:
            case WindowEventKind::PadUp:
                event.fields = {e.cbutton.which, e.cbutton.button, e.cbutton.state};
                break;
            case WindowEventKind::PadRemoved:
                event.fields = {e.cdevice.which, 0, 0};
                break;
            case WindowEventKind::Window:
                event.fields = {e.window.event, 0, 0};
                break;
            // The remaining kinds say everything by their type, so their fields stay zero.
            default:
                break;
        }
        return event;
    }
    return std::nullopt;
}

// Casts without checking, so the result matches the event only if FieldsFit holds.
SDL_Event ToSdlEvent(const WindowEvent& event) {
    const std::array<long long, 3>& f = event.fields;
    SDL_Event e{};
    e.type = TypeOf(event.kind);
    switch (event.kind) {
        case WindowEventKind::KeyDown:
        case WindowEventKind::KeyUp:
            e.key.keysym.scancode = static_cast<SDL_Scancode>(f[0]);
            e.key.keysym.sym = static_cast<SDL_Keycode>(f[1]);
            e.key.repeat = static_cast<Uint8>(f[2] != 0);
            // The pressed state follows from the kind, as a key's third number is taken by the
            // repeat flag. Pad buttons carry their state in that number instead.
            e.key.state = event.kind == WindowEventKind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            break;
        case WindowEventKind::PadAxis:
            e.caxis.which = static_cast<SDL_JoystickID>(f[0]);
            e.caxis.axis = static_cast<Uint8>(f[1]);
            e.caxis.value = static_cast<Sint16>(f[2]);
            break;
        case WindowEventKind::PadDown:
        case WindowEventKind::PadUp:
            e.cbutton.which = static_cast<SDL_JoystickID>(f[0]);
            e.cbutton.button = static_cast<Uint8>(f[1]);
            e.cbutton.state = static_cast<Uint8>(f[2]);
            break;
        case WindowEventKind::PadRemoved:
            e.cdevice.which = static_cast<Sint32>(f[0]);
            break;
        case WindowEventKind::Window:
            e.window.event = static_cast<Uint8>(f[0]);
            break;
        case WindowEventKind::MouseDown:
            // FromSdlEvent doesn't keep which button was pressed, so every MouseDown comes back as
            // a left press.
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = SDL_PRESSED;
            break;
        default:
            break;
    }
    return e;
}

}  // namespace engine
