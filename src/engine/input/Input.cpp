/*
 * Keeps keyboard, gamepad and virtual-axis state in one shared object and answers the game's
 * queries from it. SDL events enter through InputFeed::HandleEvent, whose handlers update the held
 * state (keys, stick, d-pad) and add fresh presses to per-frame sets. Axis queries combine the
 * held state, while the pressed-this-frame queries read the sets. BeginFrame empties the sets, so
 * it has to run before the frame's events are handled. The state has no lock, so it belongs to one
 * thread.
 */
#include "engine/input/Input.h"

#include <SDL_gamecontroller.h>

#include "engine/input/InputFeed.h"
#include "engine/input/SdlInputCodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>

#include "engine/scene/Log.h"

namespace engine {

namespace {

enum Axis { kHorizontal, kVertical, kAxisCount };
// Sizes the held-key array from the last enumerator, so a Key added after S must take its place
// here or its index runs past the end.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::S) + 1;

struct Pad {
    SDL_GameController* handle = nullptr;  // null for a pad only seen through its events
    float stickX = 0;                      // raw, in [-1, 1], y down as SDL reports it
    float stickY = 0;
    bool left = false, right = false, up = false, down = false;
};

// The arrays and pads hold what is down until it changes; the four sets live for one frame and are
// emptied by BeginFrame.
struct State {
    std::array<bool, kKeyCount> keys{};
    std::array<float, kAxisCount> virtualAxis{};
    std::map<SDL_JoystickID, Pad> pads;
    std::set<NamedKey> pressedThisFrame;
    std::set<PadButton> buttonsPressedThisFrame;
    std::set<Command> usedThisFrame;
    std::set<Key> keysPressedThisFrame;
};

State& S() {
    static State state;
    return state;
}

std::optional<Axis> AxisNamed(const std::string& name) {
    if (name == "Horizontal") return kHorizontal;
    if (name == "Vertical") return kVertical;
    return std::nullopt;
}

bool Held(Key key) {
    return S().keys[static_cast<std::size_t>(key)];
}

// Both directions held cancel out to 0, and so do neither.
float Pair(bool negative, bool positive) {
    return static_cast<float>(positive) - static_cast<float>(negative);
}

float KeyAxis(Axis axis) {
    if (axis == kHorizontal) return Pair(Held(Key::Left) || Held(Key::A), Held(Key::Right) || Held(Key::D));
    return Pair(Held(Key::Down) || Held(Key::S), Held(Key::Up) || Held(Key::W));
}

float PadAxis(const Pad& pad, Axis axis) {
    return axis == kHorizontal ? Pair(pad.left, pad.right) : Pair(pad.down, pad.up);
}

// Round dead zone: below it the stick reads 0, beyond it the length is rescaled from
// [dead zone, 1] to [0, 1] with the direction kept.
float StickAxis(const Pad& pad, Axis axis) {
    // Raw (0.6, 0) has length 0.6, which scales to (0.6 - 0.2) / 0.8 = 0.5, so the horizontal axis
    // reads 0.5. The early return also keeps a centred stick from dividing by zero below.
    float length = std::sqrt(pad.stickX * pad.stickX + pad.stickY * pad.stickY);
    if (length <= Input::kStickDeadZone) return 0;
    // A stick pushed into a corner can report a length above 1; capping it keeps the result within
    // [-1, 1].
    float scaled = (std::min(length, 1.0f) - Input::kStickDeadZone) / (1 - Input::kStickDeadZone);
    // SDL's y grows downward, while the game's vertical axis is positive upward.
    float component = axis == kHorizontal ? pad.stickX : -pad.stickY;
    return component / length * scaled;
}

float Strongest(std::initializer_list<float> values) {
    float best = 0;
    for (float v : values) {
        // The strict comparison keeps the earlier value on a tie, so the order of the list sets
        // the priority: {0.5, -0.5} gives 0.5.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

std::optional<Key> KeyAt(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_S:
            return Key::S;
        default:
            return std::nullopt;
    }
}

void OnKey(const SDL_KeyboardEvent& key, bool down) {
    if (std::optional<Key> k = KeyAt(key.keysym.scancode)) {
        Input::SetKey(*k, down);
        // SDL sends repeated key-down events while a key is held; skipping them makes one press
        // count as one tap.
        if (down && !key.repeat) S().keysPressedThisFrame.insert(*k);
    }
    if (down && !key.repeat) {
        if (std::optional<NamedKey> named = NamedKeyOf(key.keysym.sym)) S().pressedThisFrame.insert(*named);
    }
}

void OnControllerAdded(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        Log::Warning(std::string("could not open game controller: ") + SDL_GetError());
        return;
    }
    // The entry may already exist without a handle, made by an axis or button event for the same
    // instance id; its stick and d-pad values are then kept.
    Pad& pad = S().pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle))];
    if (pad.handle == handle) {
        SDL_GameControllerClose(handle);  // reported twice: drop the second reference
        return;
    }
    pad.handle = handle;
}

// Takes an instance id, the key of the pads map, whereas the added event carries a device index.
// An unknown id is ignored.
void OnControllerRemoved(SDL_JoystickID id) {
    auto it = S().pads.find(id);
    if (it == S().pads.end()) return;
    if (it->second.handle) SDL_GameControllerClose(it->second.handle);
    S().pads.erase(it);
}

void OnControllerAxis(const SDL_ControllerAxisEvent& e) {
    // SDL's axis range is -32768 to 32767, so the lowest value would divide to slightly below -1
    // without the clamp.
    float value = std::clamp(e.value / 32767.0f, -1.0f, 1.0f);
    Pad& pad = S().pads[e.which];
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stickX = value;
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stickY = value;
}

void OnControllerButton(const SDL_ControllerButtonEvent& e) {
    bool down = e.state == SDL_PRESSED;
    Pad& pad = S().pads[e.which];
    // Only the press enters the per-frame set, but releases must still reach the switch below to
    // clear the d-pad's held flags.
    if (std::optional<PadButton> named = PadButtonOf(e.button); down && named)
        S().buttonsPressedThisFrame.insert(*named);
    switch (e.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            pad.left = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            pad.right = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            pad.up = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            pad.down = down;
            break;
        default:
            break;
    }
}

}  // namespace

float Input::GetAxisRaw(const std::string& name) {
    std::optional<Axis> axis = AxisNamed(name);
    if (!axis) return 0;
    float dpad = 0, stick = 0;
    // Folds the pads one at a time, so several controllers act as one and the strongest push wins,
    // whichever pad it comes from.
    for (const auto& [id, pad] : S().pads) {
        dpad = Strongest({dpad, PadAxis(pad, *axis)});
        stick = Strongest({stick, StickAxis(pad, *axis)});
    }
    return Strongest({KeyAxis(*axis), dpad, stick, S().virtualAxis[*axis]});
}

bool Input::GetKeyDown(NamedKey key) {
    return S().pressedThisFrame.contains(key);
}

bool Input::GetButtonDown(PadButton button) {
    return S().buttonsPressedThisFrame.contains(button);
}

bool Input::GetCommandDown(Command command) {
    // A used command reads as not pressed even though its key is still in the sets, so later
    // callers in the frame don't act on it twice.
    if (S().usedThisFrame.contains(command)) return false;
    auto key = [](NamedKey k) { return GetKeyDown(k); };
    auto pad = [](PadButton b) { return GetButtonDown(b); };
    auto tapped = [](Key k) { return S().keysPressedThisFrame.contains(k); };
    const bool backKeys = key(NamedKey::Escape) || key(NamedKey::PhoneBack);
    switch (command) {
        case Command::Submit:
            return key(NamedKey::Enter) || key(NamedKey::KeypadEnter) || key(NamedKey::Space) ||
                   pad(PadButton::A);
        case Command::Back:
            return backKeys || pad(PadButton::B) || pad(PadButton::Back);
        case Command::Pause:
            // Only the keys shared with Back are withheld once Back is used; the pad's start still
            // pauses. Whoever uses Back must therefore run before Pause is read.
            return pad(PadButton::Start) || (backKeys && !S().usedThisFrame.contains(Command::Back));
        case Command::Left:
            return tapped(Key::Left) || tapped(Key::A) || pad(PadButton::DPadLeft);
        case Command::Right:
            return tapped(Key::Right) || tapped(Key::D) || pad(PadButton::DPadRight);
        case Command::Up:
            return tapped(Key::Up) || tapped(Key::W) || pad(PadButton::DPadUp);
        case Command::Down:
            return tapped(Key::Down) || tapped(Key::S) || pad(PadButton::DPadDown);
    }
    return false;
}

void Input::UseCommand(Command command) {
    S().usedThisFrame.insert(command);
}

void InputFeed::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            OnKey(event.key, true);
            break;
        case SDL_KEYUP:
            OnKey(event.key, false);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OnControllerAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            OnControllerRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            OnControllerAxis(event.caxis);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            OnControllerButton(event.cbutton);
            break;
        default:
            break;
    }
}

// Changes the held state only: a key set this way moves the axes but does not count as a tap for
// GetCommandDown.
void Input::SetKey(Key key, bool held) {
    S().keys[static_cast<std::size_t>(key)] = held;
}

void Input::SetVirtualAxis(const std::string& name, float value) {
    std::optional<Axis> axis = AxisNamed(name);
    if (!axis) return;
    // std::clamp would pass a NaN through unchanged, so it is turned into 0 first.
    S().virtualAxis[*axis] = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

// Held keys, sticks and the virtual axes are left alone, so a key kept down still steers in the
// next frame.
void Input::BeginFrame() {
    S().pressedThisFrame.clear();
    S().buttonsPressedThisFrame.clear();
    S().usedThisFrame.clear();
    S().keysPressedThisFrame.clear();
}

// The virtual axes and this frame's presses stay. A stick still pushed reads 0 until its next axis
// event arrives.
void Input::ReleaseHeld() {
    S().keys = {};
    for (auto& [id, pad] : S().pads) {
        pad.stickX = pad.stickY = 0;
        pad.left = pad.right = pad.up = pad.down = false;
    }
}

void Input::Reset() {
    // The handles have to be closed before the state is replaced, because the pads map that holds
    // them goes with it.
    for (auto& [id, pad] : S().pads) {
        if (pad.handle) SDL_GameControllerClose(pad.handle);
    }
    S() = State{};
}

}  // namespace engine
